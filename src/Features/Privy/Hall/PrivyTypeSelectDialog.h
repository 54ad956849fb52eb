// Asks whether the room to make is played for beans or for practice.
#pragma once

#include "UI/Dialogs/BoxDialog.h"

class PrivyTypeSelectDialog : public BoxDialog {
 public:
  PrivyTypeSelectDialog();

 private:
  void addChoice(std::string_view picture, int option, float x);
};
