/*
 * Shows one offer as a button with a running countdown and sends a check when it is tapped.
 * Notifications drive it: one binds an offer type, others refresh the bound offer, and each checks
 * with RewardPurchaseModel that the offer is still open. While an offer is shown, tick() updates
 * the text, and at the end it hides the button and asks the controller for the next offer. In
 * rooms that hold the offers, binding and refreshing are skipped, so the button stays as it is.
 */
#include "Features/Rewards/Offers/RewardPurchaseItem.h"

#include <algorithm>

#include "Core/Preferences/MusicUtil.h"
#include "Core/Registry.h"
#include "Core/Util/TimeUtil.h"
#include "Models/AppModel.h"
#include "Models/Rewards/RewardPurchaseModel.h"
#include "Models/RoomModel.h"
#include "Platform/Engine/Views.h"
#include "Records/Events/HallEvents.h"
#include "Records/Events/HandEvents.h"
#include "Records/Events/RewardEvents.h"
#include "UI/Buttons/LabelButton.h"

using namespace engine;
using enum REWARDPURCHASE_TYPE;

namespace {

constexpr Size SIZE{113, 116};
constexpr float BUTTON_X = 56.5f, BUTTON_BOTTOM = 23;

/// The offers keep still while the current room is of a type that holds them.
bool offersHeld() {
  const RoomRow* row = registry().room(roomTypeOf(models().getRoomModel()->getCurrentRoomInfo()));
  // A room type without a row in the registry doesn't hold the offers.
  return row && row->holdsRewardOffers;
}

}  // namespace

const char* RewardPurchaseItem::getImagePath(REWARDPURCHASE_TYPE type) {
  switch (type) {
    case WinStreak:
    case LevelUp:
    case Broke:
    // The small purchase has no picture of its own: it is sold as the table's offers are.
    case Small:
      return "chest/icon_game_reward.png";
    case Adventure:
      return "button/btn_adventure_gift.png";
    case UnlimitedRelief:
      return "home/btn_one_getmoney.png";
    case None:
      break;
  }
  return "";
}

RewardPurchaseItem::RewardPurchaseItem() : Node(SIZE) {
  // The menu must exist before setButtonImage, which empties it and puts the new button in.
  menu_ = place(menu()).in(this);
  setButtonImage(WinStreak);
  countdownGround_ = place(nineSlice("chest/bg_box_num.png", {120, 30}, {30, 13, 1, 1}))
                         .anchor(Anchor::Top)
                         .at(BUTTON_X, BUTTON_BOTTOM + 7)
                         .scale(0.78f)
                         .in(this);
  countdown_ = place(label(util::TimeUtil::GetHHMMSSStrFromSecond(0), 24))
                   .at(countdownGround_->position().x, countdownGround_->box().center().y)
                   .in(this);
  // Starts with the default binding, WinStreak: the button shows at once if that offer is open and
  // hides itself otherwise.
  onShowRewardPurchaseCountDown();
}

void RewardPurchaseItem::onEnter() {
  Node::onEnter();
  addEventListener(NTF_CHANGE_REWARDPURCHASE, &RewardPurchaseItem::setRewardPurchaseType);
  for (auto shown : {NTF_SHOW_REWARDPURCHASE_WINNINGSTREAK_COUNTDOWN, NTF_SHOW_REWARDPURCHASE_UPGRADE_COUNTDOWN,
                     NTF_GET_REWARDPURCHASE_CONFIG_COMPLETE}) {
    addEventListener(shown, &RewardPurchaseItem::onShowRewardPurchaseCountDown);
  }
}

void RewardPurchaseItem::onExit() {
  // The tick must not go on for a button that has left the scene.
  unscheduleAll();
  removeAllEventListeners();
  Node::onExit();
}

// Replaces the whole button, since the picture is given when it is created. The old one is removed
// with the menu's children, and button_ then points to the new one.
void RewardPurchaseItem::setButtonImage(REWARDPURCHASE_TYPE type) {
  menu_->removeChildren();
  auto button = LabelButton::createClickedGrayButton(getImagePath(type), [this] { onTap(); });
  // onTap plays a sound of its own that depends on the scene, so the button's own click sound is
  // turned off.
  button->setSilent();
  button_ = place(button).at(BUTTON_X, BUTTON_BOTTOM + button->height() / 2).in(menu_);
}

// An offer is open when it isn't overdue and the model still has a record of it. restartTick reads
// that record unchecked, so it may be called only after this has returned true.
bool RewardPurchaseItem::boundIsOpen() const {
  const RewardPurchaseModel* offers = models().getRewardPurchaseModel();
  return !offers->checkIsOverDue(bound_) && offers->getRewardPurchase(bound_);
}

void RewardPurchaseItem::setRewardPurchaseType(int type) {
  // Tested before offersHeld(), so the button can be hidden even in a room that holds the offers.
  if (type == static_cast<int>(None)) {
    unschedule(&RewardPurchaseItem::tick);
    setVisible(false);
    return;
  }
  if (offersHeld()) return;
  bound_ = static_cast<REWARDPURCHASE_TYPE>(type);
  if (!boundIsOpen()) return;
  setVisible(true);
  // tag_ follows only once the offer is known to be open. Until then a tap still asks about the
  // offer whose picture is on the button.
  tag_ = bound_;
  setButtonImage(bound_);
  // The relief offer goes without its time left; every other offer shows it, also after the relief offer.
  countdownGround_->setVisible(bound_ != UnlimitedRelief);
  countdown_->setVisible(bound_ != UnlimitedRelief);
  restartTick();
}

// Keeps the bound type and looks at it afresh, so a new due time from the model is taken over.
void RewardPurchaseItem::onShowRewardPurchaseCountDown() {
  if (offersHeld()) return;
  if (!boundIsOpen()) {
    setVisible(false);
    return;
  }
  setVisible(true);
  restartTick();
}

void RewardPurchaseItem::restartTick() {
  end_ = models().getRewardPurchaseModel()->getRewardPurchase(bound_)->dueTime;
  // Unscheduled first so that a tick already running for the earlier due time isn't scheduled a
  // second time.
  unschedule(&RewardPurchaseItem::tick);
  schedule(&RewardPurchaseItem::tick);
  const std::int64_t left = end_ - util::TimeUtil::SecondToNow();
  // The text is set at once instead of waiting for the first tick. A due time just passed would
  // give a negative value, so it is held at 0.
  countdown_->setText(util::TimeUtil::GetHHMMSSStrFromSecond(std::max<std::int64_t>(left, 0)));
}

void RewardPurchaseItem::tick() {
  const std::int64_t now = util::TimeUtil::SecondToNow();
  if (now >= end_) {
    unschedule(&RewardPurchaseItem::tick);
    setVisible(false);
    // The controller announces the offer to show next, which may bind this button again at once.
    dispatchEvent(EVT_CHANGE_REWARDPURCHASE);
  }
  // This is a second test and not an else, because the event above may have bound a new offer and
  // moved end_. If end_ was 100 at now = 100 and becomes 160, the text shows 60 seconds straight
  // away.
  if (now < end_) countdown_->setText(util::TimeUtil::GetHHMMSSStrFromSecond(end_ - now));
}

void RewardPurchaseItem::onTap() {
  const bool atTable = models().getSceneType() == SCENE_TYPE::Game;
  util::MusicUtil::PlayEffectMusic(atTable ? "music/sfx_game_click.mp3" : "music/sfx_click.mp3");
  // Asks about tag_ and not bound_, so the check always concerns the offer pictured.
  dispatchEvent(EVT_CHECK_REWARDPURCHASE, static_cast<int>(tag_));
}

bool RewardPurchaseItem::showsCountdown() const { return isVisible() && countdown_->isVisible(); }

std::string RewardPurchaseItem::countdownText() const { return countdown_->text(); }
