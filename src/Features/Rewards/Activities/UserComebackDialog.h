// The returning player's gifts: the login gift on the left, the play gifts in a row on the right, the time left
// and a way to a game.
#pragma once

#include <vector>

#include "Core/EventWrapper.h"
#include "Core/TimeTick.h"
#include "Records/Web/Gifts.h"
#include "UI/Dialogs/ModalLayer.h"

namespace engine {
class Button;
class Label;
class ScrollView;
}  // namespace engine

/// One task of the event, as a bag that wobbles while its reward waits, and its claim button.
class ComebackGiftItem : public engine::Node, public EventWrapper {
 public:
  ComebackGiftItem(const TaskList& task, int group);
  void updateView(const TaskList& task);

  const TaskList& task() const { return task_; }
  engine::Button* claimButton() const { return claim_; }
  engine::Node* receivedMark() const { return received_; }
  /// Null for a task without a bag.
  engine::Node* bag() const { return bag_; }
  bool isBagAnimated() const;

 private:
  void onMenuClick();
  void onBagClick();

  TaskList task_;
  int group_;
  engine::Node* bag_ = nullptr;
  engine::Node* animation_ = nullptr;
  engine::Button* claim_;
  engine::Node* received_;
  engine::Node* stamp_;
};

class UserComebackDialog : public util::ModalLayer, public EventWrapper, public TimeTick {
 public:
  explicit UserComebackDialog(ZZUSERCOMEBACKINFO info);

  void updateView(ZZUSERCOMEBACKINFO info);

  const std::vector<ComebackGiftItem*>& loginItems() const { return loginItems_; }
  const std::vector<ComebackGiftItem*>& playItems() const { return playItems_; }
  engine::Label* remainingLabel() const { return remainingLabel_; }
  engine::ScrollView* playRow() const { return playScroll_; }
  /// Null once the next touch has taken it away.
  engine::Node* rewardTip() const { return tip_.get(); }

 private:
  void onEnter() override;
  void onExit() override;
  void onRemainingTick();
  void onShowRewardTip(const struct ComebackGift& gift);
  void onClose();
  void onStart();

  ZZUSERCOMEBACKINFO info_;
  int remaining_;
  engine::Node* panel_;
  engine::Node* loginPanel_;
  engine::Node* playPanel_;
  engine::Label* remainingLabel_;
  engine::ScrollView* playScroll_ = nullptr;
  std::vector<ComebackGiftItem*> loginItems_;
  std::vector<ComebackGiftItem*> playItems_;
  WeakRef<engine::Node> tip_;
};
