/*
 * Builds the corner controls of the private table and keeps their visibility in step with the
 * table. The friend button depends on three things: the permission kept in friendAllowed_, whether
 * the corner menu is folded, and whether the table has users. Events that change one of them lead
 * to showFriend, which also tells the top bar the opposite state. The guess entry and the task dot
 * are worked out again from their own sources whenever their events come.
 */
#include "Features/Privy/Table/PrivyGameMenu.h"

#include "Core/Preferences/MusicUtil.h"
#include "Core/View/WindowUtil.h"
#include "Features/Privy/Table/FriendPanel.h"
#include "Models/AppModel.h"
#include "Models/SideGames/BetModel.h"
#include "Models/TableModel.h"
#include "Platform/Engine/Views.h"
#include "Records/Events/ConnectionEvents.h"
#include "Records/Events/HandEvents.h"
#include "Records/Events/ModelEvents.h"
#include "Records/Events/PrivyEvents.h"
#include "Records/Events/SeatEvents.h"
#include "Records/Events/SideGameEvents.h"
#include "Records/Events/TableEvents.h"
#include "Records/Events/TablePopUpEvents.h"
#include "Table/Widgets/Menus/ChatButton.h"
#include "Table/Widgets/Menus/GameMoreMenu.h"
#include "Table/Widgets/Menus/GroupMenu.h"

using namespace engine;

namespace {

// The chat button goes through here for the click sound; the back key dispatches its Leave
// directly and makes none.
void report(BUTTON_TYPE type) {
  util::MusicUtil::PlayEffectMusic("music/sfx_game_click.mp3");
  dispatchEvent(VIEW_GAME_MENU, type);
}

}  // namespace

PrivyGameMenu::PrivyGameMenu(const TableMode& mode) : mode_(mode) {
  // Offsets from the screen edges are scaled along with the nodes, so the margins keep their
  // proportion: at a scale of 0.8 the chat button stands 57 * 0.8 = 45.6 from the right edge.
  const float f = fitScale();
  place(create<ChatButton>([] { report(BUTTON_TYPE::Chat); }))
      .at(device().deviceWAdp - 57 * f, 34 * f)
      .scale(f)
      .visible(mode_.chat)
      .inMenuOf(this);
  const std::vector<ZZMENUVISIBLE> entries{{BUTTON_TYPE::Bet, "", false},
                                           {BUTTON_TYPE::GuessCards, "button/btn_guess.png", false},
                                           {BUTTON_TYPE::Task, "button/btn_game_task.png"}};
  // In line with the corner menu's toggle above it.
  moreMenu_ = place(create<GameMoreMenu>(entries, "button/btn_more_btn.png"))
                  .anchor(Anchor::Top)
                  .at(device().deviceWAdp - 48 * f, device().height - 98 * f)
                  .scale(f)
                  .visible(mode_.moreMenu)
                  .in(this);
  groupMenu_ = place(create<PrivyGameGroupMenu>()).scale(f).at(device().deviceWAdp, device().height).in(this);
  friend_ = place(create<GameMenuFriend>()).in(this);
  // friendShown reads groupMenu_ and showFriend uses friend_. Neither pointer has an initial
  // value, so both nodes must be built before this call.
  showFriend(friendShown());

  BetModel* bet = models().getBetModel();
  bet->setHide(false);
  bet->setAutoBet(false);
  // The position is read from the more menu's box, so this has to come after the menu is placed
  // and scaled.
  bet->setBetButtonPos(moreMenu_->box().center());
  updateTaskRedDot();

  // A touch beside the open corner menu folds it.
  listenToTouches({.ended =
                       [this](const Touch&) {
                         // With the corner menu folded, a touch only brings the friend button up
                         // to date; with it open, the next line folds it. The touch is not
                         // swallowed, so nodes beneath can still receive it.
                         if (friendAllowed_ && !groupMenu_->getMenuStatus()) showFriend(friendShown());
                         if (groupMenu_->getMenuStatus()) groupMenu_->onClickMenu();
                       },
                   .swallows = false});
  listenToBack([] {
    dispatchEvent(VIEW_GAME_MENU, BUTTON_TYPE::Leave);
    return true;
  });
}

void PrivyGameMenu::onEnter() {
  addEventListener(NTF_MENUOPT_UPDATE, &PrivyGameMenu::updateFriendBtnStatus);
  addEventListener(NTF_BTN_FRIEND_VISIBLE, &PrivyGameMenu::updateFriendBtnVisible);
  // A change of seats can fill or empty the table, and friendShown depends on that.
  addEventListener(NTF_SEAT_CHANGE, [this] { showFriend(friendShown()); });
  addEventListener(NTF_HIDE_GAME_MOREMENU, [this] { moreMenu_->hide(); });
  addEventListener(RLT_GUESS_CARDS, &PrivyGameMenu::updateGuessLight);
  addEventListener(NTF_UPDATE_GUESS_CARDS, &PrivyGameMenu::updateGuessLight);
  // This sets the entry and its light together without asking guessOffer, and holds until
  // updateGuessLight next runs.
  addEventListener(NTF_GUESS_CARDS_VISIBLE, [this](bool visible) {
    moreMenu_->setMenuVisible(BUTTON_TYPE::GuessCards, visible);
    moreMenu_->updateGuessCardLight(visible);
  });
  addEventListener(NTF_TASK_RED_DOT_VISIBLE, &PrivyGameMenu::updateTaskRedDot);
}

bool PrivyGameMenu::friendShown() const {
  return !groupMenu_->getMenuStatus() && friendAllowed_ && !models().getTableModel()->getUsers().empty();
}

void PrivyGameMenu::showFriend(bool shown) {
  friend_->setButtonVisible(shown);
  // The top bar fills the corner while the friend button is away.
  dispatchEvent(NTF_UPDATE_TOP_BAR, !shown);
}

void PrivyGameMenu::updateFriendBtnStatus(const ZZMENUSTATE& state) {
  // Unchanged keeps the earlier permission: after Off, an Unchanged state leaves the button hidden
  // until an On comes.
  if (state.friendButton != ZZMENUSTATE::Switch::Unchanged)
    friendAllowed_ = state.friendButton == ZZMENUSTATE::Switch::On;
  showFriend(friendShown());
}

// Hiding here leaves friendAllowed_ as it was, so a later menu state or seat change can show the
// friend button again. The more menu appears only where the table's mode has one.
void PrivyGameMenu::updateFriendBtnVisible(bool visible) {
  moreMenu_->setVisible(visible && mode_.moreMenu);
  showFriend(visible && friendAllowed_ && !models().getTableModel()->getUsers().empty());
}

void PrivyGameMenu::updateGuessLight() {
  const GuessOffer guess = guessOffer(mode_);
  moreMenu_->setMenuVisible(BUTTON_TYPE::GuessCards, guess.offered);
  moreMenu_->updateGuessCardLight(guess.lit);
}

// The event is just a signal; whether the dot shows is asked of taskRewardDue each time.
void PrivyGameMenu::updateTaskRedDot() { moreMenu_->setRedPointVisible(BUTTON_TYPE::Task, taskRewardDue()); }
