// A picture that an activity's link asks the player to share: shown in the middle of the screen and shared as a
// plain card as soon as it is in place.
#pragma once

#include <optional>
#include <string>

#include "Core/EventWrapper.h"
#include "UI/Dialogs/ModalLayer.h"

/// The share that a link carries, in JSON.
struct ZZSHAREITEM {
  /// 0 for a picture shared from the card, 1 for a page.
  int type = 0;
  /// 0: `image` holds the picture's bytes in Base64; 1: `image` is its address.
  int imageType = 0;
  std::string title;
  std::string content;
  std::string image;
  std::string link;

  static constexpr auto keys() {
    return std::tuple(optionalKey("type", &ZZSHAREITEM::type), optionalKey("imageType", &ZZSHAREITEM::imageType),
                      optionalKey("title", &ZZSHAREITEM::title), optionalKey("content", &ZZSHAREITEM::content),
                      optionalKey("image", &ZZSHAREITEM::image), optionalKey("link", &ZZSHAREITEM::link));
  }
  /// Nothing for a text that is no JSON object.
  static std::optional<ZZSHAREITEM> parse(std::string_view json);
};

/// A tap anywhere takes it away.
class ShareLinkLayer : public util::ModalLayer, public EventWrapper {
 public:
  explicit ShareLinkLayer(const ZZSHAREITEM& item);

  const ZZSHAREITEM& item() const { return item_; }

 protected:
  void onEnter() override;
  void onExit() override { removeAllEventListeners(); }
  void onTouchEnded(const engine::Touch&) override { remove(); }

 private:
  void onDelayLoad();
  void screenShots();
  void onDelayShare();

  ZZSHAREITEM item_;
  engine::Node* holder_;
};
