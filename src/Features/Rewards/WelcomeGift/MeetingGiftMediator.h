// Opens the welcome gift's window, with or without its close button, and closes it.
#pragma once

#include "Core/Mediator.h"
#include "Features/Rewards/WelcomeGift/MeetingGiftLayer.h"

class MeetingGiftMediator : public Mediator {
 public:
  static constexpr char NAME[] = "MeetingGiftMediator";

  MeetingGiftLayer* window() const { return window_.get(); }

 private:
  void addObserver() override;
  void open(bool showClose);
  void close();

  WindowSlot<MeetingGiftLayer> window_{this, LAYER_WINDOW};
};
