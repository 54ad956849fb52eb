// The new player's panel: the present that came with the account, two hours in which won hands count double and lost
// ones cost no points, the time left of them, and a way to start playing at once.
#pragma once

#include "Core/TimeTick.h"
#include "UI/Dialogs/ModalLayer.h"

namespace engine {
class Label;
}

class NewUserAwardLayer : public util::ModalLayer, public TimeTick {
 public:
  static constexpr char NAME[] = "NewUserAwardLayer";
  static constexpr int PROTECTED_SECONDS = 7199;

  NewUserAwardLayer();

 private:
  void onEnter() override;
  void onExit() override;
  void initView();
  void addText();
  void addPresent();
  void updateTimeLabel();
  void onPlayGame();
  void onClose();

  engine::Node* panel_ = nullptr;
  engine::Label* countdown_ = nullptr;
  int secondsLeft_ = PROTECTED_SECONDS;
};
