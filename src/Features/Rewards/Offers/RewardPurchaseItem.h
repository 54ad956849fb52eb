// The small button that advertises one reward offer with the time left to buy it, in the hall's activity panel
// and in the online table's side menu. A tap asks whether the player may buy it now.
#pragma once

#include <cstdint>
#include <string>

#include "Core/EventWrapper.h"
#include "Platform/Engine/Scene/Node.h"
#include "Records/Web/Offers.h"

namespace engine {
class Label;
class Menu;
}  // namespace engine
class TintButton;

class RewardPurchaseItem : public engine::Node, public EventWrapper {
 public:
  static constexpr char ADD_ON[] = "RewardPurchaseItem";

  /// The picture of an offer's button.
  static const char* getImagePath(REWARDPURCHASE_TYPE type);

  RewardPurchaseItem();

  /// Advertises that offer while it is open; -1 hides the button.
  void setRewardPurchaseType(int type);
  /// Shows the bound offer again, with its time left, or hides the button when it has closed.
  void onShowRewardPurchaseCountDown();

  /// What a tap asks about: the offer last bound while it was open.
  REWARDPURCHASE_TYPE tappedType() const { return tag_; }
  TintButton* button() const { return button_; }
  bool showsCountdown() const;
  std::string countdownText() const;

 private:
  void onEnter() override;
  void onExit() override;
  void setButtonImage(REWARDPURCHASE_TYPE type);
  /// The bound offer while it is open.
  bool boundIsOpen() const;
  void restartTick();
  void tick();
  void onTap();

  REWARDPURCHASE_TYPE bound_ = REWARDPURCHASE_TYPE::WinStreak;
  REWARDPURCHASE_TYPE tag_ = REWARDPURCHASE_TYPE::WinStreak;
  std::int64_t end_ = 0;
  engine::Menu* menu_;
  TintButton* button_ = nullptr;
  engine::Node* countdownGround_;
  engine::Label* countdown_;
};
