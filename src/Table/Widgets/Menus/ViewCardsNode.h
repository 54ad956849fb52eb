// The offline table's button that spends a prop to show the other hands, and then cools down.
#pragma once

#include "Core/EventWrapper.h"
#include "Platform/Engine/Scene/ProgressTimer.h"
#include "Platform/Engine/Text/Label.h"
#include "Platform/Engine/Widgets/Menu.h"

class ViewCardsNode : public engine::Node, public EventWrapper {
 public:
  ViewCardsNode();

  /// Ignored during a cool-down.
  void setBtnEnable(bool enable);
  void setBtnCountDown(int seconds);
  void updateViewNum(int count);
  /// Ends a cool-down and disables the button.
  void clear();

 protected:
  void onEnter() override;
  void onExit() override { removeAllEventListeners(); }

 private:
  void onRefreshNum();
  void onSetBtnCanTouch();

  engine::MenuItem* button_;
  engine::Label* countLabel_;
  engine::ProgressTimer* coolDownSweep_;
  engine::Label* coolDownLabel_;
  int secondsLeft_ = 0;
};
