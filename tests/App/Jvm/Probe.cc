// Loaded beside libpelmar.so, this plays the game's part: it calls the bridge and prints what comes back.
#include <fmt/format.h>
#include <jni.h>

#include "Core/Bridge/Analytics.h"
#include "Core/Bridge/AppUpdate.h"
#include "Core/Bridge/PlatformFunction.h"
#include "Core/Bridge/SdkUtil.h"
#include "Core/Bridge/SysUtil.h"
#include "Core/EventWrapper.h"
#include "Platform/Settings/Settings.h"
#include "Support/NoThreadToSpare.h"

namespace {

using namespace PlatformFunction;

template <class... Values>
void heard(const Values&... values) {
  fmt::print("native");
  (fmt::print(" {}", values), ...);
  fmt::print("\n");
  std::fflush(stdout);
}

void useDevice() {
  constexpr Event<bool> FINISHED{"FINISHED"};
  EventWrapper ears;
  ears.addEventListener(FINISHED, [](bool success) { heard("finished", success); });
  ears.addEventListener(NTF_WECHAT_LOGIN_AUTH,
                        [](const ZZWECHATAUTH& auth) { heard(auth.refreshToken, auth.openId, auth.failed); });

  heard("null clipboard", getCopyText().size());
  copyToDipboard("升级😀");
  heard(getCopyText(), getBatteryLevel(), canOpenApplication("known"), canOpenAppMarket("market"));
  heard("throws", isEmulator());
  shake();         // Java lacks this method,
  showFeedback();  // and this class.
  openURL("url");
  openApplication("package");
  openAppInAppMarket("package", "market");
  onShowComment("market");
  addLocalNotification("text", "title", -5, "key");
  removeAllLocalNotification();
  sharePage(SocialPlatform::QQZone, SocialPageCategory::Activity, "text", "title", "url", FINISHED);
  shareImage(SocialPlatform::SinaWeibo, "path", FINISHED);
  onSaveImage("path", FINISHED);
  doWeChatAuth(NTF_WECHAT_LOGIN_AUTH);
  heard(getSchemePath(), getSchemeData(), CSysUtil::GetMobileID().value_or("none"), CSysUtil::isAppInstalled("known"));
}

void useKits() {
  EventWrapper ears;
  ears.addEventListener(NTF_SDK_PAY_COMPLETE, [](PayType type) { heard("paid", static_cast<int>(type)); });
  ears.addEventListener(EVT_KAVREL_LOGIN_SUCCESS,
                        [](const KavrelLogin& login) { heard(engine::writeRecord(login).toJson()); });

  KvSdkUtil::doSdkLogin();
  heard(KvSdkUtil::doSdkGetAppId(), KvSdkUtil::doSdkGetPayId());
  KvSdkUtil::doSdkPay({"a", "b", "c", "d", "e", "f", "g", "h", 9, "j", "k", "l", "m", "n", "o"});
  WeChatSdkUtil::doSdkPay("a", "b", "c", "d", 5, "f");
  AliSdkUtil::doSdkPay("order", "sign");
  umeng::MobClickCpp::pay(6.5, 30, "豆", 1, 0.25);
  AppUpdate::getInstance()->doAutoCheckUpdate();
  heard(AppUpdate::getInstance()->getUpdateContent(), AppUpdate::getInstance()->getVersionName());
}

}  // namespace

extern "C" void Java_Probe_useBridge(JNIEnv*, jclass) {
  settings().wxAppSecret = "密钥🔑";
  useDevice();
  useKits();
}

extern "C" void Java_com_v9v9_sdk_umeng_UmengSdkUtil_crash(JNIEnv*, jclass) { std::abort(); }

extern "C" void Java_Unrelayed_crashWithoutThreadToSpare(JNIEnv*, jclass) {
  {
    const support::NoThreadToSpare starved;
    CSysUtil::CrashHandlerSetup();
  }
  heard("handler set up");
  std::abort();
}
