// The device's services that the Java side hosts. One that is missing does nothing and yields its default.
#pragma once

#include <functional>
#include <string>

#include "Records/Events/BridgeEvents.h"

namespace PlatformFunction {

enum class SocialPlatform { WeChatFriends = 0, WeChatMoments = 1, QQFriends = 2, QQZone = 3, SinaWeibo = 4 };
enum class SocialPageCategory { Ordinary = 0, ReferralCode = 1, Activity = 2 };

void openURL(const std::string& url);
void openApplication(const std::string& package, const std::string& extra = "");
bool canOpenApplication(const std::string& package);
bool canOpenAppMarket(const std::string& market);
void openAppInAppMarket(const std::string& package, const std::string& market);
void onShowComment(const std::string& market);
/// The customer-service kit's feedback; where the device has no such kit, a toast says so.
void showFeedback();
inline constexpr char NO_FEEDBACK[] = "本机暂不支持在线客服";

/// From 0 to 1.
float getBatteryLevel();
bool isEmulator();
void shake();
void copyToDipboard(const std::string& text);
std::string getCopyText();

void addLocalNotification(const std::string& text, const std::string& title, int delaySeconds, const std::string& key);
void removeAllLocalNotification();

// Each of these announces its result once, under the event given. A newer request of the same
// kind takes the place of an older one; the two ways to share are one kind.
void sharePage(SocialPlatform platform, SocialPageCategory category, const std::string& text, const std::string& title,
               const std::string& url, Event<bool> result = {});
void shareImage(SocialPlatform platform, const std::string& path, Event<bool> result = {});
void onSaveImage(const std::string& path, Event<bool> result = {});
void doWeChatAuth(Event<ZZWECHATAUTH> result);

using ImagePicked = std::function<void(const std::string& path, bool success)>;
/// Lets the player choose a picture, cropped to the aspect and scaled to the size.
void showImagePicker(int aspectX, int aspectY, int width, int height, ImagePicked picked);

/// The link with which the application was last opened.
std::string getSchemePath();
std::string getSchemeData();

// Called by the Java side.
void onShareFinish(bool success);
void onSaveImageFinish(bool success);
void onAuthFinish(const std::string& accessToken, const std::string& refreshToken, const std::string& openId,
                  bool failed);
void onImagePicked(const std::string& path, bool success);
void onSaveSchemesData(const std::string& path, const std::string& data);

}  // namespace PlatformFunction
