// Tells of a newer version: its notes, the reward for updating, and the button that fetches it.
#pragma once

#include "UI/Dialogs/CommonPopDialog.h"

class UpdateTipLayer : public CommonPopDialog {
 public:
  UpdateTipLayer();

 private:
  void addVersions();
  void addReward();
  void createUpDateContent();
  void menuCloseCallBack() override;
  void onTouchBlank() override {}
};
