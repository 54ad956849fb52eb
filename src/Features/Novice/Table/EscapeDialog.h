// Says that a novice hand cannot be left while it runs. Any answer closes it, and the hand goes on.
#pragma once

#include "UI/Dialogs/BaseDialog.h"

inline constexpr char GREEN_HAND_ESCAPE_WINDOW[] = "GreenHandEscapeMediator";

struct GreenHandEscape : BaseDialog {
  GreenHandEscape();
};
