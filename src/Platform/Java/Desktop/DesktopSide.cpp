/*
 * Answers the game's calls to Java from a table of functions keyed "Class.method", which the
 * constructor fills and `callStatic` searches. Some services return their value at once; the rest
 * go through `provideLater`, which posts the work to the scheduler, and most of that work ends by
 * calling a function of `Natives`. The settings decide at construction which kits get entries, and
 * a method without an entry reads as missing. The last address and the last share live in function
 * statics, outside the object, so `lastBrowsed` and `lastShared` can read them without it.
 */
#include "Platform/Java/Desktop/DesktopSide.h"

#include <SDL.h>

#include "Platform/Engine/Base/Clock.h"
#include "Platform/Engine/Base/Files.h"
#include "Platform/Engine/Base/Log.h"
#include "Platform/Engine/Base/Random.h"
#include "Platform/Engine/Base/Scheduler.h"
#include "Platform/Engine/Host/Director.h"
#include "Platform/Java/Desktop/WebPanel.h"
#include "Platform/Settings/Settings.h"

namespace java {
namespace {

namespace fs = std::filesystem;
using engine::Value;

// Returns the id kept in the data folder, or makes and writes a new one when the file is missing,
// empty or over the identity bound.
std::string deviceId() {
  const fs::path file = engine::files().dataFolder() / "device-id";
  bool tooLarge = false;
  if (auto kept = engine::readFile(file, engine::fileBounds().identity, &tooLarge); kept && !kept->empty())
    return *kept;
  // One too large to be an id is damaged: it is kept aside, unread, and the installation gets a new id.
  for (int number = 1; tooLarge; ++number) {
    // Tries names in turn until one is free: with "device-id.damaged1" already there, the file
    // becomes "device-id.damaged2". An earlier damaged file is thus not overwritten.
    const fs::path aside = fmt::format("{}.damaged{}", file.string(), number);
    std::error_code error;
    if (fs::exists(aside, error)) continue;
    fs::rename(file, aside, error);
    engine::log("deviceId >>> {} is damaged, too large to read: {}", file.string(),
                error ? "it cannot be moved aside: " + error.message() : "moved aside as " + aside.string());
    // Ends the loop after a single attempt, whether or not the rename worked.
    tooLarge = false;
  }
  // The id is a guest's only credential, so it never comes from the seeded generator.
  const std::string id = fmt::format("{:016x}{:016x}", engine::Random().next(), engine::Random().next());
  engine::writeFileDurably(file, id);
  return id;
}

// The charge from 0 to 1: 57 percent gives 0.57. SDL leaves -1 when it cannot tell, as on a
// computer without a battery, and that reads as full.
float batteryLevel() {
  int percent = -1;
  SDL_GetPowerInfo(nullptr, &percent);
  return percent < 0 ? 1 : percent / 100.0f;
}

/// Where a copied text stays when the host has no clipboard of its own, as without a window.
std::string& ownClipboard() {
  static std::string text;
  return text;
}

// SDL's clipboard needs its video part running. The text SDL returns belongs to the caller, so the
// pointer frees it with `SDL_free` after the copy is made.
std::string clipboardText() {
  if (!SDL_WasInit(SDL_INIT_VIDEO)) return ownClipboard();
  const std::unique_ptr<char, decltype(&SDL_free)> text(SDL_GetClipboardText(), SDL_free);
  return text ? text.get() : "";
}

// The order of the test matters: SDL is asked only once its video part runs, and it returns 0 on
// success.
void copyText(const std::string& text) {
  if (!SDL_WasInit(SDL_INIT_VIDEO) || SDL_SetClipboardText(text.c_str()) != 0) ownClipboard() = text;
}

std::optional<std::string>& browsedLast() {
  static std::optional<std::string> address;
  return address;
}

// The address is recorded before any check, so `lastBrowsed` also tells of one that was not
// opened. Only http and https addresses reach the browser, and only with a real video driver; the
// driver's name is null before SDL's video part starts.
void openInBrowser(const std::string& address) {
  browsedLast() = address;
  const char* driver = SDL_GetCurrentVideoDriver();
  const bool hasDesktop = driver && std::string_view(driver) != "offscreen";
  const bool isWebAddress = address.starts_with("http://") || address.starts_with("https://");
  if (!hasDesktop || !isWebAddress || SDL_OpenURL(address.c_str()) != 0) {
    engine::log("DesktopSide::openURL >>> not opened");
  }
}

std::optional<Shared>& sharedLast() {
  static std::optional<Shared> shared;
  return shared;
}

/// The folder that stands for the phone's gallery.
fs::path gallery() { return engine::files().dataFolder() / "pictures"; }

// The time in front keeps pictures of the same file name apart: "shots/a.png" saved at
// 1700000000000 becomes "1700000000000-a.png". A picture that cannot be read stops the chain
// before the folder is made.
bool saveToGallery(const std::string& path) {
  const auto picture = engine::files().read(path);
  const auto name = fmt::format("{}-{}", engine::clock().milliseconds(), fs::path(path).filename().string());
  return picture && engine::makeFolder(gallery()) && engine::writeFile(gallery() / name, *picture);
}

// The map sorts by time of writing, so its last entry is the newest. With no gallery folder yet,
// the error code form of the iterator yields nothing instead of throwing, and the result is empty.
std::string newestInGallery() {
  std::error_code error;
  std::map<fs::file_time_type, std::string> pictures;
  for (const auto& entry : fs::directory_iterator(gallery(), error)) {
    if (entry.is_regular_file(error)) pictures[entry.last_write_time(error)] = entry.path();
  }
  return pictures.empty() ? "" : pictures.rbegin()->second;
}

}  // namespace

const std::optional<Shared>& lastShared() { return sharedLast(); }

const std::optional<std::string>& lastBrowsed() { return browsedLast(); }

// Whether the login and the answering kits exist is settled here, so a later change of
// `kitAccount` or `kitsAnswer` adds or removes no methods. What was browsed under an earlier side
// is forgotten.
DesktopSide::DesktopSide(const Natives& natives) : natives_(natives) {
  browsedLast().reset();
  addDeviceServices();
  addPictureServices();
  addWebView();
  addSharingKit();
  if (!settings().kitAccount.empty()) addLoginKit();
  if (settings().kitsAnswer) addAnsweringKits();
}

// Only the last part of the class path counts: "org/app/SysUtil" with "getMobileID" finds
// "SysUtil.getMobileID". A path without a slash is used whole, because `npos + 1` wraps to 0. The
// signature plays no part, so overloads would share one entry.
Result DesktopSide::callStatic(const Method& method, const engine::ValueList& arguments) {
  const std::string_view path = method.classPath;
  const auto found = methods_.find(fmt::format("{}.{}", path.substr(path.rfind('/') + 1), method.name));
  return found == methods_.end() ? Result() : found->second(arguments);
}

// There are no Java objects here, so instance methods share the table with the static ones.
Result DesktopSide::callSingleton(const Method& method, const engine::ValueList& arguments) {
  return callStatic(method, arguments);
}

// The caller gets an empty value at once, which reads as a void method that exists. The posted
// function holds its own copy of the arguments, since the caller's list may be gone by the time it
// runs.
void DesktopSide::provideLater(const char* name, std::function<void(Arguments)> work) {
  provide(name, [work](Arguments arguments) {
    engine::scheduler().post([work, arguments] { work(arguments); });
    return Value();
  });
}

void DesktopSide::addDeviceServices() {
  provide("SysUtil.getMobileID", [](Arguments) { return deviceId(); });
  provide("PlatformFunction.getBatteryLevel", [](Arguments) { return batteryLevel(); });
  provide("PlatformFunction.getCopyText", [](Arguments) { return clipboardText(); });
  provide("PlatformFunction.copyToDipboard", [](Arguments text) {
    copyText(text.at(0).asString());
    return Value();
  });
  provideLater("PlatformFunction.openURL", [](Arguments address) { openInBrowser(address.at(0).asString()); });
  // No application of a phone is installed here, so one is fetched: the browser goes to its download address.
  provideLater("PlatformFunction.openApplication",
               [](Arguments arguments) { openInBrowser(arguments.at(1).asString()); });
  // Every check for an update reports that there is none.
  provideLater("AppUpdateUtil.doCheckUpdate", [this](Arguments) { natives_.onCheckUpdateResultWithoutUpdate(); });
}

void DesktopSide::addPictureServices() {
  provideLater("PlatformFunction.onSaveImage",
               [this](Arguments path) { natives_.onSaveImageFinish(saveToGallery(path.at(0).asString())); });
  // An empty path means nothing was found, and the game is then told that picking failed.
  provideLater("PlatformFunction.showImagePicker", [this](Arguments) {
    const std::string picture = newestInGallery();
    natives_.onImagePicked(picture, !picture.empty());
  });
}

// One `close` serves the game's call, the panel's button and its Back key. The panel is held
// weakly, so each use first checks that it still exists.
void DesktopSide::addWebView() {
  auto close = [this] {
    if (webView_) webView_->remove();
  };
  auto showing = [this](bool shown) {
    return [this, shown](Arguments) {
      if (webView_) webView_->setVisible(shown);
    };
  };
  provideLater("X5WebViewUtil.openWebView", [this, close](Arguments page) {
    // Closing the old panel first keeps at most one on the scene.
    close();
    auto panel = create<WebPanel>(page.at(0).asString(), engine::director().surfaceSize(), close);
    if (engine::Node* scene = engine::director().scene()) scene->add(panel, std::numeric_limits<int>::max());
    webView_ = panel;
  });
  provideLater("X5WebViewUtil.closeWebView", [close](Arguments) { close(); });
  // The coin shop only hides the panel; it stays in the scene, so `showWebView` can bring it back.
  provideLater("X5WebViewUtil.openCoinShop", showing(false));
  provideLater("X5WebViewUtil.showWebView", showing(true));
}

// The fields go by position: app id, pay id, account, two fixed texts and the present time in
// milliseconds.
void DesktopSide::addLoginKit() {
  provideLater("KvSdkUtil.doSdkLogin", [this](Arguments) {
    const std::string now = std::to_string(engine::clock().milliseconds());
    natives_.onKvLoginComplete({settings().kvAppId, settings().kvPayId, settings().kitAccount, "1", "unsigned", now});
  });
}

// Whatever is shared is kept for a look; only kits that answer report back.
void DesktopSide::addSharingKit() {
  sharedLast().reset();
  // Reads the settings at each share, so `kitsAnswer` and `kitsShareFails` can change between
  // shares.
  const auto answer = [this] {
    if (settings().kitsAnswer) natives_.onShareFinish(!settings().kitsShareFails);
  };
  provideLater("PlatformFunction.sharePage", [answer](Arguments arguments) {
    // The share is stored before `answer` runs, so the game's callback already finds it in
    // `lastShared`.
    sharedLast() = Shared{.kind = Shared::Page,
                          .platform = arguments.at(0).asInt(),
                          .category = arguments.at(1).asInt(),
                          .text = arguments.at(2).asString(),
                          .title = arguments.at(3).asString(),
                          .link = arguments.at(4).asString()};
    answer();
  });
  provideLater("PlatformFunction.shareImage", [answer](Arguments arguments) {
    // A whole new `Shared` replaces the old one, so no title or link of an earlier page remains
    // beside the picture.
    sharedLast() =
        Shared{.kind = Shared::Picture, .platform = arguments.at(0).asInt(), .picture = arguments.at(1).asString()};
    answer();
  });
}

// The ids are returned at once, while payments and the login report on a later frame. Each payment
// is reported as complete.
void DesktopSide::addAnsweringKits() {
  provide("KvSdkUtil.doSdkGetAppId", [](Arguments) { return settings().kvAppId; });
  provide("KvSdkUtil.doSdkGetPayId", [](Arguments) { return settings().kvPayId; });
  provideLater("KvSdkUtil.doSdkPay", [this](Arguments) { natives_.onKvPayComplete(); });
  provideLater("WeChatSdkUtil.doSdkPay", [this](Arguments) { natives_.onWeChatPayComplete(); });
  provideLater("AliSdkUtil.doSdkPay", [this](Arguments) { natives_.onAliPayComplete(); });
  provideLater("PlatformFunction.doWeChatAuth", [this](Arguments) {
    const std::string& account = settings().kitAccount;
    // The account serves as both refresh token and open id; without an account the login is
    // reported as failed.
    natives_.onAuthFinish("", account, account, account.empty());
  });
}

}  // namespace java
