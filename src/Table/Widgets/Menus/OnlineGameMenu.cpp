/*
 * Assembles the buttons around an online table according to its TableMode and keeps them in step
 * with events and models. What must vanish behind the unfolded group menu hangs in
 * underGroupMenu_; the rank and reward buttons hang in the layer itself and have their own
 * handlers. Add-on buttons and the new user box may be absent, so their pointers are checked
 * before use. Presses are reported as VIEW_GAME_MENU, except those of the group menu, which go out
 * as EVT_MENUOPT_CLICK.
 */
#include "Table/Widgets/Menus/OnlineGameMenu.h"

#include "Core/Registry.h"
#include "Core/View/EffectUtil.h"
#include "Core/View/WindowUtil.h"
#include "Models/AppModel.h"
#include "Models/AppProtection.h"
#include "Models/Config/GameConfig.h"
#include "Models/RemoteModel.h"
#include "Models/Replay/GameVideoModel.h"
#include "Models/Rewards/RewardPurchaseModel.h"
#include "Models/RoomModel.h"
#include "Models/SideGames/BetModel.h"
#include "Models/SideGames/GuessCardsModel.h"
#include "Models/Store/VIPModel.h"
#include "Platform/Engine/Views.h"
#include "Records/Events/ConnectionEvents.h"
#include "Records/Events/HandEvents.h"
#include "Records/Events/SeatEvents.h"
#include "Records/Events/SideGameEvents.h"
#include "Records/Events/TableEvents.h"
#include "Records/Events/TablePopUpEvents.h"
#include "Table/Widgets/Menus/ChatButton.h"
#include "Table/Widgets/Menus/GameMoreMenu.h"
#include "Table/Widgets/Menus/GroupMenu.h"
#include "Table/Widgets/Menus/TableChest.h"
#include "UI/Buttons/LabelButton.h"

using namespace engine;

namespace {

/// Half the width of a seat's panel, and a gap.
constexpr float PARTNER_HALF_WIDTH = 60;

/// For silent buttons: the table has a click of its own.
TapHandler reporting(BUTTON_TYPE type) {
  return [type] {
    util::MusicUtil::PlayEffectMusic("music/sfx_game_click.mp3");
    dispatchEvent(VIEW_GAME_MENU, type);
  };
}

bool hasOpenOffer() {
  using enum REWARDPURCHASE_TYPE;
  // True as soon as one of the four offers is not overdue; the remaining ones are then not asked.
  return !std::ranges::all_of(std::array{WinStreak, LevelUp, Broke, UnlimitedRelief}, [](REWARDPURCHASE_TYPE type) {
    return models().getRewardPurchaseModel()->checkIsOverDue(type);
  });
}

}  // namespace

// The group node is made in the initializer list because the init methods called below put their
// buttons into it.
OnlineGameMenu::OnlineGameMenu(const TableMode& mode) : mode_(mode), underGroupMenu_(place(group()).in(this)) {
  // A ranking table gets the rank button in place of chat, chest, reward offer and new user box.
  // The more menu and the group menu are made for both kinds.
  if (mode_.menu == TableMenu::Ranking) {
    initRankButton();
  } else {
    initChatMenu();
    initChestMenu();
    initRewardPurchaseMenu();
    addNewUserBox();
  }
  initMoreMenu();
  groupMenu_ = place(create<OnlineGameGroupMenu>()).scale(fitScale()).at(device().deviceWAdp, device().height).in(this);

  const auto fold = [this](const Touch&) {
    if (groupMenu_->getMenuStatus()) groupMenu_->onClickMenu();
  };
  // Not swallowing lets the table receive the same touch that folds the menu.
  listenToTouches({.ended = fold, .swallows = false});
  listenToBack([] {
    // Back is reported just as a press on Leave would be at the table, and true marks the key as
    // handled.
    dispatchEvent(VIEW_GAME_MENU, BUTTON_TYPE::Leave);
    return true;
  });
}

void OnlineGameMenu::onEnter() {
  // The value is 1 when the group menu unfolds, so it is negated to get the visibility.
  addEventListener(NTF_BACK_ROOM_CHEST_VISIBLE, [this](int unfolded) { underGroupMenu_->setVisible(!unfolded); });
  addEventListener(NTF_BACK_ROOM_REWARDPURCHASE_VISIBLE, &OnlineGameMenu::onUpdateRewardPurchaseVisible);
  addEventListener(NTF_BACK_RANK_INFO_VISIBLE, &OnlineGameMenu::onRankInfoVisible);
  addEventListener(NTF_HIDE_GAME_MOREMENU, [this] { moreMenu_->hide(); });
  addEventListener(RLT_GUESS_CARDS, &OnlineGameMenu::updateGuessLight);
  addEventListener(NTF_UPDATE_GUESS_CARDS, &OnlineGameMenu::updateGuessLight);
  // Here one flag sets both the entry and its light, whereas updateGuessLight() works them out
  // separately.
  addEventListener(NTF_GUESS_CARDS_VISIBLE, [this](bool visible) { showGuess(visible, visible); });
  addEventListener(NTF_TASK_RED_DOT_VISIBLE, &OnlineGameMenu::updateTaskRedDot);
  addEventListener(NTF_BET_RED_POINT, &OnlineGameMenu::updateBetRedDot);
  // The box is made in the constructor or not at all, so checking once here is enough.
  if (newUserBox_) addEventListener(NTF_OPEN_NEW_USER_CHEST_SCENE, [this] { newUserBox_->setVisible(false); });
}

void OnlineGameMenu::initMoreMenu() {
  // Guessing starts hidden until an event or a caller of setMenuVisible() shows it. The bet entry
  // has no image because it brings its own button.
  const std::vector<ZZMENUVISIBLE> entries{{BUTTON_TYPE::Bet, "", AppProtection::getInstance()->IsShowBet()},
                                           {BUTTON_TYPE::GuessCards, "button/btn_guess.png", false},
                                           {BUTTON_TYPE::Task, "button/btn_game_task.png"}};
  // The mode's switch is on a holder of its own, since GameMoreMenu sets its own visibility
  // whenever its entries change and would override it.
  moreHolder_ = place(group()).visible(mode_.moreMenu).in(underGroupMenu_);
  // In line with the group menu's button above it.
  moreMenu_ = place(create<GameMoreMenu>(entries, "button/btn_more_btn.png"))
                  .anchor(Anchor::Top)
                  .at(device().deviceWAdp - 48 * fitScale(), device().height - 98 * fitScale())
                  .scale(fitScale())
                  .in(moreHolder_);
  // Beside the button the row would lie over the partner's name and beans, and below them over the cards that the
  // right seat plays: it unfolds in the band left of the partner's panel, above the cards that the partner plays.
  const Point partner = game::GameConfig::get().posRoleGames[slotOf(ViewSeat::Partner)];
  // The row's right edge ends 60 scaled units left of the partner's centre: at scale 1 and a
  // partner at x = 640 that is x = 580, with the top 8 below the screen's edge.
  moreMenu_->unfoldFrom({partner.x - PARTNER_HALF_WIDTH * fitScale(), device().height - 8 * fitScale()});

  BetModel* bet = models().getBetModel();
  bet->setHide(false);
  bet->setAutoBet(false);
  // The more button's centre is stored as the bet button's position, where GameMoreMenu puts the
  // bet bubble while the row is closed. The menu must be placed before this is read.
  bet->setBetButtonPos(moreMenu_->box().center());
  // The dots are set once from the models here; after that the listeners of onEnter() keep them
  // current.
  updateTaskRedDot();
  updateBetRedDot();
}

void OnlineGameMenu::initRankButton() {
  // Without the add-on rankButton_ stays null, which onRankInfoVisible() allows for.
  if (!registry().has("MatchRankNode")) return;
  const auto rank = registry().createAddOn("MatchRankNode");
  // Under the corner menu: beside it the button would cover the partner's seat.
  rankButton_ = place(rank)
                    .anchor(Anchor::TopRight)
                    .at(device().deviceWAdp - 20 * device().scaleXAdp, device().height - 90 * device().scaleY)
                    .scale(fitScale())
                    .visible(mode_.rankingButton)
                    .in(this);
}

void OnlineGameMenu::initChatMenu() {
  if (!mode_.chat) return;
  place(create<ChatButton>(reporting(BUTTON_TYPE::Chat)))
      .at(device().deviceWAdp - 57 * fitScale(), 34 * fitScale())
      .scale(fitScale())
      .inMenuOf(this);
}

void OnlineGameMenu::initChestMenu() {
  // The chest needs no handler for folding, as its parent is hidden along with everything in it.
  place(create<TableChest>(reporting(BUTTON_TYPE::OnlineChest)))
      .at(device().deviceWAdp - 200 * fitScale(), device().height - 72 * fitScale())
      .scale(fitScale())
      .in(underGroupMenu_);
}

void OnlineGameMenu::initRewardPurchaseMenu() {
  // A replay gets no reward offer; rewardPurchase_ then stays null and
  // setRewardPurchaseBtnVisible() does nothing.
  if (mode_.replay) return;
  const auto type = models().getRewardPurchaseModel()->getShowPurchaseType(models().getSceneType());
  if (!registry().has("RewardPurchaseItem")) return;
  const auto offer = registry().createAddOn("RewardPurchaseItem", static_cast<int>(type));
  rewardPurchase_ = place(offer)
                        .anchor(Anchor::Center)
                        .at(290 * device().scaleX + device().zeroXAdp, device().height - 57 * device().scaleY)
                        .scale(fitScale())
                        .in(this);
}

void OnlineGameMenu::addNewUserBox() {
  const RemoteModel* remote = models().getRemoteModel();
  // The box needs at least one round left to play: at 0 it is not made, even if the player still
  // has one.
  if (!remote->bHaveNewUserBox() || remote->CountNewUserLeftRounds() < 1) return;
  if (!AppProtection::getInstance()->isShowNewUserBox()) return;
  auto face = sprite("chest/icon_chest_small_box.png");
  place(sprite("chest/txt_chest_award.png")).at(face->width() / 2, 15).in(face);
  auto box = LabelButton::createClickedGrayButtonByNode(face, reporting(BUTTON_TYPE::NewUserBox));
  // The handler from reporting() plays the click, so the button's own sound is turned off to avoid
  // hearing two.
  box->setSilent();
  newUserBox_ = place(box)
                    .at(device().deviceWAdp - 10 * device().scaleXAdp - 48.5f * fitScale(), 255 * fitScale())
                    .scale(fitScale())
                    .inMenuOf(this);
  EffectUtil::doShakeAnimation(newUserBox_, false);
}

void OnlineGameMenu::setMenuVisible(BUTTON_TYPE type, bool visible) { moreMenu_->setMenuVisible(type, visible); }

void OnlineGameMenu::setRewardPurchaseBtnVisible(bool visible) {
  if (rewardPurchase_) rewardPurchase_->setVisible(visible);
}

void OnlineGameMenu::onUpdateRewardPurchaseVisible(int unfolded) {
  // Unfolding the menu leaves the offer as it is. Folding only ever shows it, and only while an
  // offer is open, so this never hides the button.
  if (!unfolded && hasOpenOffer()) setRewardPurchaseBtnVisible(true);
}

void OnlineGameMenu::onRankInfoVisible(int unfolded) {
  // Folding brings the button back only at tables whose mode has it; otherwise it would appear
  // where it was hidden from the start.
  if (rankButton_) rankButton_->setVisible(!unfolded && mode_.rankingButton);
  if (unfolded) dispatchEvent(EVT_CLOSE_USERS_RANK_DIALOG);
}

void OnlineGameMenu::updateGuessLight() {
  // The events only say that something changed, so offer and light are read afresh from the mode
  // and the models.
  const GuessOffer guess = guessOffer(mode_);
  showGuess(guess.offered, guess.lit);
}

void OnlineGameMenu::showGuess(bool offered, bool lit) {
  // A change of visibility folds the row and lays it out again; the light hangs in the guess
  // button and is hidden along with it.
  moreMenu_->setMenuVisible(BUTTON_TYPE::GuessCards, offered);
  moreMenu_->updateGuessCardLight(lit);
}

void OnlineGameMenu::updateTaskRedDot() { moreMenu_->setRedPointVisible(BUTTON_TYPE::Task, taskRewardDue()); }

void OnlineGameMenu::updateBetRedDot() {
  // The bet entry has no dot of its own, so a free bet shows on the more button, and only while
  // the bet entry is visible.
  moreMenu_->setRedPointVisible(BUTTON_TYPE::Bet, models().getBetModel()->isFreeBetDue());
}
