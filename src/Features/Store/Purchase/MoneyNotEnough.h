// The quick purchase of a player short of beans or coins: one package at a time, bought with one tap.
#pragma once

#include <vector>

#include "Core/Mediator.h"
#include "Records/Events/HandEvents.h"
#include "Records/Web/Shop.h"
#include "UI/Dialogs/CommonPopDialog.h"

namespace engine {
class Label;
}

class MoneyNotEnoughDialog : public CommonPopDialog {
 public:
  /// Beans or coins; the caller asks for no other kind.
  explicit MoneyNotEnoughDialog(SHOP_TYPE type);

  void updateTitleAndTip(std::string title, const std::string& tip);
  /// Steps to the next package, and from the dearest back to the cheapest.
  void exchangeChargeCount();

  const ZZSHOPITEMINFO& package() const { return packages_[index_]; }
  engine::Label* tipLabel() const { return tip_; }

 private:
  enum class NOT_ENOUGH_BUTTON_TYPE { QuickPurchase = 0, SwitchPayType = 1, NextPackage = 2 };

  void initLabels();
  void initButton();
  void updatePackage();
  void onButtonClick(NOT_ENOUGH_BUTTON_TYPE type);
  void menuCloseCallBack() override;
  void onTouchBlank() override {}

  SHOP_TYPE type_;
  std::vector<ZZSHOPITEMINFO> packages_;
  int index_ = 0;
  engine::Node* box_;
  engine::Label* tip_ = nullptr;
  engine::Label* quantity_ = nullptr;
  engine::Label* price_ = nullptr;
};

class MoneyNotEnoughMediator : public Mediator {
 public:
  static constexpr char NAME[] = "MoneyNotEnoughMediator";

  MoneyNotEnoughDialog* dialog() const { return dialog_.get(); }

 private:
  void addObserver() override;
  void onRemove() override { onClose(); }

  void onOpen(const BeansOffer* request);
  void onOtherCurrencyOpen(const BeansOffer& request);
  void onClose();

  WindowSlot<MoneyNotEnoughDialog> dialog_{this, LAYER_WINDOW};
};
