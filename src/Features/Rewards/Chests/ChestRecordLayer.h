// The chest shop's window: the player's openings, what the chest can hold, and at the bottom either the games left
// before the task's chest or the buttons that buy chests for coins.
#pragma once

#include <vector>

#include "Core/CommonWindowMediator.h"
#include "Core/EventWrapper.h"
#include "UI/Dialogs/ModalLayer.h"

namespace engine {
class ScrollView;
}
class RewardCell;
class TintButton;

class ChestRecordLayer : public util::ModalLayer, public EventWrapper {
 public:
  enum Tab { MyReward = 0, RewardList = 1 };
  static constexpr std::size_t MOST_RECORDS = 10;

  ChestRecordLayer();

  /// 1102 on the member's page, else 1101.
  static int shownChest();

  int currentTab() const { return currentTab_; }
  const std::vector<RewardCell*>& items() const { return items_; }
  engine::ScrollView* recordList() const { return recordList_; }
  engine::Node* emptyLabel() const { return emptyLabel_; }
  engine::Node* tipsStrip() const { return tipsStrip_; }
  /// Those shown, in their order.
  const std::vector<TintButton*>& buyButtons() const { return buyButtons_; }
  TintButton* tabButton(Tab tab) const { return tabs_[tab]; }
  TintButton* publicButton() const { return publicButton_; }

  void updateMyReward();
  void updateRewardList();
  void updateRemainCount();
  void showBottomMenu();
  void onMenuCall(Tab tab);
  void onMenuBuy(std::size_t tag);

 private:
  void onEnter() override;
  bool onTouchBegan(const engine::Touch& touch) override;
  void onTouchEnded(const engine::Touch& touch) override;
  void initMenu();
  void showTips();
  void showItems(const std::vector<struct CHESTREWARDINFO>& list, bool records);
  void onClose();

  engine::Node* panel_;
  TintButton* tabs_[2] = {};
  engine::Node* tabMenu_;
  TintButton* publicButton_ = nullptr;
  engine::ScrollView* recordList_;
  engine::Node* tipsStrip_;
  engine::Node* bottomMenu_ = nullptr;
  engine::Node* emptyLabel_;
  std::vector<RewardCell*> items_;
  std::vector<TintButton*> buyButtons_;
  int currentTab_ = MyReward;
  bool touchBeganOutside_ = false;
};

class ChestRecordMediator : public CommonWindowMediator {
 public:
  ChestRecordLayer* window() const { return window_.get(); }

 private:
  void addObserver() override;
  void onOpen() override;

  WindowSlot<ChestRecordLayer> window_{this, LAYER_WINDOW};
};
