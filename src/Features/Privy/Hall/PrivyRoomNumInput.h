// The keypad on which a room's four-digit number is typed; four digits ask for the room's information.
#pragma once

#include <vector>

#include "UI/Dialogs/CommonPopDialog.h"

class PrivyRoomNumInput : public CommonPopDialog {
 public:
  static constexpr int DELETE_KEY = 10, BLANK_KEY = 11;
  static constexpr int DIGITS = 4;

  PrivyRoomNumInput();

  void onButtonClick(int key);
  /// What is typed, in order; more than four while a look-up is under way.
  const std::vector<int>& digits() const { return digits_; }

 private:
  void onEnter() override;
  void onExit() override;
  void addKey(int key, engine::Point at);
  void refresh();
  void deleteAllSelectedNums();

  std::vector<int> digits_;
  engine::Node* shown_;
};
