// The table from the deal to the burial.
#include "Core/View/WindowUtil.h"
#include "Models/GameModel.h"
#include "Rules/Cards/CardUtil.h"
#include "Rules/Cards/RuleDeal.h"
#include "Table/Layers/TableLayer.h"
#include "Table/Layers/Widgets.h"
#include "Table/Widgets/Tips/RoomInfoLayer.h"
#include "UI/Messages/PromptText.h"

using namespace engine;

namespace {

/// Above a hand of two rows, or with one deck of one.
struct BurialLayout {
  // Both points are in design units and pass through `onScreen` before use.
  Point selectTip;
  Point trumpCount;
};
constexpr BurialLayout TWO_ROWS{{450, 534}, {232, 485}}, ONE_ROW{{415, 400}, {210, 332}};

// Scales each axis by itself: with a `scaleX` of 1.5, a design x of 450 becomes 675.
Point onScreen(Point design) { return {design.x * device().scaleX, design.y * device().scaleY}; }

}  // namespace

// The score scroller is hidden here because `clearTable` does not touch it, and a new hand must
// not open with the last trick's points.
void TableLayer::onGameStart() {
  for (Role* role : roles_) role->start();
  facePanel_->clear();
  roleBar_->start();
  roleBar_->getGameMultiplePanel()->setMultipleBtnEnable(true);
  option_->start();
  clearTable();
  scoreScroller_->setVisible(false);
}

void TableLayer::onRoleSeat(const ZZSEAT& seat) {
  if (Role* role = roleAt(seat.seatId)) role->setUserId(seat.userId);
}

// Every seat's cards go to its role first; only the own cards go on to the large deck and the suit
// counts.
void TableLayer::onDealRefresh(const ZZHANDSEQS& dealt) {
  onDeckTest(dealt);
  if (dealt.seatId != OWN_SEAT) return;
  deck_->refreshDeal(dealt.seqs);
  option_->updateSuitNum(dealt.seqs);
}

void TableLayer::onDeckTest(const ZZHANDSEQS& hand) {
  if (Role* role = roleAt(viewSeatNumbered(hand.seatId))) {
    role->getDeck()->updateSeqs(hand.seqs);
    role->fitRemainCards();
  }
}

void TableLayer::onDealMyCard(bool levelCard) {
  playSound("music/sfx_dispatch.mp3");
  if (levelCard) playSound("music/sfx_gain_level_card.wav");
}

// `getSeatMain` is a real seat, hence the conversion of the own seat before comparing. The two
// follow flags are reset so that no limit on the choice of cards reaches the first trick.
void TableLayer::onDealEnd() {
  if (game_.getPokerSet() == card::kTwoDecks) dispatchEvent(NTF_SHOW_BOTTOM_CARD);
  if (game_.getSeatMain() != realSeat(ViewSeat::Self)) option_->notShowMainBtnVisible(true);
  game_.setOnlyFollow(false);
  game_.setMustFollow(false);
}

void TableLayer::onMainSuit(const ZZMAINSUIT& offer) {
  if (offer.seatId != ViewSeat::Self) return;
  option_->updateOption(OPTION_TYPE::Main, &offer);
  if (offer.status == MAIN_BOTTOM_UP) option_->notShowMainBtnVisible(false);
}

void TableLayer::onMainStatus(const ZZMAINSTATUS& declaration) {
  const int banker = game_.getBankerCurr();
  // The suit goes to the current banker's side, and to the declarer's side only while there is no
  // valid banker. The banker comes from the model as a real seat and is converted; the declaration
  // already carries a view seat and is only checked.
  const BANK_TEAM side = teamOf(isSeat(banker) ? viewSeat(banker) : viewSeatNumbered(declaration.seatId));
  if (side != NO_TEAM) facePanel_->setSuit(side, declaration.suit);

  // Every seat's declaration is cleared first, so a later one replaces an earlier one from another
  // seat.
  for (Role* role : roles_) role->getMain()->clear();
  Role* declarer = roleAt(viewSeatNumbered(declaration.seatId));
  if (!declarer) return;
  declarer->getCurrPlayed()->updateSeqs(declaration.cardIds);
  declarer->setMainStatus(declaration.status);
  declarer->getMain()->setVisible(true);
  declarer->getMain()->updateSeqs(declaration.cardIds);
}

void TableLayer::onMultipleMain(int multiple) {
  action_->showMultipleInGame(multiple);
  roleBar_->updateMultiple(multiple);
}

void TableLayer::onMainCardsCount(int count) { deck_->showMainNum(count, onScreen({640, 290}), Anchor::Center); }

void TableLayer::onBanker(ViewSeat seat) {
  if (!isSeat(seat)) return;
  facePanel_->setBanker(teamOf(seat));
  facePanel_->setSuit(teamOf(seat), game_.getMainSuit());
  // Taking the mark from all seats first keeps two seats from showing it when the banker changes.
  for (Role* role : roles_) {
    role->getBanker()->setVisible(false);
    role->getCurrPlayed()->setVisible(true);
  }
  const auto showMark = [this, seat] { roleAt(seat)->getBanker()->setVisible(true); };
  if (mode_.bankerMarkDelay <= 0) return showMark();
  // A mark still waiting for an earlier banker is cancelled, or it would appear beside the new
  // one.
  unTick("banker mark");
  tickOnce("banker mark", mode_.bankerMarkDelay, showMark);
}

void TableLayer::onCoverBegin(const ZZCOVERSEQS* cover) {
  // Runs for any seat's burial; the rest needs the cards, which come only when the own seat
  // buries.
  for (Role* role : roles_) role->getPlayNode()->removeChildren();
  if (!cover) return;
  dispatchEvent(NTF_HIDE_BOTTOM_CARD);
  deck_->setVisible(true);
  deck_->refreshDeck(cover->handSeqs, cover->bottomSeqs);
  deck_->setBlack(true);

  const BurialLayout& layout = game_.getPokerSet() == card::kTwoDecks ? TWO_ROWS : ONE_ROW;
  deck_->updateSelectTip({.total = RuleDeal::bottomSize(game_.getPokerSet()),
                          .numberColor = {255, 240, 0},
                          .textSize = 32,
                          .numberSize = 32,
                          .scoreLimit = game_.getCoverLimitScore()},
                         onScreen(layout.selectTip));
  roomInfo_->setBurialTipShown(true);
  // The bottom is counted with the hand because the player now chooses among both: 9 trumps in
  // hand and 2 in the bottom show 11.
  const int trumps = game::getMainTotalFromSeqs(cover->handSeqs) + game::getMainTotalFromSeqs(cover->bottomSeqs);
  deck_->showMainNum(trumps, onScreen(layout.trumpCount), {0, 0.5});
}

void TableLayer::onCoverEnd() {
  option_->updateBottom();
  deck_->clearSelectTip();
  roomInfo_->setBurialTipShown(false);
  deck_->setBlack(false);
  deck_->clearMainNum();
}

// Any answer stops the clock, even one without a decision, which leaves the seat's status as it
// was.
void TableLayer::onBottomUpStatus(const BOTTOMUP_STATUS& answer) {
  gameTip_->clearClock();
  Role* role = roleAt(answer.seatId);
  if (role && answer.status != BOTTOMUP_STATUS::Decision::None) role->setBottomUpStatus(answer);
}

void TableLayer::onScoreExceedsLimit() { toast("扣底总分不能超过25分，请重新扣底", 3, 150); }

// Without a marked card the six are shown plain and no tip follows. The pointer is read at once
// and not kept for the tick; `delayShowMainSuit` asks the model for its card instead.
void TableLayer::onShowSixCards(const int* markedCard) {
  clearPlayedCards();
  if (!markedCard) return eightBottom_->showSix(game_.getEight());
  eightBottom_->showSix(game_.getEight(), *markedCard);
  tickOnce(&TableLayer::delayShowMainSuit, this, mode_.mainSuitTipDelay);
}

void TableLayer::delayShowMainSuit() { gameTip_->tipMainSuit(game_.getBasedCardId()); }

void TableLayer::onShowCoveredCards() {
  clearPlayedCards();
  eightBottom_->showCoverSix(game_.getEight());
}

// Without a hand in the notification, the cards are taken from the model.
void TableLayer::onDeckRefresh(const ZZHANDSEQS* hand) { deck_->refreshDeck(hand ? hand->seqs : game_.getMySeqs()); }
