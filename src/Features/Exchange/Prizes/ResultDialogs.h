// What an exchange ended in, and the word that exchange tickets are short; each window has its mediator.
#pragma once

#include "Core/CommonWindowMediator.h"
#include "UI/Dialogs/BaseDialog.h"
#include "UI/Dialogs/CommonPopDialog.h"

/// Tells of the last exchange: phone fee submitted, beans or goods exchanged.
class ExchangeResultDialog : public CommonPopDialog {
 public:
  ExchangeResultDialog();

 private:
  void menuCloseCallBack() override;
  void onTouchBlank() override {}
  void onPressKeyBack() override {}
};

/// Opens on every successful exchange, in place of the result shown before.
class ExchangeResultDialogMediator : public CommonWindowMediator {
 public:
  static constexpr char NAME[] = "ExchangeResultDialogMediator";

 private:
  void addObserver() override;

  WindowSlot<ExchangeResultDialog> dialog_{this, LAYER_WINDOW};
};

/// "兑换券不足", with the way to earn more.
class GetFeeDialog : public BaseDialog {
 public:
  GetFeeDialog();
};

class GetFeeDialogMediator : public CommonWindowMediator {
 public:
  static constexpr char NAME[] = "GetFeeDialogMediator";

 private:
  void onOpen() override { dialog_.open(); }

  WindowSlot<GetFeeDialog> dialog_{this, LAYER_WINDOW};
};
