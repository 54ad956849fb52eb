// The adventure gift: a bean package at a discount, once, with an extra bean reward, offered by the hall's
// pop-up queue. Closing it lets the queue go on.
#pragma once

#include <array>

#include "Core/EventWrapper.h"
#include "Core/Mediator.h"
#include "Features/Rewards/Offers/OfferPurchase.h"
#include "Records/Web/Shop.h"
#include "UI/Dialogs/ModalLayer.h"

namespace engine {
class Label;
}
class TintButton;

class AdventureGift : public util::ModalLayer, public EventWrapper {
 public:
  /// `offer` is a copy: the model's list is replaced by every load.
  explicit AdventureGift(ZZREWARDPURCHASEINFO offer);

  TintButton* buyButton() const { return buyButton_; }
  TintButton* closeButton() const { return closeButton_; }
  /// Hours, minutes and seconds as shown.
  std::string countdownText() const;
  bool showsExtraBeans() const { return extraBeans_ != nullptr; }
  /// Empty where the offer's value is unknown.
  std::string discountText() const;

 private:
  void onEnter() override;
  void onExit() override;
  void addCountdown(engine::Node* title);
  void addPackages(const ZZSHOPITEMINFO& goods, engine::Point discountAt);
  void showTime(std::int64_t seconds);
  void tick();
  void buy();
  void close();

  ZZREWARDPURCHASEINFO offer_;
  OfferCountdown countdown_;
  engine::Node* content_;
  TintButton* buyButton_ = nullptr;
  TintButton* closeButton_ = nullptr;
  engine::Label* discount_ = nullptr;
  engine::Node* extraBeans_ = nullptr;
  std::array<engine::Label*, 3> clock_{};
};

/// Shows the adventure gift when the offers say so, for the whole run.
class AdventureGiftMediator : public Mediator {
 public:
  static constexpr char NAME[] = "AdventureGiftMediator";

  AdventureGift* gift() const { return gift_.get(); }

 private:
  void addObserver() override;
  void onOpen();

  WindowSlot<AdventureGift> gift_{this, LAYER_WINDOW};
};
