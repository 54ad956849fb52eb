// The one way by which anything is shared: a page, the web server's picture, or a picture of the screen.
//
//   dispatchEvent(VIEW_PAGE_SHARE, PageShare{.platforms = {0, 2}, .text = text, .title = "星柚升级"});
//
// Other areas send VIEW_PAGE_SHARE or VIEW_SCREENSHOT_SHARE; the outcome comes back, when the request names one,
// as its event with true for a share that went through.
#pragma once

#include <string>
#include <vector>

#include "Core/EventWrapper.h"
#include "Records/Events/ResultEvents.h"
#include "UI/Dialogs/ModalLayer.h"

/// The row of platforms that slides up from the foot of the screen.
class SharePanel : public engine::Node {
 public:
  using Picked = std::function<void(int platform)>;
  SharePanel(const std::vector<int>& platforms, Picked picked);

  /// The sheet itself, without the dimmed screen round it.
  const engine::Node* sheet() const { return sheet_; }

 private:
  engine::Node* sheet_;
};

/// One for the whole run. While the picker is up it is the topmost layer and takes every touch.
class ShareLayer : public util::ModalLayer, public EventWrapper {
 public:
  enum class ShareType { Page = 1, Image = 2 };

  static ShareLayer* getInstance();
  ShareLayer();

  /// A page: `text` is the message, `title` the page's, and `link` what it opens (empty: the game's share address).
  void showContentShare(const std::vector<int>& platforms, int category, std::string text, std::string title,
                        std::string link, Event<bool> done);
  /// The web server's share picture, which `url` names.
  void showImageUrlShare(const std::vector<int>& platforms, std::string url, Event<bool> done);
  /// A picture of `target` (null: the whole scene), taken now and offered with a preview.
  void showScreenshotShare(const std::vector<int>& platforms, engine::Node* target, Event<bool> done, bool plainCard,
                           bool withLogo, bool showOff);
  /// Slides the picker away; nothing while no share is showing.
  void hide();
  void onSelectPlatform(int platform);
  /// From the picture's preview, once the player has picked a platform.
  void onCaptureScreenshot(int platform, const std::string& imagePath);

  bool isShowing() const { return showing_; }

 protected:
  void onEnter() override;
  bool onTouchBegan(const engine::Touch& touch) override;

 private:
  void startPicker(ShareType type, const std::vector<int>& platforms);
  void clear();

  ShareType shareType_ = ShareType::Page;
  int platform_ = 4;
  int category_ = 0;
  Event<bool> done_;
  std::string text_;
  std::string title_;
  std::string link_;
  bool showing_ = false;
  bool urlImage_ = false;
  RefPtr<SharePanel> panel_;
};
