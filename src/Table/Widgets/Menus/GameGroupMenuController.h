// Decides which of a group menu's buttons (change table, trusteeship, stand up, friends) a hand's step allows, and
// holds the first two back for a while after they were pressed.
#pragma once

#include "Core/Controller.h"
#include "Records/TableMenu.h"

class GameGroupMenuController : public Controller {
 public:
  GameGroupMenuController();

 private:
  void updateMenu();
  void onMenuOptionClick(BUTTON_TYPE button);
  void updateChangTableStatus();
  void onDelayEndChangeTable() { updateMenu(); }
  void onDelayEndTakeover();

  bool trusteeshipAllowed_ = true;
};
