// The relief dialog: the beans of one take, what a member gets on top, the takes left today, and the buttons to
// take it or to become a member.
#pragma once

#include "Core/EventWrapper.h"
#include "Records/Web/FreeMoney.h"
#include "UI/Dialogs/ModalLayer.h"

class LabelButton;

class FreeChargeDialog : public util::ModalLayer, public EventWrapper {
 public:
  explicit FreeChargeDialog(ZZCHARGEINFO info);

  LabelButton* claimButton() const { return claimButton_; }
  /// Null unless a membership is offered beside the claim.
  LabelButton* memberButton() const { return memberButton_; }

 private:
  void onEnter() override;
  void onExit() override;
  void addLines();
  void addButtons();

  ZZCHARGEINFO info_;
  engine::Node* background_;
  LabelButton* claimButton_ = nullptr;
  LabelButton* memberButton_ = nullptr;
};
