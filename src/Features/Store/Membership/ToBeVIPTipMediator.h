// The prompt that the members' gift bag shows a player who is no member: it offers the month membership.
#pragma once

#include "Core/CommonWindowMediator.h"
#include "UI/Dialogs/BaseDialog.h"

class ToBeVIPTipMediator : public CommonWindowMediator {
 public:
  static constexpr char NAME[] = "ToBeVIPTipMediator";

 private:
  void onOpen() override;

  WindowSlot<BaseDialog> dialog_{this, LAYER_WINDOW};
};
