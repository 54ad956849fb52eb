// The sign-in dialog: today's beans, the run of days, the members' bonus or the re-sign cards, one action and the
// week's step rewards.
#pragma once

#include <vector>

#include "Core/EventWrapper.h"
#include "Records/Web/SignIn.h"
#include "UI/Dialogs/ModalLayer.h"

namespace engine {
class Label;
class Menu;
}  // namespace engine
class LabelButton;

/// One step reward: the days that it needs, its first prop, and whether it can be claimed.
class SignStepReward : public engine::Node {
 public:
  explicit SignStepReward(const ZZSIGNSTEPAWARDDATA& data);
  void updateView(const ZZSIGNSTEPAWARDDATA& data);
  engine::Label* dayLabel() const { return dayLabel_; }

 private:
  engine::Node* content_;
  engine::Node* background_;
  engine::Label* dayLabel_;
  engine::Label* statusLabel_;
  engine::Node* iconHolder_;
  engine::Node* glow_ = nullptr;
};

class SignLayer : public util::ModalLayer, public EventWrapper {
 public:
  static constexpr char MEDIATOR[] = "SignMediator";

  explicit SignLayer(ZZSIGNDATA data);

  void resetSign(ZZSIGNDATA data);

  LabelButton* actionButton() const { return actionButton_; }
  /// In the record's order.
  const std::vector<engine::Node*>& steps() const { return steps_; }

 private:
  void onEnter() override;
  void updateSignButton();
  void updateContinueRewards();
  void onResign();
  void onClose();

  ZZSIGNDATA signData_;
  engine::Node* background_;
  engine::Label* infoLabel_;
  engine::Label* vipTitleLabel_;
  engine::Label* vipValueLabel_;
  engine::Menu* actionMenu_;
  engine::Menu* rewardsMenu_;
  LabelButton* actionButton_ = nullptr;
  std::vector<engine::Node*> steps_;
};
