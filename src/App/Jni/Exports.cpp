// What the native library exports to the application's Java side: thin wrappers over the bridge.
#include <atomic>

#include "App/AppDelegate.h"
#include "Core/Bridge/AppUpdate.h"
#include "Core/Bridge/PlatformFunction.h"
#include "Core/Bridge/SdkUtil.h"
#include "Models/AppModel.h"
#include "Models/RemoteModel.h"
#include "Models/UserModel.h"
#include "Net/Web/X5/X5WebViewUtil.h"
#include "Platform/Engine/Base/Files.h"
#include "Platform/Engine/Base/Log.h"
#include "Platform/Engine/Host/Desktop.h"
#include "Platform/Java/Jni/JniSide.h"
#include "Platform/Settings/Settings.h"
#include "Records/Edition.h"

using java::fromJava;
using java::toJava;

namespace {

/// Set once the game has its own thread. A process that loads the library holds one run.
std::atomic<engine::Mailbox*> gameThread;

/// Java may report from any thread, so a running game gets the result on its next frame.
template <class Function, class... Arguments>
void deliver(Function function, Arguments... arguments) {
  // The arguments are captured by value, because a posted call runs after this function has
  // returned.
  auto call = [=] { std::invoke(function, arguments...); };
  // The pointer is read once, so the test and the post use the same mailbox. Before Engine_run
  // sets it, the call runs at once on Java's own thread.
  if (engine::Mailbox* mailbox = gameThread) {
    mailbox->post(call);
  } else {
    call();
  }
}

// Empty while there is no remote model or the player is not online, so the user model is asked
// only during an online session.
std::string feedbackUserId() {
  const RemoteModel* remote = models().getRemoteModel();
  return remote && remote->isOnline() ? std::to_string(models().getUserModel()->getMyUserId()) : "";
}

}  // namespace

extern "C" {

// The VM calls this as it loads the library, before Java can use the functions below. The Java
// side is thus in place when AppDelegate::onLaunch looks for one, and the desktop's is not
// installed over it.
jint JNI_OnLoad(JavaVM* vm, void*) {
  java::setSide(std::make_unique<java::JniSide>(vm));
  return JNI_VERSION_1_4;
}

/// Runs the game on the calling thread until it ends. Returns why it could not start, or null.
jstring Java_com_v9v9_jniutil_Engine_run(JNIEnv* env, jclass, jstring package, jstring dataFolder,
                                         jstring settingsFile) {
  engine::log("Engine::run");
  // A null settingsFile leaves the settings as they are. A file that fails to load ends the run
  // here, before the game thread is announced or the application built.
  if (auto fault = settingsFile ? settings().load(fromJava(env, settingsFile)) : std::nullopt)
    return toJava(env, *fault);
  engine::files().addSearchPath(fromJava(env, package));
  engine::files().setDataFolder(fromJava(env, dataFolder));
  // From here on, reports from Java wait in the mailbox instead of running on their own thread.
  // Only a plain pointer is kept, so the mailbox must live for as long as Java may report.
  gameThread = engine::scheduler().mailbox().get();
  // Lives on this frame, so the services are taken down before control returns to Java.
  AppDelegate application;
  const auto failure = engine::runOnDesktop(application, {.title = "星柚升级"});
  return failure ? toJava(env, *failure) : nullptr;
}

// The function's name spells the Java package, class and method, which is how the VM finds it. A
// rename on one side has to be made on the other as well.
jstring Java_com_v9v9_jniutil_PlatformFunction_getFeedbackUserId(JNIEnv* env, jclass) {
  return toJava(env, feedbackUserId());
}

jstring Java_com_v9v9_jniutil_PlatformFunction_getChannelType(JNIEnv* env, jclass) { return toJava(env, CHANNEL_TYPE); }

// This key and the ones below come from the settings, so Java sees the values of a settings file
// only after Engine_run has loaded it.
jstring Java_com_v9v9_jniutil_PlatformFunction_getUmengAppKey(JNIEnv* env, jclass) {
  return toJava(env, settings().umengAppKey);
}

jstring Java_com_v9v9_jniutil_PlatformFunction_getUmengChannelId(JNIEnv* env, jclass) {
  return toJava(env, UMENG_CHANNEL_ID);
}

jstring Java_com_v9v9_jniutil_PlatformFunction_getWXAppId(JNIEnv* env, jclass) {
  return toJava(env, settings().wxAppId);
}

jstring Java_com_v9v9_jniutil_PlatformFunction_getWXAppSecret(JNIEnv* env, jclass) {
  return toJava(env, settings().wxAppSecret);
}

jstring Java_com_v9v9_jniutil_PlatformFunction_getQQZoneAppId(JNIEnv* env, jclass) {
  return toJava(env, settings().qqZoneAppId);
}

jstring Java_com_v9v9_jniutil_PlatformFunction_getQQZoneAppKey(JNIEnv* env, jclass) {
  return toJava(env, settings().qqZoneAppKey);
}

jstring Java_com_v9v9_jniutil_PlatformFunction_getSinaAppKey(JNIEnv* env, jclass) {
  return toJava(env, settings().sinaAppKey);
}

jstring Java_com_v9v9_jniutil_PlatformFunction_getSinaAppSecret(JNIEnv* env, jclass) {
  return toJava(env, settings().sinaAppSecret);
}

jstring Java_com_v9v9_jniutil_CheckUpdate_getClientVersion(JNIEnv* env, jclass) { return toJava(env, CLIENT_VERSION); }

void Java_com_v9v9_jniutil_PlatformFunction_onShareFinish(JNIEnv*, jclass, jboolean success) {
  deliver(PlatformFunction::onShareFinish, success);
}

void Java_com_v9v9_jniutil_PlatformFunction_onSaveImageFinish(JNIEnv*, jclass, jboolean success) {
  deliver(PlatformFunction::onSaveImageFinish, success);
}

void Java_com_v9v9_jniutil_PlatformFunction_onImagePicked(JNIEnv* env, jclass, jstring path, jboolean success) {
  // The text is converted before it is handed to deliver: env belongs to the calling thread and
  // the jstring ends with this call, while the delivered call may run later on another thread.
  deliver(PlatformFunction::onImagePicked, fromJava(env, path), success);
}

void Java_com_v9v9_jniutil_PlatformFunction_onAuthFinish(JNIEnv* env, jclass, jstring accessToken, jstring refreshToken,
                                                         jstring openId, jboolean failed) {
  // The last flag is true when authorization failed, the reverse of the success flags that the
  // other reports carry.
  deliver(PlatformFunction::onAuthFinish, fromJava(env, accessToken), fromJava(env, refreshToken),
          fromJava(env, openId), failed);
}

void Java_com_v9v9_jniutil_PlatformFunction_onSaveSchemesData(JNIEnv* env, jclass, jstring path, jstring data) {
  deliver(PlatformFunction::onSaveSchemesData, fromJava(env, path), fromJava(env, data));
}

void Java_com_v9v9_sdk_kv_KvSdkUtil_onLoginComplete(JNIEnv* env, jclass, jstring appId, jstring cpId, jstring playerId,
                                                    jstring playerLevel, jstring signature, jstring time) {
  // The six texts travel as one array, so only their position tells them apart. A change of order
  // here must be matched in the handler.
  deliver(KvSdkUtil::onLoginComplete,
          std::array{fromJava(env, appId), fromJava(env, cpId), fromJava(env, playerId), fromJava(env, playerLevel),
                     fromJava(env, signature), fromJava(env, time)});
}

// This report and the two below carry no result, only word that the payment step is complete.
void Java_com_v9v9_sdk_kv_KvSdkUtil_onPayComplete(JNIEnv*, jclass) { deliver(KvSdkUtil::onPayComplete); }

void Java_com_v9v9_sdk_wechat_WeChatSdkUtil_onPayComplete(JNIEnv*, jclass) { deliver(WeChatSdkUtil::onPayComplete); }

void Java_com_v9v9_sdk_ali_AliSdkUtil_onPayComplete(JNIEnv*, jclass) { deliver(AliSdkUtil::onPayComplete); }

void Java_com_v9v9_sdk_x5_X5WebViewUtil_onCallVanto(JNIEnv* env, jclass, jstring name, jstring params, jstring callId) {
  deliver(onX5CallVanto, fromJava(env, name), fromJava(env, params), fromJava(env, callId));
}

void Java_com_v9v9_update_AppUpdateUtil_onNativeCheckUpdateBegan(JNIEnv*, jclass) {
  // The instance is looked up inside the lambda, so that this too happens on the game's thread
  // once there is one.
  deliver([] { AppUpdate::getInstance()->onCheckUpdateBegan(); });
}

void Java_com_v9v9_update_AppUpdateUtil_onNativeCheckUpdateResultWithoutUpdate(JNIEnv*, jclass) {
  deliver([] { AppUpdate::getInstance()->onCheckUpdateResultWithoutUpdate(); });
}

void Java_com_v9v9_update_AppUpdateUtil_onNativeCheckUpdateResultWithUpdate(JNIEnv* env, jclass, jstring content,
                                                                            jstring versionName, jstring link) {
  // Wraps the member call in a plain callable that deliver can invoke with the three texts; the
  // instance is fetched only when the call runs.
  auto announce = [](auto... texts) { AppUpdate::getInstance()->onCheckUpdateResultWithUpdate(texts...); };
  deliver(announce, fromJava(env, content), fromJava(env, versionName), fromJava(env, link));
}

}  // extern "C"
