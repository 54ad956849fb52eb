// Binds the private-room hall to its buttons: the keypad for a room's number and the rules of a new room.
#pragma once

#include "Core/Mediator.h"
#include "Features/Privy/Hall/CreatePrivyLayer.h"
#include "Features/Privy/Hall/PrivyCreateRoomDialog.h"
#include "Features/Privy/Hall/PrivyGuide.h"
#include "Features/Privy/Hall/PrivyRoomNumInput.h"
#include "Features/Privy/Hall/PrivyTypeSelectDialog.h"
#include "Features/Privy/History/PrivyHistory.h"

class CreatePrivyMediator : public Mediator {
 public:
  static constexpr char NAME[] = "CreatePrivyMediator";

 private:
  void addObserver() override;
  void onRegister() override;
  void onButton(int option);

  WindowSlot<CreatePrivyLayer> page_{this, LAYER_SCENE};
  WindowSlot<PrivyRoomNumInput> keypad_{this, LAYER_WINDOW};
  WindowSlot<PrivyTypeSelectDialog> mode_{this, LAYER_WINDOW};
  WindowSlot<PrivyCreateRoomDialog> creation_{this, LAYER_WINDOW};
  WindowSlot<PrivyGuide> guide_{this, LAYER_WINDOW};
  WindowSlot<PrivyHistory> history_{this, LAYER_WINDOW};
};
