// The two questions around a prop bought with coins: whether to buy a dear one, and whether to use a
// score eraser at once.
#pragma once

#include "Core/CommonWindowMediator.h"
#include "Records/Web/Shop.h"
#include "UI/Dialogs/BaseDialog.h"

/// The text that asks to confirm the purchase of an entry.
std::string confirmationText(const ZZSHOPITEMINFO& item);

class BuyConfirmationMeditor : public CommonWindowMediator {
 public:
  static constexpr char NAME[] = "BuyConfirmationMeditor";

  BaseDialog* dialog() const { return dialog_.get(); }

 private:
  void addObserver() override;
  void open(const ZZSHOPITEMINFO& item);

  WindowSlot<BaseDialog> dialog_{this, LAYER_WINDOW};
};

class PropBuyCompleteMediator : public CommonWindowMediator {
 public:
  static constexpr char NAME[] = "PropBuyCompleteMediator";

  BaseDialog* dialog() const { return dialog_.get(); }

 private:
  void addObserver() override;
  void onOpen() override;

  int propId_ = 0;
  WindowSlot<BaseDialog> dialog_{this, LAYER_TIP};
};
