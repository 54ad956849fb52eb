// The panel that hangs from the top of the novice table before the first hand, with the course's three play types.
// It slides up out of the way after a while, and an arrow brings it down again.
#pragma once

#include "Platform/Engine/Scene/Node.h"
#include "Platform/Engine/Widgets/Menu.h"

class GreenHandRoomSelectLayer : public engine::Node {
 public:
  static constexpr float AUTO_UP_SECONDS = 5.0f;
  static constexpr float SLIDE_SECONDS = 0.6f;

  GreenHandRoomSelectLayer();

  bool isCollapsed() const { return collapsed_; }

 private:
  void onExit() override;

  void autoUp();
  void toTop();
  void toBottom();
  void slide(float distance);

  engine::Node* panel_;
  engine::MenuItem* collapse_ = nullptr;
  engine::MenuItem* expand_ = nullptr;
  bool moving_ = false;
  bool collapsed_ = false;
};
