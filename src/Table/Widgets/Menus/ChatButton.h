// The table's chat button, which rests for a few seconds after each message.
#pragma once

#include "Core/EventWrapper.h"
#include "UI/Buttons/ImageButton.h"

class Num;

class ChatButton : public ImageButton, public EventWrapper {
 public:
  explicit ChatButton(engine::TapHandler onTap);

 private:
  void onEnter() override;
  void onExit() override { removeAllEventListeners(); }

  void updateChatBtnStatus();
  void updateLeftTime();

  Num* digits_;
  int secondsLeft_ = 0;
};
