// What the Java side does on a phone, done with the means of a desktop.
#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>

#include "Platform/Engine/Scene/Node.h"
#include "Platform/Java/JavaSide.h"

namespace java {

/// What the sharing kit was last handed: a page (text, title and link) or a picture file.
struct Shared {
  enum Kind { Page, Picture };
  Kind kind = Page;
  int platform = 0;
  int category = 0;
  std::string text;
  std::string title;
  std::string link;
  std::string picture;
};

/// The last share of this run that reached the desktop's kit, answering or not; empty before the first.
const std::optional<Shared>& lastShared();
/// The last address of this run handed to the desktop's browser, opened or not; empty before the first.
const std::optional<std::string>& lastBrowsed();

/// The game's functions through which results come back: those that it exports to Java.
struct Natives {
  void (*onShareFinish)(bool success);
  void (*onSaveImageFinish)(bool success);
  void (*onImagePicked)(const std::string& path, bool success);
  void (*onAuthFinish)(const std::string& token, const std::string& refreshToken, const std::string& openId,
                       bool failed);
  void (*onKvLoginComplete)(const std::array<std::string, 6>& fields);
  void (*onKvPayComplete)();
  void (*onWeChatPayComplete)();
  void (*onAliPayComplete)();
  void (*onCheckUpdateResultWithoutUpdate)();
};

/// Results arrive on a later frame. The login, payment and sharing kits are absent, and so stay
/// silent, unless the settings ask for kits that answer.
class DesktopSide : public Side {
 public:
  explicit DesktopSide(const Natives& natives);

  Result callStatic(const Method& method, const engine::ValueList& arguments) override;
  Result callSingleton(const Method& method, const engine::ValueList& arguments) override;

 private:
  using Arguments = const engine::ValueList&;
  using Body = std::function<engine::Value(Arguments)>;

  void addDeviceServices();
  void addPictureServices();
  void addWebView();
  void addLoginKit();
  void addAnsweringKits();
  void addSharingKit();
  /// `name` is "Class.method", without the package.
  void provide(const char* name, Body body) { methods_[name] = std::move(body); }
  /// A void method whose work is done on the next frame.
  void provideLater(const char* name, std::function<void(Arguments)> work);

  Natives natives_;
  WeakRef<engine::Node> webView_;
  std::map<std::string, Body> methods_;
};

}  // namespace java
