// Switches the game to the web server that the player names, or back to the built-in one at the next start.
#pragma once

#include "Core/Mediator.h"
#include "UI/System/SwitchNetLayer.h"

struct ButtonClick;

class SwitchNetMediator : public Mediator {
  void addObserver() override;
  void onClickButton(const ButtonClick& click);
  void LoginByNewNet(const std::string& host);

  WindowSlot<SwitchNetLayer> layer_{this};
};
