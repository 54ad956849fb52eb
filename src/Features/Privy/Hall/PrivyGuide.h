// The rules of the private rooms: bean rooms and practice rooms.
#pragma once

#include "UI/Dialogs/CommonPopDialog.h"

class PrivyGuide : public CommonPopDialog {
 public:
  PrivyGuide();
};
