// The entry to the betting wheel, animated on the hall's banner and plain in the table's menu, and the bubble
// that announces a prize won while the wheel was minimised.
#pragma once

#include <string>

#include "Core/EventWrapper.h"
#include "Platform/Engine/Scene/Sprite.h"

class BetButton : public engine::Node, public EventWrapper {
 public:
  static constexpr char ADD_ON[] = "BetButton";

  explicit BetButton(bool animated);

  void updateView();
  void updateRedDotVisible();

 private:
  void onEnter() override;
  void onExit() override;
  void onBetClick();
  void endTip();

  bool animated_;
  engine::Node* content_;
  engine::Node* redDot_ = nullptr;
  engine::Node* tip_ = nullptr;
};

class BetPop : public engine::Sprite {
 public:
  static constexpr char ADD_ON[] = "BetPop";
  /// `Below` puts the arrow under the bubble; any other, at its right end.
  enum BetPopDirection { Below = 1, Right = 3 };

  BetPop(const std::string& text, int direction);

 private:
  void onEnter() override;
  void onExit() override;
};
