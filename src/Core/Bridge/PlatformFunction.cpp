/*
 * Forwards requests to the Java side and brings its later answers back to whoever asked. A request
 * that has an answer first stores an event name or a callback in the shared Memory; the matching
 * on... function takes it out and uses it once.
 */
#include "Core/Bridge/PlatformFunction.h"

#include <utility>

#include "Core/EventWrapper.h"
#include "Core/ScreenRequests.h"
#include "Platform/Engine/Base/Shared.h"
#include "Platform/Java/JavaSide.h"

namespace PlatformFunction {
namespace {

constexpr java::Class JAVA{"com/v9v9/jniutil/PlatformFunction"};
constexpr java::Class FEEDBACK_KIT{"com/v9v9/sdk/sobotsdk/SobotSdkUtil"};

// One slot for each kind of request, not a queue: a new request overwrites what an unanswered one
// left. The two scheme strings are different, as reading them does not clear them.
struct Memory {
  std::string shareEvent;
  std::string saveImageEvent;
  std::string authEvent;
  ImagePicked imagePicked;
  std::string schemePath;
  std::string schemeData;
};

Memory& memory() { return engine::shared<Memory>(); }

/// The name is forgotten first, so that a listener can start the next request.
template <class T>
void announce(std::string& rememberedEvent, const T& result) {
  const std::string name = std::exchange(rememberedEvent, {});
  // The name is empty when the caller gave no event or the result was already announced, so a
  // repeated or unasked-for result goes nowhere.
  if (!name.empty()) dispatchEvent(Event<T>{name}, result);
}

}  // namespace

void openURL(const std::string& url) { JAVA.call("openURL", "(Ljava/lang/String;)V", url); }

void openApplication(const std::string& package, const std::string& extra) {
  JAVA.call("openApplication", "(Ljava/lang/String;Ljava/lang/String;)V", package, extra);
}

bool canOpenApplication(const std::string& package) {
  return JAVA.call("canOpenApplication", "(Ljava/lang/String;)Z", package).asBool();
}

bool canOpenAppMarket(const std::string& market) {
  return JAVA.call("canOpenAppMarket", "(Ljava/lang/String;)Z", market).asBool();
}

void openAppInAppMarket(const std::string& package, const std::string& market) {
  JAVA.call("openAppInAppMarket", "(Ljava/lang/String;Ljava/lang/String;)V", package, market);
}

void onShowComment(const std::string& market) { JAVA.call("onShowComment", "(Ljava/lang/String;)V", market); }

// Calls callStatic directly because its empty result is what shows that the kit is missing.
void showFeedback() {
  // Without the customer-service kit, as on a desktop, the player is told rather than left with a dead button.
  if (!java::callStatic({FEEDBACK_KIT.path, "showFeedback", "()V"})) showToast(NO_FEEDBACK);
}

float getBatteryLevel() { return JAVA.call("getBatteryLevel", "()F").asFloat(); }

bool isEmulator() { return JAVA.call("isEmulator", "()Z").asBool(); }

void shake() { JAVA.call("shake", "()V"); }

void copyToDipboard(const std::string& text) { JAVA.call("copyToDipboard", "(Ljava/lang/String;)V", text); }

std::string getCopyText() { return JAVA.call("getCopyText", "()Ljava/lang/String;").asString(); }

void addLocalNotification(const std::string& text, const std::string& title, int delaySeconds, const std::string& key) {
  JAVA.call("addLocalNotification", "(Ljava/lang/String;Ljava/lang/String;JLjava/lang/String;)V", text, title,
            delaySeconds, key);
}

void removeAllLocalNotification() { JAVA.call("removeAllLocalNotification", "()V"); }

void sharePage(SocialPlatform platform, SocialPageCategory category, const std::string& text, const std::string& title,
               const std::string& url, Event<bool> result) {
  // Stored before the call, so that an answer given during the call finds it. A request without an
  // event clears the older name, whose listener then hears nothing.
  memory().shareEvent = result.name;
  // Platform and category cross as plain ints, so the numbers of the enumerators are part of the
  // contract with the Java method.
  JAVA.call("sharePage", "(IILjava/lang/String;Ljava/lang/String;Ljava/lang/String;)V", platform, category, text, title,
            url);
}

void shareImage(SocialPlatform platform, const std::string& path, Event<bool> result) {
  // Shares its slot with sharePage(). If a page and then an image are shared before any answer,
  // the first result to arrive is announced under the image's event and the second is dropped.
  memory().shareEvent = result.name;
  JAVA.call("shareImage", "(ILjava/lang/String;)V", platform, path);
}

void onSaveImage(const std::string& path, Event<bool> result) {
  memory().saveImageEvent = result.name;
  JAVA.call("onSaveImage", "(Ljava/lang/String;)V", path);
}

void doWeChatAuth(Event<ZZWECHATAUTH> result) {
  memory().authEvent = result.name;
  JAVA.call("doWeChatAuth", "()V");
}

void showImagePicker(int aspectX, int aspectY, int width, int height, ImagePicked picked) {
  memory().imagePicked = std::move(picked);
  JAVA.call("showImagePicker", "(IIII)V", aspectX, aspectY, width, height);
}

std::string getSchemePath() { return memory().schemePath; }

std::string getSchemeData() { return memory().schemeData; }

void onShareFinish(bool success) { announce(memory().shareEvent, success); }

void onSaveImageFinish(bool success) { announce(memory().saveImageEvent, success); }

void onAuthFinish(const std::string& accessToken, const std::string& refreshToken, const std::string& openId,
                  bool failed) {
  // The flag is true on failure, the reverse of the `success` in the other callbacks, and moves
  // from last parameter to first field.
  announce(memory().authEvent, ZZWECHATAUTH{failed, accessToken, refreshToken, openId});
}

void onImagePicked(const std::string& path, bool success) {
  // The callback is taken out before it runs, so it can open the picker again without its new
  // callback being wiped. A second answer to the same request finds none and does nothing.
  if (auto picked = std::exchange(memory().imagePicked, nullptr)) picked(path, success);
}

// Replaces both strings together, so path and data belong to the same link. No event is sent;
// readers have to ask for them.
void onSaveSchemesData(const std::string& path, const std::string& data) {
  memory().schemePath = path;
  memory().schemeData = data;
}

}  // namespace PlatformFunction
