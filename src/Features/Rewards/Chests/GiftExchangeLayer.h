// The small dialog in which the player types a gift code and redeems it.
#pragma once

#include "Core/CommonWindowMediator.h"
#include "UI/Dialogs/CommonPopDialog.h"

namespace engine {
class EditBox;
}

class GiftExchangeLayer : public CommonPopDialog {
 public:
  static constexpr int MAX_LENGTH = 60;
  enum GiftExchangeButtonType { Close = 0, Redeem = 1 };

  GiftExchangeLayer();

  engine::EditBox* codeEditBox() const { return codeEditBox_; }
  TintButton* redeemButton() const { return redeemButton_; }

  void onButtonClick(GiftExchangeButtonType type);

 private:
  /// The button has clicked already.
  void menuCloseCallBack() override;

  engine::EditBox* codeEditBox_;
  TintButton* redeemButton_;
};

/// Opens the code dialog.
class GiftExchangeMediator : public CommonWindowMediator {
 public:
  GiftExchangeLayer* dialog() const { return dialog_.get(); }

 private:
  void addObserver() override;
  void onOpen() override { dialog_.open(); }

  WindowSlot<GiftExchangeLayer> dialog_{this, LAYER_WINDOW};
};
