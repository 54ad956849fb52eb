// What a chest purchase or a gift code gave, popping in card by card; a tap anywhere closes it. After a chest
// purchase it offers to buy the same again.
#pragma once

#include <optional>
#include <vector>

#include "Core/CommonWindowMediator.h"
#include "Core/EventWrapper.h"
#include "Features/Rewards/Chests/RewardCell.h"
#include "UI/Dialogs/ModalLayer.h"

class TintButton;

class RewardWindow : public util::ModalLayer, public EventWrapper {
 public:
  struct Setup {
    /// Whose name closes it.
    std::string mediator;
    /// The open chest above the rewards, and the purchase to offer again.
    bool chest = false;
    std::optional<ZZCHESTCONFIG> buyAgain;
    /// Of the hint, in the screen's vertical units.
    float hintY = 100;
  };

  explicit RewardWindow(Setup setup);

  /// `at` holds a place for each cell, in the window's units.
  void updateAward(const std::vector<RewardCell::Content>& cells, const std::vector<engine::Point>& at);

  const std::vector<RewardCell*>& cells() const { return cells_; }
  /// Null without a purchase to repeat.
  TintButton* buyButton() const { return buyButton_; }

  /// The places of the cells after a chest purchase: rows of five.
  static std::vector<engine::Point> chestRewardPositions(std::size_t count);
  /// The places of the cells of a gift code: one row centred, or two left-aligned; none fits more than ten.
  static engine::Point getItemPosition(std::size_t k, std::size_t count);

 private:
  void onEnter() override;
  void onTouchEnded(const engine::Touch&) override;
  void onClose();

  Setup setup_;
  engine::Node* container_;
  engine::Node* awardNode_;
  std::vector<RewardCell*> cells_;
  TintButton* buyButton_ = nullptr;
};

/// What a chest purchase gave; a new purchase while it is open redraws it.
class ChestRewardMediator : public CommonWindowMediator {
 public:
  RewardWindow* window() const { return window_.get(); }

 private:
  void addObserver() override;
  void onOpen() override;

  WindowSlot<RewardWindow> window_{this, LAYER_WINDOW};
};

/// What a gift code gave.
class GiftExchangeShowMediator : public CommonWindowMediator {
 public:
  RewardWindow* window() const { return window_.get(); }

 private:
  void addObserver() override;
  void onOpen() override;

  WindowSlot<RewardWindow> window_{this, LAYER_WINDOW};
};
