/*
 * Runs an online hand from the server's messages: deal, declaration, burial, the exchange of five
 * cards, leads, follows and the result. updateToken opens each turn by setting listeners and
 * process; the player's events or a time-out then end it by sending a choice. The server's replies
 * record what really happened, correct what was previewed and stop the turn's timers. Model and
 * book work with real seats, events mostly with slots seen from the player's chair. start must
 * come first, since it resets listeners, timers and the own seat.
 */
#include "Game/Online/Flow/OnlineClassicGame.h"

#include "Core/App.h"
#include "Core/View/WindowUtil.h"
#include "Models/AppModel.h"
#include "Models/Config/GameConfig.h"
#include "Models/GameModel.h"
#include "Models/RemoteModel.h"
#include "Models/Replay/GameVideoModel.h"
#include "Models/TableModel.h"
#include "Models/UserModel.h"
#include "Net/Socket/OnlineModel.h"
#include "Net/Socket/Services/OnlineGameService.h"
#include "Platform/Engine/Base/Log.h"
#include "Records/Events/HandEvents.h"
#include "Records/Seats.h"
#include "Records/WireRanges.h"
#include "Rules/Cards/CardUtil.h"
#include "Rules/Cards/RuleAuto.h"
#include "Rules/Cards/RuleCardSet.h"
#include "Rules/Cards/RuleDeal.h"
#include "Rules/Cards/RuleDeck.h"
#include "Rules/Cards/RuleFollow.h"
#include "Rules/Cards/RuleMain.h"
#include "Rules/Cards/RulePlay.h"

using namespace game::CardUtil;

namespace {

// Used when dealing time and card count yield no positive interval.
constexpr float DEAL_INTERVAL = 0.2f;
constexpr std::size_t BOTTOM_CARDS = RuleDeal::bottomSize(card::kTwoDecks);
/// How far right the river cards of the right seat start and end, in design units.
constexpr float RIGHT_RIVER_SHIFT = 133;

CardIds idsOf(const Seqs& seqs) { return getCardIdsFromSeqs(seqs); }

/// How a valid follow stands against the best play of the trick: of another pattern it only goes along.
PLAY_TYPE followRelation(const GameModel& game, const ZZCARDSET& best, const ZZCARDSET& judged) {
  // Only sets of the same pattern can be compared; a valid follow of another pattern never takes
  // the trick.
  return judged.pattern == best.pattern ? RulePlay::getPlayType(best, game.getMaxPlayType(), judged, game.getMainSuit())
                                        : PLAY_ATTACH;
}

/// `count` copies of the card that a declaration in `suit` shows.
CardIds declarationCards(const GameModel& game, CARD_SUIT suit, int count) {
  // Jokers are suits with their own face; any other suit is declared with the level card.
  const CARD_FACE face = suit == SUIT_SMALL_JOKER ? FACE_SMALL_JOKER
                         : suit == SUIT_BIG_JOKER ? FACE_BIG_JOKER
                                                  : game.getMainFace();
  // A negative count would turn into a huge unsigned size, so it is cut off at zero.
  return CardIds(std::max(count, 0), card::makeId(suit, face));
}

}  // namespace

OnlineClassicGame::OnlineClassicGame() {
  // Before the first hand starts, being ready and leaving are the only two choices listened for
  // here.
  addEventListener(EVT_READY, &OnlineClassicGame::onReady);
  addEventListener(EVT_LEAVE, &OnlineClassicGame::onLeave);
}

void OnlineClassicGame::connect(bool ok, int result) {
  engine::log("OnlineClassicGame::connect");
  OnlineGame::connect(ok, result);
}

void OnlineClassicGame::connectPrivy(bool ok, int result) {
  engine::log("OnlineClassicGame::connectPrivy");
  OnlineGame::connectPrivy(ok, result);
}

void OnlineClassicGame::start() {
  models().getOnlineModel()->setGameAutoReady(false);
  users().setIsResult(false);
  models().getRemoteModel()->emptyResultInfo();
  unTickAll();
  // This drops the listeners of the constructor as well, which is why ready and leave are added
  // again below.
  removeAllEventListeners();
  dispatchEvent(NTF_GAME_START);
  models().getGameVideoModel()->setOtherVideo(false);
  addEventListener(EVT_ESCAPE, &OnlineClassicGame::doEscape);
  addEventListener(EVT_TRUSTEESHIP_CANCEL, [this] { doTrusteeship(TRUSTEESHIP::Leave); });
  addEventListener(EVT_TRUSTEESHIP, [this] { doTrusteeship(TRUSTEESHIP::Enter); });
  addEventListener(EVT_READY, &OnlineClassicGame::onReady);
  addEventListener(EVT_LEAVE, &OnlineClassicGame::onLeave);

  clear();
  mySeat_ = table().getMyRealSeat();
  readRoomTimes();
  hand().setAutoMain(false);
  ZZFACES faces = hand().getFaces();
  // On an odd seat the two teams trade places, so the player's own team comes first. Only the
  // local copy is swapped; the model keeps the real order.
  if (mySeat_ % 2 == 1) std::swap(faces.faceTeamA, faces.faceTeamB);
  dispatchEvent(NTF_FACES, faces);
  // Without a banker from earlier, nothing is announced until beginBurying names one.
  if (const ViewSeat banker = viewSeat(hand().getBankerCurr()); isSeat(banker)) dispatchEvent(NTF_BANKER, banker);
  // The level is known but no suit yet, so cards can be mapped to seqs during the deal.
  book_.update(SUIT_NONE, hand().getMainFace());
}

// The deal

void OnlineClassicGame::deal() {
  dispatchEvent(NTF_CLEAR_CLOCK);
  // A timer left from an earlier deal or declaration would otherwise deal cards or end the
  // declaring in this one.
  unTick(&OnlineClassicGame::updateDeal, this);
  unTick(&OnlineClassicGame::mainEnd, this);
  hand().setProcess(PROCESS::Deal);
  dispatchEvent(NTF_OPTIONS, options(PROCESS::Deal, dealTime_, ViewSeat::Self, {OPTION_TYPE::Main}));
  dealIndex_ = 0;
  dealCount_ = static_cast<int>(dealCards_.size());
  dispatchEvent(NTF_DEAL_BEGIN);
  // Spreads the cards evenly over the dealing time: 25 cards in 10 seconds come 0.4 seconds apart.
  // The test for zero avoids a division by zero.
  const float interval = dealCount_ == 0 ? 0 : static_cast<float>(dealTime_) / static_cast<float>(dealCount_);
  tick(&OnlineClassicGame::updateDeal, this, interval > 0 ? interval : DEAL_INTERVAL);
}

void OnlineClassicGame::updateDeal(float) {
  if (dealIndex_ < dealCount_) {
    const int cardId = dealCards_[dealIndex_];
    // The card enters the hand before updateDealByCard, because the suits that can be declared are
    // counted from the hand.
    hand().addCardId(mySeat_, cardId);
    ++dealIndex_;
    updateDealByCard(cardId);
    dispatchEvent(NTF_DEAL_MYCARD, card::isJoker(cardId) || card::face(cardId) == hand().getMainFace());
    // The last card runs on into the end of the deal within the same tick. With no cards at all,
    // the first tick comes straight here.
    if (dealIndex_ < dealCount_) return;
  }
  unTick(&OnlineClassicGame::updateDeal, this);
  dispatchEvent(NTF_DEAL_END);
  // Time for declaring is given only if no suit was settled during the deal.
  if (hand().getMainSuit() == SUIT_NONE) updateGrabMain(grabTime_);
}

void OnlineClassicGame::updateDealByCard(int cardId) {
  updateDealCards();
  notifyAvailableMainSuits();
  // Comes after the suits have been refreshed, since doAutoMain looks the suit up in that list.
  if (hand().getAutoMain()) doAutoMain(cardId);
}

// Declaring

void OnlineClassicGame::aboutMain() {
  hand().setProcess(PROCESS::Main);
  dispatchEvent(NTF_MAIN_BEGIN);
}

void OnlineClassicGame::updateGrabMain(int seconds) {
  unTick(&OnlineClassicGame::mainEnd, this);
  // Asked after the old timer is gone, so a player who is not shown the declaration keeps no timer
  // running for it.
  if (hand().getNotShowMain()) return;
  dispatchEvent(NTF_OPTIONS, options(PROCESS::Main, seconds, ViewSeat::Self, {OPTION_TYPE::Main}));
  // No time left: declaring ends at once.
  if (seconds < 1) return mainEnd();
  tick(&OnlineClassicGame::mainEnd, this, static_cast<float>(seconds));
}

void OnlineClassicGame::onGrabMain(const ZZMAINSTATUS& declaration) {
  if (declaration.seatId != slotOf(ViewSeat::Self)) return;
  const ZZMAINCOUNT counts = hand().getMainCount(mySeat_);
  const auto held = counts.find(declaration.suit);
  if (held == counts.end()) return;
  // All copies held are declared: one level card goes alone, two go as a pair.
  doMain(declarationCards(hand(), declaration.suit, held->second));
}

void OnlineClassicGame::doMain(const CardIds& cards) {
  if (cards.empty()) return;
  const CARD_SUIT suit = card::suit(cards.front());
  // The result is judged against the standing declaration before the server has answered, so the
  // suits on offer change at once. The status affects only this local list; the cards are sent
  // either way.
  const MAIN_STATUS status = RuleMain::grabMain(mainStatus_.status, mainStatus_.suit, mainStatus_.seatId,
                                                hand().getMainCount(mySeat_), mySeat_, suit);
  if (status != MAIN_NONE) refreshAvailableMainSuits({suit, status, mySeat_, cards});
  hand().setMyOption(ZZMYOPTION::Declare, 0, book_.seqs(cards));
  app->gameService->SendShowMain(cards);
}

void OnlineClassicGame::doAutoMain(int cardId) {
  // Only jokers and level cards can declare.
  if (!card::isJoker(cardId) && card::face(cardId) != hand().getMainFace()) return;
  const CARD_SUIT suit = card::suit(cardId);
  const ZZMAINCOUNT counts = hand().getMainCount(mySeat_);
  const auto held = counts.find(suit);
  // A single level card is enough, but a joker needs a pair: with one big joker held nothing
  // happens, with the second both are declared.
  if (held == counts.end() || (card::isJoker(cardId) && held->second < 2)) return;
  if (std::ranges::find(availableMainSuits_, suit) == availableMainSuits_.end())
    return engine::log("OnlineClassicGame::doAutoMain >>> nCardId={}, suit={}, 该花色不允许叫主", cardId, suit);
  doMain(CardIds(held->second, cardId));
}

// Closes the declaring after the player has declined. Unlike mainEnd it neither announces the end
// nor calls doMainEnd.
void OnlineClassicGame::onNotGrabMainFinish() {
  hand().updateValidMainSuits({});
  unTick(&OnlineClassicGame::mainEnd, this);
  dispatchEvent(NTF_CLEAR_CLOCK);
  stopDeclaring();
  removeEventListener(NTF_NOT_GRAB_FINISH);
}

// Shared by the two ways out of declaring; after it, taps on a suit or on the refusal are no
// longer heard.
void OnlineClassicGame::stopDeclaring() {
  removeEventListener(EVT_GRAB_MAIN);
  removeEventListener(EVT_NOT_GRAB_MAIN);
}

// The end of declaring by the clock, or straight away when no time was given.
void OnlineClassicGame::mainEnd(float) {
  hand().updateValidMainSuits({});
  unTick(&OnlineClassicGame::mainEnd, this);
  dispatchEvent(NTF_MAIN_END);
  dispatchEvent(NTF_CLEAR_CLOCK);
  stopDeclaring();
  doMainEnd();
}

void OnlineClassicGame::refreshAvailableMainSuits(const ZZMAINSTATUS& declaration) {
  // Within the range from MAIN_PAIR to MAIN_OVERTURNED the newer declaration replaces the older
  // whatever their order; outside it, one of lower status leaves the standing one in place.
  const bool bothPairs = declaration.status >= MAIN_PAIR && declaration.status <= MAIN_OVERTURNED &&
                         mainStatus_.status >= MAIN_PAIR && mainStatus_.status <= MAIN_OVERTURNED;
  if (declaration.status >= mainStatus_.status || bothPairs) mainStatus_ = declaration;
  notifyAvailableMainSuits();
}

void OnlineClassicGame::notifyAvailableMainSuits() {
  // Worked out even when nothing is to be shown, because doAutoMain reads the list too.
  availableMainSuits_ = RuleMain::getAvailableSuits(mainStatus_.suit, mainStatus_.status, mainStatus_.seatId,
                                                    hand().getMainCount(mySeat_), mySeat_);
  if (hand().getNotShowMain()) return;
  dispatchEvent(NTF_MAIN_SUIT, {ViewSeat::Self, viewSeat(mainStatus_.seatId), mainStatus_.status, availableMainSuits_});
}

void OnlineClassicGame::showDeclaration(const ZZMAINSTATUS& declaration, int multiple) {
  ZZMAINSTATUS shown = declaration;
  // The book gets the declaration with its real seat, the view a copy with the slot. If the seat
  // has no place in the view, the copy loses its status as well.
  shown.seatId = slotOf(viewSeat(declaration.seatId));
  if (shown.seatId == NO_SEAT) shown.status = MAIN_NONE;
  if (declaration.suit != SUIT_NONE) {
    book_.declare(declaration, multiple);
    dispatchEvent(NTF_MAIN_STATUS, shown);
  }
  // Recorded without a suit too, so the list of multiples has an entry for each update.
  hand().addMultipleInfo(shown, multiple);
}

void OnlineClassicGame::updateMainStatus(const ZZMAINSTATUS& declaration, int multiple) {
  hand().setMultipleMain(multiple);
  dispatchEvent(NTF_MULTIPLE_MAIN, hand().getMultipleMain());
  if (declaration.suit != SUIT_NONE) {
    showDeclaration(declaration, multiple);
    refreshAvailableMainSuits(declaration);
    // The hand is redrawn last, when the book and mainStatus_ already hold the new trumps.
    return updateDealCards();
  }
  showDeclaration(declaration, multiple);
}

// Turns

void OnlineClassicGame::updateToken(TOKEN_TYPE type, std::uint64_t userId, int seconds) {
  const int seat = realSeatOf(userId);
  // A burial or a play is a seat's turn: one that names nobody at the table is a spoilt message, and the hand stays as
  // it was, with its banker, until the server names a seat.
  const bool seats = type == TOKEN_TYPE::Cover || type == TOKEN_TYPE::Lead || type == TOKEN_TYPE::Follow;
  if (seats && !isSeat(seat)) {
    engine::log("OnlineClassicGame::updateToken >>> type={} names user {}, who is not at the table", int(type), userId);
    return;
  }
  OnlineGame::updateToken(type, userId, seconds);
  switch (tokenGlobal_) {
    case TOKEN_TYPE::Deal:
    case TOKEN_TYPE::Main:
      addEventListener(EVT_GRAB_MAIN, &OnlineClassicGame::onGrabMain);
      // During the deal a suit may already be declared, but declining becomes possible only in the
      // declaring turn itself.
      if (tokenGlobal_ == TOKEN_TYPE::Deal) return;
      // Declining is sent as a declaration without cards.
      addEventListener(EVT_NOT_GRAB_MAIN, [] { app->gameService->SendShowMain({}); });
      addEventListener(NTF_NOT_GRAB_FINISH, &OnlineClassicGame::onNotGrabMainFinish);
      return aboutMain();
    case TOKEN_TYPE::Cover:
      return beginBurying(seat, seconds);
    case TOKEN_TYPE::Lead:
      dispatchEvent(NTF_MAIN_5_INDICATOR_CLEAR);
      // Leading is possible only while this listener stands; another seat's lead takes it away.
      isMine(seat) ? addEventListener(EVT_PLAY, &OnlineClassicGame::onPlay) : removeEventListener(EVT_PLAY);
      hand().updateFirst();
      dispatchEvent(NTF_CLEAR_OPTION);
      dispatchEvent(NTF_CLEAR_CLOCK);
      // The seats are stored before play is called, since play reads the current seat to choose
      // between offering a turn and merely showing one.
      hand().setSeatFst(seat);
      hand().setSeatCur(seat);
      return play(seconds);
    case TOKEN_TYPE::Follow:
      isMine(seat) ? addEventListener(EVT_FOLLOW, &OnlineClassicGame::onFollow) : removeEventListener(EVT_FOLLOW);
      dispatchEvent(NTF_CLEAR_OPTION);
      dispatchEvent(NTF_CLEAR_CLOCK);
      hand().setSeatCur(seat);
      // Once the seat after the leader is to follow, the lead itself is over. The cue is kept for
      // leads by the others.
      if (!isMine(hand().getSeatFst()) && seat == nextSeat(hand().getSeatFst())) dispatchEvent(EVT_CUE_PLAY_OVER);
      if (isMine(seat)) dispatchEvent(EVT_CUE_MYFOLLOW);
      return follow(seconds);
    case TOKEN_TYPE::River:
    case TOKEN_TYPE::RiverBack:
    case TOKEN_TYPE::RiverEnd:
      return riverTurn(tokenGlobal_, seat, seconds);
    default:
      return dispatchEvent(NTF_CLEAR_OPTION);
  }
}

void OnlineClassicGame::play(int seconds) {
  hand().setProcess(PROCESS::Lead);
  // With one card left there is nothing to choose, so doLastPlay leads it.
  offerTurn("play",
            {{PROCESS::Lead, seconds, viewSeat(hand().getSeatCur())}, {OPTION_TYPE::LeadHint, OPTION_TYPE::Lead}},
            hand().getHandDeck(mySeat_).count == 1, &OnlineClassicGame::onPlayTimeout, &OnlineClassicGame::doLastPlay);
}

void OnlineClassicGame::follow(int seconds) {
  hand().setProcess(PROCESS::Follow);
  // Replaces the server's time when the model says that only one follow is possible.
  if (hand().getOnlyFollow()) seconds = 3;
  // The hand goes out by itself when it is as large as the leading set: with a pair led and two
  // cards left, both must follow.
  offerTurn("follow",
            {{PROCESS::Follow, seconds, viewSeat(hand().getSeatCur())}, {OPTION_TYPE::FollowHint, OPTION_TYPE::Follow}},
            hand().getHandDeck(mySeat_).count == hand().getSetMax().count, &OnlineClassicGame::onFollowTimeout,
            &OnlineClassicGame::doLastFollow);
}

// The common part of leading and following. For another seat it just shows the offer. For the own
// seat it starts the clock and one timer, either `timeout` or, for the last cards, `last`.
void OnlineClassicGame::offerTurn(const char* name, ZZOPTIONS offer, bool lastCards,
                                  void (OnlineClassicGame::*timeout)(float), void (OnlineClassicGame::*last)(float)) {
  if (isMine(hand().getSeatCur())) {
    const int seconds = offer.process.seconds;
    startTurnClock(seconds);
    unTick(timeout, this);
    // The options are emptied, but the timer still runs, so the turn ends in `timeout` as it would
    // for a player who does nothing.
    if (inTrusteeship()) {
      offer.options.clear();
      tick(timeout, this, static_cast<float>(seconds));
    } else if (lastCards) {
      offer.options.clear();
      dispatchEvent(NTF_OPTIONS, offer);
      // A pause of one second lets the trick be seen before the last cards leave. Returning here
      // keeps the offer from being shown twice.
      return tick(last, this, 1.0f);
    } else if (seconds < 1) {
      engine::log("OnlineClassicGame::{} >>> time={} please check roominfo", name, seconds);
      dispatchEvent(NTF_OPTIONS, offer);
      // Too little time to start a timer: the turn is offered and ends at once.
      return (this->*timeout)(0);
    } else {
      tick(timeout, this, static_cast<float>(seconds));
    }
  }
  dispatchEvent(NTF_OPTIONS, offer);
}

void OnlineClassicGame::onPlay(const ZZHANDSEQS& selected) {
  const ZZCARDSET set = RuleCardSet::getCardSet(selected.seqs, hand().getMainSuit());
  // A negative pattern means that the cards form no set that can be led.
  if (selected.seqs.empty() || set.pattern < 0)
    return notifyInvalid(PROCESS::Lead, {OPTION_TYPE::LeadHint, OPTION_TYPE::Lead});
  // The time-out stays until the cards go, so that a refused choice still ends in time.
  unTick(&OnlineClassicGame::onPlayTimeout, this);
  // The cards are shown before the server answers; updatePlayed then replaces this preview with
  // the recorded play.
  dispatchEvent(NTF_PLAY_PREVIEW, {PLAY_BIGGER, set.pattern, 0, selected.seqs, true});
  hand().setMyOption(ZZMYOPTION::Lead, 0, selected.seqs);
  doPlay(selected.seqs);
}

void OnlineClassicGame::onFollow(const ZZHANDSEQS& selected) {
  if (selected.seqs.empty()) return notifyInvalid(PROCESS::Follow, {OPTION_TYPE::FollowHint, OPTION_TYPE::Follow});
  const ZZCARDSET best = hand().getSetMax();
  // Judged against the whole hand as well as the best set, because what must be followed depends
  // on what the player still holds.
  const ZZCARDSET judged =
      RuleFollow::getFollowResult(best, hand().getMainSuit(), hand().getHandDeck(mySeat_), selected.seqs);
  if (judged.pattern < 0) return notifyInvalid(PROCESS::Follow, {OPTION_TYPE::FollowHint, OPTION_TYPE::Follow});
  // Comes after both refusals, so an invalid choice leaves the time-out running.
  unTick(&OnlineClassicGame::onFollowTimeout, this);
  dispatchEvent(NTF_FOLLOW_PREVIEW, {followRelation(hand(), best, judged), judged.pattern, 0, selected.seqs, false});
  hand().setMyOption(ZZMYOPTION::Follow, 0, selected.seqs);
  doFollow(selected.seqs);
}

void OnlineClassicGame::doPlay(const Seqs& seqs) {
  dispatchEvent(NTF_CLEAR_OPTION);
  dispatchEvent(NTF_CLEAR_CLOCK);
  dispatchEvent(NTF_TIP_GAME_RULE_CLEAR);
  refreshDeck(hand().getMySeqs(), seqs);
  // Seqs carry the ranking under the present trumps, so the server gets plain card ids instead.
  app->gameService->SendPlayCards(idsOf(seqs));
}

void OnlineClassicGame::doFollow(const Seqs& seqs) {
  dispatchEvent(NTF_CLEAR_OPTION);
  dispatchEvent(NTF_CLEAR_CLOCK);
  dispatchEvent(NTF_TIP_GAME_RULE_CLEAR);
  refreshDeck(hand().getMySeqs(), seqs);
  app->gameService->SendFollowCards(idsOf(seqs));
}

void OnlineClassicGame::doLastPlay(float) {
  // A tick repeats until it is removed, as updateDeal relies on, so a step meant to run once takes
  // itself off first.
  unTick(&OnlineClassicGame::doLastPlay, this);
  const Seqs cards = hand().getMySeqs();
  const ZZCARDSET set = RuleCardSet::getCardSet(cards, hand().getMainSuit());
  dispatchEvent(NTF_PLAY_PREVIEW, {PLAY_BIGGER, set.pattern, 0, cards, true});
  hand().setMyOption(ZZMYOPTION::LastLead, 1, cards);
  doPlay(cards);
}

void OnlineClassicGame::doLastFollow(float) {
  unTick(&OnlineClassicGame::doLastFollow, this);
  const Seqs cards = hand().getMySeqs();
  const ZZCARDSET best = hand().getSetMax();
  const ZZCARDSET judged = RuleFollow::getFollowResult(best, hand().getMainSuit(), hand().getHandDeck(mySeat_), cards);
  // A preview needs a valid pattern; without one the cards still go to the server, just
  // unannounced.
  if (judged.pattern >= 0)
    dispatchEvent(NTF_FOLLOW_PREVIEW, {followRelation(hand(), best, judged), judged.pattern, 0, cards, false});
  // The server judges the last cards, which are all that is left.
  hand().setMyOption(ZZMYOPTION::LastFollow, 1, cards);
  doFollow(cards);
}

void OnlineClassicGame::onPlayTimeout(float) {
  unTick(&OnlineClassicGame::onPlayTimeout, this);
  const ZZTOKEN token = hand().getCurrentToken();
  // Only a token that still names the player's own lead is cleared; if the turn has already moved
  // on, the newer token stays.
  if (token.tokenType == TOKEN_TYPE::Lead && isMine(token.seatId))
    hand().setCurrentToken({TOKEN_TYPE::None, token.seatId});
  dispatchEvent(NTF_CLEAR_OPTION);
  dispatchEvent(NTF_TIP_GAME_RULE_CLEAR);
  doTrusteeship(TRUSTEESHIP::Enter);
}

void OnlineClassicGame::onFollowTimeout(float) {
  unTick(&OnlineClassicGame::onFollowTimeout, this);
  const ZZTOKEN token = hand().getCurrentToken();
  if (token.tokenType == TOKEN_TYPE::Follow && isMine(token.seatId))
    hand().setCurrentToken({TOKEN_TYPE::None, token.seatId});
  dispatchEvent(NTF_CLEAR_OPTION);
  dispatchEvent(NTF_TIP_GAME_RULE_CLEAR);
  dispatchEvent(NTF_CLEAR_ALL_TIP);
  // With one possible follow, running out of time is no reason for trusteeship: the Follow option
  // is triggered as if it had been chosen.
  if (hand().getOnlyFollow() && !turnRanOutAway()) return dispatchEvent(VIEW_OPTION, OPTION_TYPE::Follow);
  // Holds a reference to this game in case the cue's listeners let go of it, as doTrusteeship
  // still has to run on it.
  const RefPtr<OnlineGame> keep = this;
  if (!turnRanOutAway()) dispatchEvent(EVT_CUE_OVERTIME);
  doTrusteeship(TRUSTEESHIP::Enter);
}

void OnlineClassicGame::updatePlayed(const CardIds& valid, const CardIds& invalid, int seat) {
  // The base class goes first, since the play of the leader is read back from the model below.
  OnlineGame::updatePlayed(valid, invalid, seat);
  // The turn is over, however the cards went: nothing may act for it later.
  if (isMine(seat)) {
    unTick(&OnlineClassicGame::onPlayTimeout, this);
    unTick(&OnlineClassicGame::doLastPlay, this);
  }
  const int leader = hand().getSeatFst();
  if (invalid.empty()) {
    ZZPLAYSEQS play = hand().getCurrPlaySeqs(leader);
    play.seatId = slotOf(viewSeat(leader));
    // The player's own lead already lies on the table as a preview, so it is replaced. In
    // trusteeship no preview was made, and the play appears like anyone else's.
    dispatchEvent(!isMine(leader) || inTrusteeship() ? NTF_PLAY : NTF_PLAY_REPLACE, play);
    return dispatchEvent(NTF_LACK_SUIT_PLAY, play);
  }
  // A refused throw is first shown whole, the accepted cards together with the refused ones; after
  // one second playEnd puts the recorded play in its place.
  Seqs attempt = book_.seqs(valid);
  append(attempt, book_.seqs(invalid));
  const ZZPLAYSEQS thrown{PLAY_INVALID, PATTERN_THROW, slotOf(viewSeat(seat)), attempt, false};
  if (isMine(seat)) {
    dispatchEvent(NTF_PLAY_REPLACE, thrown);
    dispatchEvent(NTF_THROW_CARDS, {ViewSeat::Self, false});
  } else {
    dispatchEvent(NTF_PLAY, thrown);
  }
  tick(&OnlineClassicGame::playEnd, this, 1.0f);
}

void OnlineClassicGame::playEnd(float) {
  unTick(&OnlineClassicGame::playEnd, this);
  const int leader = hand().getSeatFst();
  ZZPLAYSEQS play = hand().getCurrPlaySeqs(leader);
  // The recorded play names a real seat; the view needs the slot.
  play.seatId = slotOf(viewSeat(leader));
  dispatchEvent(NTF_PLAY_REPLACE, play);
}

void OnlineClassicGame::updateFollowed(int seat, PLAY_TYPE playType, const CardIds& cards) {
  OnlineGame::updateFollowed(seat, playType, cards);
  // Once the own follow is confirmed, neither the time-out nor the automatic last follow may fire
  // again.
  if (isMine(seat)) {
    unTick(&OnlineClassicGame::onFollowTimeout, this);
    unTick(&OnlineClassicGame::doLastFollow, this);
  }
}

void OnlineClassicGame::digOut() {
  OnlineGame::digOut();
  hand().setProcess(PROCESS::DigOut);
  dispatchEvent(NTF_CLEAR_OPTION);
  dispatchEvent(NTF_DIGOUT, hand().getMultipleDigOut());
  // The multiple is announced first, and the score moves half a second later.
  tick(&OnlineClassicGame::onDigoutUpdateScoreChange, this, 0.5f);
}

void OnlineClassicGame::onDigoutUpdateScoreChange(float) {
  // Removed at once, so the bottom points are announced a single time.
  unTick(&OnlineClassicGame::onDigoutUpdateScoreChange, this);
  const GameModel& game = hand();
  const int bottom = card::points(game.getEight());
  // Bottom points are neither trick nor penalty points: only the total moves.
  updateScoreChange(SCORE_TYPE(2), bottom,
                    wire::scoreWithBottom(std::int64_t{game.getScoreGrabbed()} + game.getScoreThrow(), bottom,
                                          game.getMultipleDigOut()),
                    {});
}

void OnlineClassicGame::result() {
  ZZGAMERESULT result = hand().getGameResult();
  // The items are keyed by seat, so the map is emptied and built again under slots instead of
  // being changed in place.
  ZZGAMERESULT shown = result;
  shown.items.clear();
  for (auto [seat, item] : result.items) {
    item.seatId = slotOf(viewSeat(seat));
    shown.items.emplace(item.seatId, item);
  }
  shown.bankerSeat = slotOf(viewSeat(result.bankerSeat));
  shown.nextBankerSeat = slotOf(viewSeat(result.nextBankerSeat));
  // From here on the model's result holds slots. Translating it a second time would take those
  // slots for real seats.
  hand().setGameResult(shown);
  OnlineGame::result();
  hand().setProcess(PROCESS::Result);
  dispatchEvent(NTF_OPTIONS, {{PROCESS::Result, resultTime_, ViewSeat::Self}, {}});
  users().setIsResult(true);
  hand().setShowShuiInfoBg(false);
  dispatchEvent(NTF_GAME_RESULT);
}

void OnlineClassicGame::abandon() {
  OnlineGame::abandon();
  hand().setProcess(PROCESS::Abandon);
  // Clears the hand but comes before the options, which still show the time left after an
  // abandoned hand.
  hand().clearForAbandon();
  dispatchEvent(NTF_OPTIONS, {{PROCESS::Abandon, abandonTime_, ViewSeat::Self}, {}});
}

// Burying

void OnlineClassicGame::beginBurying(int seat, int seconds) {
  // A burial may be announced while cards are still being dealt or declaring is open; without this
  // a late tick would go on with either of them.
  unTick(&OnlineClassicGame::updateDeal, this);
  unTick(&OnlineClassicGame::mainEnd, this);
  revealRest();
  updateDealCards();
  dispatchEvent(NTF_CLEAR_OPTION);
  dispatchEvent(NTF_CLEAR_CLOCK);
  // Must be read before the next line sets the banker, or there would seem to have been one
  // already and the first banker would never be announced.
  const bool hadBanker = isSeat(hand().getBankerCurr());
  hand().setBankerCurr(seat);
  hand().setBankTeam(teamOf(seat));
  hand().setProcess(PROCESS::Cover);
  if (!hadBanker) dispatchEvent(NTF_BANKER, viewSeat(seat));
  // The own seat needs just the listener at this point; cover brings the clock and the options.
  // For other seats the waiting offer is shown and the listener removed.
  if (isMine(seat)) return addEventListener(EVT_COVER, &OnlineClassicGame::onCover);
  initHandDeck();
  dispatchEvent(NTF_OPTIONS, {{PROCESS::Cover, seconds, viewSeat(seat)}, {OPTION_TYPE::Cover}});
  removeEventListener(EVT_COVER);
  dispatchEvent(NTF_MAIN_CARDS_COUNT, game::getMainTotalFromSeqs(hand().getMySeqs()));
  dispatchEvent(NTF_UPDATE_BOTTOM_BTN);
}

// Serves both the banker's burial and that of the frying round; `process` and `timeout` are what
// tells them apart.
void OnlineClassicGame::offerBurial(PROCESS process, int seconds, void (OnlineClassicGame::*timeout)(float)) {
  hand().setProcess(process);
  startTurnClock(seconds);
  // Has to be set before the time-out can run, since autoBurial draws on these cards through
  // burialSeqs.
  bottomCards_ = hand().getEight();
  if (seconds < 1) {
    engine::log("OnlineClassicGame::cover >>> time={} please check roominfo", seconds);
    (this->*timeout)(0);
  } else {
    unTick(timeout, this);
    tick(timeout, this, static_cast<float>(seconds));
  }
  dispatchEvent(NTF_COVER_BEGIN, {hand().getBankerCurr(), dealtSeqs(), book_.seqs(bottomCards_)});
  dispatchEvent(NTF_OPTIONS, options(process, seconds, ViewSeat::Self, {OPTION_TYPE::Cover}));
}

void OnlineClassicGame::cover(int seconds) { offerBurial(PROCESS::Cover, seconds, &OnlineClassicGame::onCoverTimeout); }

Seqs OnlineClassicGame::burialSeqs() const {
  // The hand as it stands now: an earlier burial or fry of this seat has already changed it.
  Seqs cards = dealtSeqs();
  // The choice is made from the hand and the bottom together, so cards just picked up may be
  // buried again.
  append(cards, book_.seqs(bottomCards_));
  return cards;
}

Seqs OnlineClassicGame::autoBurial() const {
  const Seqs cards = burialSeqs();
  Seqs selected;
  for (int seq : hand().getDeckModel()->getSelectSeqs()) {
    // A selection may be out of date, so only cards really among those to choose from are kept.
    if (holds(cards, {seq})) selected.push_back(seq);
  }
  // The remaining cards are sorted by suit under the present trumps, and the rule completes the
  // player's selection from them.
  const Seqs others = getSortSeqsInSuitNColor(getOtherSeqs(cards, selected), hand().getMainSuit());
  return RuleAutoCover::getAutoCoverSeqs(selected, others);
}

void OnlineClassicGame::onCover(const ZZHANDSEQS& chosen) {
  // The count must match exactly. One card too few or too many is refused, and as the timer is
  // removed only afterwards, the clock runs on.
  if (chosen.seqs.size() != BOTTOM_CARDS) return notifyInvalid(PROCESS::Cover, {OPTION_TYPE::Cover});
  unTick(&OnlineClassicGame::onCoverTimeout, this);
  hand().setMyOption(ZZMYOPTION::Bury, 0, chosen.seqs);
  doCover(chosen.seqs);
}

void OnlineClassicGame::onCoverTimeout(float) {
  unTick(&OnlineClassicGame::onCoverTimeout, this);
  // In trusteeship, or when the time ran out while the game was away, the server buries for the seat; a burial of
  // our own would come after its turn.
  if (inTrusteeship() || turnRanOutAway()) return;
  const Seqs burial = autoBurial();
  hand().setMyOption(ZZMYOPTION::Bury, 1, burial);
  doCover(burial);
}

// The player's hand is redrawn without the buried cards before the server confirms them. `send`
// selects the message, the classic one or that of the frying round.
void OnlineClassicGame::bury(const Seqs& chosen, void (OnlineGameService::*send)(const CardIds&)) {
  refreshDeck(burialSeqs(), chosen);
  dispatchEvent(NTF_CLEAR_OPTION);
  dispatchEvent(NTF_CLEAR_CLOCK);
  (app->gameService->*send)(idsOf(chosen));
}

void OnlineClassicGame::doCover(const Seqs& chosen) { bury(chosen, &OnlineGameService::SendCover); }

void OnlineClassicGame::coverEnd(int seat, const CardIds& cards) {
  OnlineGame::coverEnd(seat, cards);
  // Removed whichever seat has buried, because the burial is over for all.
  unTick(&OnlineClassicGame::onCoverTimeout, this);
  dispatchEvent(NTF_COVER_END);
}

// The five-card river

Seqs OnlineClassicGame::sortedHand() const { return getSortSeqsInSuitNColor(hand().getMySeqs(), hand().getMainSuit()); }

// The exchange has two turns and an end: in River a seat may give five cards, in RiverBack the
// other returns five, and RiverEnd drops timers and listener. Each own turn adds the listener for
// the choice; another seat's turn removes it.
void OnlineClassicGame::riverTurn(TOKEN_TYPE type, int seat, int seconds) {
  if (type == TOKEN_TYPE::RiverEnd) {
    dispatchEvent(NTF_COVER_END);
    return endRiverChoice();
  }
  addEventListener(NTF_FIVECARDS_EXCHANGE_ACTION_END, &OnlineClassicGame::onMain5RiverActionEnd);
  if (type == TOKEN_TYPE::River) {
    if (isMine(seat)) {
      dispatchEvent(NTF_COVER_END);
      dispatchEvent(EVT_MAIN_5_RIVER_BTN_DISABLE);
      addEventListener(EVT_FIVECARDS_EXCHANGE, &OnlineClassicGame::onMain5River);
      return fiveCardExchange(seconds);
    }
    dispatchEvent(NTF_CLEAR_OPTION);
    removeEventListener(EVT_FIVECARDS_EXCHANGE);
    return dispatchEvent(NTF_OPTIONS, {{PROCESS::River, -1, viewSeat(seat)}, {}});
  }
  if (isMine(seat)) {
    dispatchEvent(EVT_MAIN_5_RIVER_CUE_CLEAR);
    dispatchEvent(EVT_MAIN_5_YES_BTN_DISABLE);
    addEventListener(EVT_FIVECARDS_EXCHANGE, &OnlineClassicGame::onMain5River);
    // Kept because the cards may still be on their way: the offer is then made later, by
    // onMain5RiverActionEnd.
    riverBackTime_ = seconds;
    return updateMain5RiverBackOptions();
  }
  if (hand().getMain5ActionStatus() == MAIN5ACTIONSTATUS::None && !hand().getMain5RiverBackCards().empty())
    dispatchEvent(NTF_MAIN_5_RIVER_GIVEN_CARDS);
  dispatchEvent(NTF_OPTIONS, {{PROCESS::RiverBack, -1, viewSeat(seat)}, {}});
  removeEventListener(EVT_FIVECARDS_EXCHANGE);
}

void OnlineClassicGame::fiveCardExchange(int seconds) {
  const ZZOPTIONS offer{{PROCESS::River, seconds, ViewSeat::Self}, {OPTION_TYPE::NoRiver, OPTION_TYPE::River}};
  // In trusteeship the hand is only redrawn, with no options and no timer.
  if (inTrusteeship()) return redrawOwnHand();
  unTick(&OnlineClassicGame::onMain5RiverTimeOut, this);
  tick(&OnlineClassicGame::onMain5RiverTimeOut, this, static_cast<float>(seconds));
  startTurnClock(seconds);
  const Seqs sorted = sortedHand();
  ZZRIVERCARDS offered;
  for (int seq : sorted) {
    if (card::isTrump(seq)) offered.mainSeqs.push_back(seq);
  }
  const std::size_t trumps = offered.mainSeqs.size();
  // Fewer than five trumps are filled up from the end of the sorted side cards: three trumps take
  // two of them. With five or more, all the trumps are raised and no side card.
  if (trumps < 5) {
    const Seqs sides = getOtherSeqs(sorted, offered.mainSeqs);
    // Limited to the side cards there are, so that the range below never begins before the first
    // of them.
    const std::size_t wanted = std::min(5 - trumps, sides.size());
    offered.otherSeqs.assign(sides.end() - static_cast<std::ptrdiff_t>(wanted), sides.end());
  }
  dispatchEvent(NTF_MAIN_5_RIVER_CARDS_UP, offered);
  dispatchEvent(NTF_OPTIONS, offer);
  dispatchEvent(EVT_MAIN_5_RIVER_BTN_DISABLE);
}

void OnlineClassicGame::fiveCardExchangeBack(int seconds) {
  ZZOPTIONS offer{{PROCESS::River, 0, ViewSeat::Self}, {OPTION_TYPE::RiverHint, OPTION_TYPE::RiverConfirm}};
  if (inTrusteeship()) {
    offer.options.clear();
  } else {
    unTick(&OnlineClassicGame::onMain5RiverBackTimeOut, this);
    // The caller may have taken three seconds off, so the time is held to at least one: 2 - 3 = -1
    // becomes 1.
    tick(&OnlineClassicGame::onMain5RiverBackTimeOut, this, static_cast<float>(std::max(seconds, 1)));
    startTurnClock(std::max(seconds, 1));
  }
  dispatchEvent(NTF_OPTIONS, offer);
  dispatchEvent(EVT_MAIN_5_YES_BTN_DISABLE);
}

void OnlineClassicGame::updateMain5RiverBackOptions() {
  // Also reached from the end of an animation, when the turn may not be the one for giving back.
  if (tokenGlobal_ != TOKEN_TYPE::RiverBack) return;
  const MAIN5ACTIONSTATUS status = hand().getMain5ActionStatus();
  if (status == MAIN5ACTIONSTATUS::Arrived) {
    // The flight of the cards has used up part of the turn, so three seconds are taken off: 15
    // leaves 12.
    fiveCardExchangeBack(riverBackTime_ - 3);
    dispatchEvent(NTF_MAIN_5_RIVER_GIVEN_CARDS);
  } else if (status == MAIN5ACTIONSTATUS::None && !hand().getMain5RiverBackCards().empty()) {
    // Cards are there but no flight was noted, so the full time is offered. While they are Flying
    // neither branch applies, and the offer waits for their arrival.
    fiveCardExchangeBack(riverBackTime_);
    dispatchEvent(NTF_MAIN_5_RIVER_GIVEN_CARDS);
  }
}

// Both timers and the listener go together, so neither a tap nor the clock can answer the same
// turn again.
void OnlineClassicGame::endRiverChoice() {
  unTick(&OnlineClassicGame::onMain5RiverTimeOut, this);
  unTick(&OnlineClassicGame::onMain5RiverBackTimeOut, this);
  removeEventListener(EVT_FIVECARDS_EXCHANGE);
}

void OnlineClassicGame::onMain5River(const ZZRIVERCHOICE& choice) {
  // One choice a turn: a second tap must not reach the server after the turn has moved on.
  endRiverChoice();
  // Whatever is neither declining nor giving is stored as giving back.
  const ZZMYOPTION::Kind type = choice.choice == RIVER_CHOICE::Decline ? ZZMYOPTION::NoRiver
                                : choice.choice == RIVER_CHOICE::Give  ? ZZMYOPTION::River
                                                                       : ZZMYOPTION::GiveBack;
  hand().setMyOption(type, 0, choice.seqs);
  app->gameService->SendMain5River(static_cast<int>(choice.choice), idsOf(choice.seqs));
}

void OnlineClassicGame::onMain5RiverTimeOut(float) {
  endRiverChoice();
  if (turnRanOutAway()) return;
  // Silence counts as declining, sent without cards.
  app->gameService->SendMain5River(static_cast<int>(RIVER_CHOICE::Decline), {});
}

void OnlineClassicGame::onMain5RiverBackTimeOut(float) {
  endRiverChoice();
  if (turnRanOutAway()) return;
  const Seqs sorted = sortedHand();
  // Gives back the last five of the sorted hand: of 12 cards, those at indices 7 to 11. A hand of
  // fewer than five is taken whole, without stepping before its beginning.
  const Seqs back(sorted.end() - std::min<std::ptrdiff_t>(5, sorted.size()), sorted.end());
  app->gameService->SendMain5River(static_cast<int>(RIVER_CHOICE::GiveBack), idsOf(back));
}

void OnlineClassicGame::onMain5RiverActionEnd(ViewSeat seat) {
  // The cards have landed and are now to be answered, so the offer held back during the flight can
  // be made. In other cases the player's side just gets its hand redrawn.
  if (seat == ViewSeat::Self && tokenGlobal_ == TOKEN_TYPE::RiverBack) {
    hand().setMain5ActionStatus(MAIN5ACTIONSTATUS::Arrived);
    updateMain5RiverBackOptions();
  } else if (seat == ViewSeat::Self || seat == ViewSeat::Partner) {
    redrawOwnHand();
  }
  if (seat == ViewSeat::Self) dispatchEvent(NTF_MAIN_5_RIVER_GIVEN_CARDS);
}

void OnlineClassicGame::updateMain5RiverInfo(int type, std::uint64_t from, std::uint64_t to, const CardIds& cards) {
  dispatchEvent(NTF_HIDE_BOTTOM_CARD);
  const int fromSeat = realSeatOf(from), toSeat = realSeatOf(to);
  // The server has made the own choice, perhaps for a seat in trusteeship: a late time-out would come out of turn.
  if (isMine(fromSeat)) endRiverChoice();
  const ViewSeat f = viewSeat(fromSeat), t = viewSeat(toSeat);
  const Seqs seqs = book_.seqs(cards);
  // Type 0 moves no cards, so there is nothing to animate and the hand is simply redrawn.
  if (type != 0) {
    // Marks the cards as on their way to the player, which keeps updateMain5RiverBackOptions from
    // offering a choice before they arrive.
    if (isMine(toSeat) && type == 1) hand().setMain5ActionStatus(MAIN5ACTIONSTATUS::Flying);
    hand().setMain5RiverBackCards(seqs);
    const auto& places = game::GameConfig::get().posMain5RiverCards;
    // The places are indexed by slot; a user without a seat would give no valid index and gets the
    // zero point.
    engine::Point origin = isSeat(f) ? places[slotOf(f)] : engine::Point{};
    engine::Point destination = isSeat(t) ? places[slotOf(t)] : engine::Point{};
    // When the right seat gives, both ends of the flight move by the same scaled distance, so its
    // direction and length do not change.
    if (f == ViewSeat::Right) {
      origin.x += RIGHT_RIVER_SHIFT * fitScale();
      destination.x += RIGHT_RIVER_SHIFT * fitScale();
    }
    dispatchEvent(NTF_FIVECARDS_EXCHANGE_ACTION, {origin, destination, f, t});
    dispatchEvent(NTF_UPDATE_MAIN_5_INDICATOR, {f});
  } else {
    redrawOwnHand();
  }
  if (isMine(fromSeat) || isMine(toSeat)) dispatchEvent(NTF_CLEAR_OPTION);
  // Only types 1 and 2 change hands; the rest of the method alters decks for no other.
  if (type != 1 && type != 2) return;
  if (isMine(fromSeat)) {
    // The giver's cards leave the deck before the redraw, which would otherwise still show them.
    hand().deleteSeqs(mySeat_, RuleDeck::getHandDeck(hand().getMainSuit(), seqs));
    redrawOwnHand();
  }
  if (isMine(toSeat)) {
    Seqs held = hand().getMySeqs();
    append(held, seqs);
    // The deck is built anew from the whole hand, old and received cards together, and is not
    // redrawn at this point.
    hand().initHandDeck(mySeat_, RuleDeck::getHandDeck(hand().getMainSuit(), held));
  }
}
