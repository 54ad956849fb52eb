// The full-screen moment of opening a chest: four closed chests, one to pick, then all four open, the picked one with
// the player's reward and the other three, greyed, with what they held. A task's chest offers the other three for
// coins and closes itself 10 s after the reveal; a new player's chest offers nothing and waits for the back arrow.
#pragma once

#include <vector>

#include "Core/EventWrapper.h"
#include "Core/TimeTick.h"
#include "Records/Web/Chests.h"
#include "UI/Dialogs/ModalLayer.h"

namespace engine {
class Label;
class Menu;
}  // namespace engine
class TintButton;

/// An opened chest: its sprite, and the reward's icon and count, which rise out of it.
class ChestOpenItem : public engine::Node {
 public:
  enum Kind { Picked = 0, Other = 1 };

  ChestOpenItem(std::string_view sprite, Kind kind, const CHESTREWARDINFO* reward);

  /// Null for a chest that held nothing.
  engine::Node* icon() const { return icon_; }
  engine::Node* count() const { return count_; }
  void excuteAnimation();

 private:
  engine::Node* icon_ = nullptr;
  engine::Node* count_ = nullptr;
};

class ChestLayer : public util::ModalLayer, public EventWrapper, public TimeTick {
 public:
  enum class Mode { Task, NewUser };
  static constexpr char NAME[] = "ChestLayer";
  static constexpr char NEW_USER_NAME[] = "NewUserChestLayer";
  static constexpr int CLOSE_AFTER = 10;

  /// A task's chest, or one from the bag.
  ChestLayer(int chestId, bool inBag);
  /// The new player's chest.
  ChestLayer();

  Mode mode() const { return mode_; }
  bool getInBag() const { return inBag_; }
  const std::vector<TintButton*>& closedChests() const { return chestButtons_; }
  /// In the chests' order, once revealed.
  const std::vector<ChestOpenItem*>& openedChests() const { return opened_; }
  TintButton* backButton() const { return backButton_; }
  /// Null unless the other three are on offer.
  TintButton* quickBuyButton() const { return quickBuyButton_; }
  int closeCountDown() const { return closeCountDown_; }

  void getRewardAnimation();
  /// The mediator has asked for the other three: the button rests until the answer.
  void quickBuyStarted();
  void doAfterBuyThreeChestFinish();

 private:
  void onEnter() override;
  void initView();
  void addStrip();
  void addMembershipHint();
  void pick(int index);
  /// The chest's request came to nothing: the chests may be tapped again, and a new player may leave.
  void onPickFailed();
  void addQuickBuyCongtent();
  void countDown();
  void buyTheRest();
  void onClose();
  std::string chestPicture(bool open, bool picked) const;

  Mode mode_;
  int chestId_ = 0;
  bool inBag_ = false;
  int clickIndex_ = 0;
  int closeCountDown_ = CLOSE_AFTER;
  /// A claim, or a purchase, is under way: further taps are ignored until it ends.
  bool waiting_ = false;
  bool revealed_ = false;
  engine::Node* container_;
  engine::Menu* menu_;
  engine::Node* promptLabel_ = nullptr;
  engine::Node* hint_ = nullptr;
  std::vector<TintButton*> chestButtons_;
  std::vector<engine::Point> chestPositions_;
  std::vector<ChestOpenItem*> opened_;
  TintButton* backButton_ = nullptr;
  TintButton* quickBuyButton_ = nullptr;
  engine::Node* quickBuyBg_ = nullptr;
  engine::Node* quickBuyNode_ = nullptr;
};

/// What the three other chests cost together.
int quickBuyPrice();
