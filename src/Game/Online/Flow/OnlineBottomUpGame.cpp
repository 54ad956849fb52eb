/*
 * Adds a frying round to the classic online hand. updateToken handles the two tokens of that round
 * itself and passes the others to OnlineClassicGame. On a frying turn the player fries or passes,
 * by tap or by time-out, and doBottomUp sends the answer; a seat that buries again goes through
 * the classic burial with its own time-out and message. mainStatus_ holds the standing declaration
 * or fry, which decides the suits that may fry next.
 */
#include "Game/Online/Flow/OnlineBottomUpGame.h"

#include "Core/App.h"
#include "Models/AppModel.h"
#include "Models/GameModel.h"
#include "Models/RemoteModel.h"
#include "Net/Socket/Services/OnlineGameService.h"
#include "Platform/Engine/Base/Log.h"
#include "Records/Events/HandEvents.h"
#include "Records/Seats.h"
#include "Rules/Cards/CardUtil.h"
#include "Rules/Cards/RuleDeal.h"
#include "Rules/Cards/RuleMain.h"

namespace {

constexpr std::size_t BOTTOM_CARDS = RuleDeal::bottomSize(card::kTwoDecks);

}  // namespace

void OnlineBottomUpGame::updateToken(TOKEN_TYPE type, std::uint64_t userId, int seconds) {
  // A turn that moved on without the player's fry, as in trusteeship, must not be answered later.
  if (type != TOKEN_TYPE::BottomUp || !isMine(realSeatOf(userId))) unTick(&OnlineBottomUpGame::onBottomUpTimeout, this);
  // The remaining tokens take the classic path; a lead also refreshes the bottom button.
  if (type != TOKEN_TYPE::BottomUp && type != TOKEN_TYPE::BottomUpCover) {
    OnlineClassicGame::updateToken(type, userId, seconds);
    if (type == TOKEN_TYPE::Lead) dispatchEvent(NTF_UPDATE_BOTTOM_BTN);
    return;
  }
  // Calls the base of the classic game directly, because the classic switch has no case for these
  // two tokens and would just clear the options.
  OnlineGame::updateToken(type, userId, seconds);
  const int seat = realSeatOf(userId);
  if (type == TOKEN_TYPE::BottomUp) {
    // The listener exists only during the own turn, so a tap in another seat's turn finds nobody
    // to answer it.
    isMine(seat) ? addEventListener(EVT_BOTTOMUP, &OnlineBottomUpGame::onBottomUp) : removeEventListener(EVT_BOTTOMUP);
    if (!models().getRemoteModel()->getCenter()) dispatchEvent(NTF_BOTTOM_ANIMATION, {seat, false});
    hand().setCurBottomUpId(seat);
    dispatchEvent(NTF_UPDATE_BOTTOM_BTN);
    return bottomUp();
  }
  revealRest();
  updateDealCards();
  dispatchEvent(NTF_CLEAR_OPTION);
  dispatchEvent(NTF_CLEAR_CLOCK);
  hand().setBottomUpedId(seat);
  // For the own seat only the listener is set up here; the clock and the options come from
  // bottomUpCover.
  if (isMine(seat)) return addEventListener(EVT_BOTTOM_COVER, &OnlineBottomUpGame::onBottomUpCover);
  dispatchEvent(NTF_BOTTOM_ANIMATION, {seat, true});
  initHandDeck();
  dispatchEvent(NTF_OPTIONS, {{PROCESS::BottomUpCover, seconds, viewSeat(seat)}, {OPTION_TYPE::Cover}});
  removeEventListener(EVT_BOTTOM_COVER);
  dispatchEvent(NTF_MAIN_CARDS_COUNT, game::getMainTotalFromSeqs(hand().getHandSeqs(mySeat_).seqs));
}

void OnlineBottomUpGame::bottomUp() {
  const int seat = hand().getCurBottomUpId();
  dispatchEvent(NTF_SHOW_BOTTOM_CARD_STRAIGHT);
  hand().setProcess(PROCESS::BottomUp);
  // A frying turn lasts as long as the room says, whatever the turn itself says.
  const ZZOPTIONS offer{{PROCESS::BottomUp, bottomUpTime_, viewSeat(seat)},
                        {OPTION_TYPE::Main, OPTION_TYPE::NoBottomUp}};
  if (!isMine(seat)) {
    dispatchEvent(NTF_COVER_END);
    dispatchEvent(NTF_OPTIONS, offer);
    return dispatchEvent(NTF_DECK_TOUCH_ENABLE, false);
  }
  unTick(&OnlineBottomUpGame::onBottomUpTimeout, this);
  dispatchEvent(NTF_DECK_TOUCH_ENABLE, false);
  // In trusteeship the player gets neither options nor a clock, and nothing is sent from here.
  if (inTrusteeship()) return;
  dispatchEvent(NTF_OPTIONS, offer);
  if (bottomUpTime_ < 1) {
    engine::log("OnlineBottomUpGame::play >>> time={} please check roominfo", bottomUpTime_);
    // A time below one second counts as already run out, so the turn is passed at once instead of
    // starting a timer.
    return onBottomUpTimeout();
  }
  tick(&OnlineBottomUpGame::onBottomUpTimeout, this, static_cast<float>(bottomUpTime_));
  startTurnClock(bottomUpTime_);
  notifyBottomUpAvailableMainSuits();
}

void OnlineBottomUpGame::notifyBottomUpAvailableMainSuits() {
  const ZZMAINCOUNT counts = RuleBottomUpMain::getMainCount(hand().getDealCards(mySeat_).cardIds, hand().getMainFace());
  // The number of cards shown by the standing declaration is the measure here: the rule weighs it
  // against how many the player holds of each suit.
  availableMainSuits_ =
      RuleBottomUpMain::getAvailableSuits(mainStatus_.suit, static_cast<int>(hand().getMainCardIds().size()), counts);
  dispatchEvent(NTF_MAIN_SUIT, {ViewSeat::Self, viewSeat(mainStatus_.seatId), MAIN_BOTTOM_UP, availableMainSuits_});
}

void OnlineBottomUpGame::onBottomUp(const ZZMAINSTATUS& choice) {
  // The choice carries a view slot, not a real seat, so it is compared with the slot of the own
  // view.
  if (choice.seatId != slotOf(ViewSeat::Self)) return;
  // No suit means a pass, which goes to the server as an empty list of cards.
  if (choice.suit == SUIT_NONE) {
    unTick(&OnlineBottomUpGame::onBottomUpTimeout, this);
    hand().setMyOption(ZZMYOPTION::FryPass, 0, {});
    return doBottomUp({});
  }
  const ZZMAINCOUNT counts = RuleBottomUpMain::getMainCount(hand().getDealCards(mySeat_).cardIds, hand().getMainFace());
  const auto held = counts.find(choice.suit);
  // A suit without a pair fries nothing, and the turn keeps its time limit.
  if (held == counts.end() || held->second < 2) return;
  unTick(&OnlineBottomUpGame::onBottomUpTimeout, this);
  // Each joker counts as a suit with a face of its own; the other suits fry with the card of the
  // level face.
  const CARD_FACE face = choice.suit == SUIT_SMALL_JOKER ? FACE_SMALL_JOKER
                         : choice.suit == SUIT_BIG_JOKER ? FACE_BIG_JOKER
                                                         : hand().getMainFace();
  // All copies held are shown. With two held, this makes a list of two equal ids.
  const CardIds cards(held->second, card::makeId(choice.suit, face));
  hand().setMyOption(ZZMYOPTION::Fry, 0, book_.seqs(cards));
  doBottomUp(cards);
}

// Sends a fry, or a pass when the list is empty.
void OnlineBottomUpGame::doBottomUp(const CardIds& cards) {
  // One fry or pass a turn: a second tap must not reach the server after the turn has moved on.
  removeEventListener(EVT_BOTTOMUP);
  app->gameService->SendButtomUp(cards);
}

void OnlineBottomUpGame::onBottomUpTimeout(float) {
  unTick(&OnlineBottomUpGame::onBottomUpTimeout, this);
  // When the turn ran out while the game was away, no late pass is sent.
  if (turnRanOutAway()) return;
  // The 1 marks an option taken by the clock; those chosen by the player are stored with 0.
  hand().setMyOption(ZZMYOPTION::FryPass, 1, {});
  doBottomUp({});
}

void OnlineBottomUpGame::updateBottomUpMainStatus(const ZZMAINSTATUS& fry, int multiple) {
  engine::log("OnlineBottomUpGame::updateBottomUpMainStatus >>> suit={}, status={}, seat={}, multiple={}", fry.suit,
              static_cast<int>(fry.status), fry.seatId, multiple);
  ZZMAINSTATUS shown = fry;
  // Two numberings are in play: the book and the hand keep the real seat of the fry, while the
  // copy for the view and the list of multiples carry the slot.
  shown.seatId = slotOf(viewSeat(fry.seatId));
  if (shown.seatId == NO_SEAT) shown.status = MAIN_NONE;
  if (fry.suit != SUIT_NONE) {
    book_.declare(fry, multiple);
    hand().setBottomUpedId(fry.seatId);
    dispatchEvent(NTF_MAIN_STATUS, shown);
    updateDealCards();
  }
  // An update without cards is a pass. It still sets the multiple, but mainStatus_ keeps the last
  // real fry.
  const bool fried = !fry.cardIds.empty();
  if (fried) hand().addMultipleInfo(shown, multiple);
  dispatchEvent(NTF_SHOW_BOTTOM_STATUS,
                {fried ? BOTTOMUP_STATUS::Decision::Fried : BOTTOMUP_STATUS::Decision::Passed, viewSeat(fry.seatId)});
  hand().setMultipleMain(multiple);
  if (!fried) return;
  // The next call of notifyBottomUpAvailableMainSuits measures the player's cards against this
  // fry.
  mainStatus_ = fry;
  dispatchEvent(NTF_MULTIPLE_MAIN, hand().getMultipleMain());
}

void OnlineBottomUpGame::bottomUpCover(int seconds) {
  // The cast is needed because offerBurial takes a member of the classic class. It holds because
  // the call is made on this very object, which is an OnlineBottomUpGame.
  offerBurial(PROCESS::BottomUpCover, seconds,
              static_cast<void (OnlineClassicGame::*)(float)>(&OnlineBottomUpGame::onBottomUpCoverTimeout));
}

void OnlineBottomUpGame::onBottomUpCover(const ZZHANDSEQS& chosen) {
  // A wrong number of cards is refused before the timer is removed, so the clock keeps running for
  // another try.
  if (chosen.seqs.size() != BOTTOM_CARDS) return notifyInvalid(PROCESS::Cover, {OPTION_TYPE::Cover});
  unTick(&OnlineBottomUpGame::onBottomUpCoverTimeout, this);
  hand().setMyOption(ZZMYOPTION::FryBury, 0, chosen.seqs);
  doBottomUpCover(chosen.seqs);
}

void OnlineBottomUpGame::onBottomUpCoverTimeout(float) {
  unTick(&OnlineBottomUpGame::onBottomUpCoverTimeout, this);
  // The server's word is awaited in trusteeship or after an absence; otherwise the cards already
  // picked are completed to a full burial.
  if (inTrusteeship() || turnRanOutAway()) return;
  const Seqs burial = autoBurial();
  hand().setMyOption(ZZMYOPTION::FryBury, 1, burial);
  doBottomUpCover(burial);
}

void OnlineBottomUpGame::doBottomUpCover(const Seqs& chosen) { bury(chosen, &OnlineGameService::SendBottonUpCover); }

void OnlineBottomUpGame::coverEnd(int seat, const CardIds& cards) {
  dispatchEvent(NTF_SHOW_BOTTOM_CARD);
  OnlineClassicGame::coverEnd(seat, cards);
  // The classic coverEnd removes only its own burial timer, so the one of the frying round has to
  // go here.
  unTick(&OnlineBottomUpGame::onBottomUpCoverTimeout, this);
}

void OnlineBottomUpGame::play(int seconds) {
  OnlineClassicGame::play(seconds);
  // bottomUp turned the touch off for each frying turn, the player's own included, so it is given
  // back when a lead begins.
  dispatchEvent(NTF_DECK_TOUCH_ENABLE, true);
}
