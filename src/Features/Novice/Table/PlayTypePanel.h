// The panel that hangs from the top of the novice table before the first hand, with the course's three play types.
// It slides up out of the way after a while, and an arrow brings it down again. It hangs right of the score board
// and of the left seat's ready mark and ends above the countdown over the start button, drawn smaller where the
// window is too short for it, so that it covers none of them, down or up.
#pragma once

#include "Platform/Engine/Base/Geometry.h"
#include "Platform/Engine/Scene/Node.h"
#include "Platform/Engine/Widgets/Menu.h"

class GreenHandRoomSelectLayer : public engine::Node {
 public:
  static constexpr float AUTO_UP_SECONDS = 5.0f;
  static constexpr float SLIDE_SECONDS = 0.6f;

  struct Place {
    /// The panel's left edge, in pixels.
    float left;
    float scale;
  };
  /// Where the panel hangs at a table whose score board has this box.
  static Place placeBeside(const engine::Rect& scoreBoard);

  explicit GreenHandRoomSelectLayer(Place at);

  bool isCollapsed() const { return collapsed_; }

 private:
  void onExit() override;

  void autoUp();
  void toTop();
  void toBottom();
  void slide(float distance);

  const float scale_;
  engine::Node* panel_;
  engine::MenuItem* collapse_ = nullptr;
  engine::MenuItem* expand_ = nullptr;
  bool moving_ = false;
  bool collapsed_ = false;
};
