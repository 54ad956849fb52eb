// A picture of the screen made into a card: taken, flashed, previewed, and handed to the platform the player picks.
#pragma once

#include <string>
#include <vector>

#include "Core/EventWrapper.h"
#include "UI/Dialogs/ModalLayer.h"

/// One for the whole run, started by the share facade. While shown it is the topmost layer and takes every touch.
class ShareImageLayer : public util::ModalLayer, public EventWrapper {
 public:
  /// The card's file, in the writable folder; each picture replaces the last.
  static constexpr char FILE_NAME[] = "screenshot.jpg";

  static ShareImageLayer* getInstance();
  ShareImageLayer();

  void setShareShowOff(bool showOff) { showOff_ = showOff; }
  bool getShareShowOff() const { return showOff_; }
  void setSocialPlatform(std::vector<int> platforms) { platforms_ = std::move(platforms); }

  /// Takes the picture of `target` (null: the whole scene) now. Nothing while a card is showing.
  void show(engine::Node* target, bool plainCard, bool withLogo);
  void hide();
  bool isShowing() const { return showing_; }
  /// The preview, while it is up.
  const engine::Node* preview() const { return previewPanel_; }

 protected:
  void onTouchEnded(const engine::Touch& touch) override;

 private:
  void onRender(engine::Node* target, bool plain, bool logo);
  /// The picture of `capture` above the footer with the player.
  RefPtr<engine::Node> showOffCard(RefPtr<engine::Node> capture, engine::Size size) const;
  /// The picture in the middle of the hall's ground.
  RefPtr<engine::Node> plainCard(RefPtr<engine::Node> capture, engine::Size size, bool logo) const;
  void onRenderAllComplete(const std::string& path);
  void onDisplayEnd();
  void onCaptureScreenshot(bool ok, const std::string& path);
  void showPreview(const std::string& path);
  void onPlatformSelected(int platform);

  bool showOff_ = false;
  bool showing_ = false;
  bool renderDone_ = false;
  bool flashDone_ = false;
  std::string savedPath_;
  std::vector<int> platforms_;
  engine::Node* previewPanel_ = nullptr;
};
