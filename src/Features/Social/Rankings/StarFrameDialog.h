// What the star frames of the talent board are: a sample frame and a few lines about it.
#pragma once

#include "UI/Dialogs/CommonPopDialog.h"

class StarFrameDialog : public CommonPopDialog {
 public:
  static constexpr char MEDIATOR[] = "StarFrameMediator";

  StarFrameDialog();

 private:
  /// Through the mediator, so that it lets the dialog go too.
  void menuCloseCallBack() override;
};
