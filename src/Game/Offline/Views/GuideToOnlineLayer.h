// Invites a player who keeps winning offline to the online rooms.
#pragma once

#include "UI/Dialogs/BaseDialog.h"

/// Answers with VIEW_CLICK_BUTTON.
class GuideToOnlineLayer : public BaseDialog {
 public:
  static constexpr char NAME[] = "GuideToOnlineLayer";
  static constexpr int DECLINED = 0, ACCEPTED = 1;

  GuideToOnlineLayer();

 private:
  void onButtonClick(BTN_TYPE type) override;
};
