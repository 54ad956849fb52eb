/*
 * Runs a hand as a chain of stages, each of which opens a turn, starts a timer or calls the next
 * stage. The player's choices arrive as events and the computer's when a turn's time runs out;
 * after their own checks both go through the same update methods, which change the game model
 * through `steps_`. Closing a turn before acting on it keeps a second answer from being taken, and
 * the running number in `turnsOpened_` shows whether a callback has already moved the hand on.
 */
#include "Game/Offline/LocalHand.h"

#include <algorithm>

#include "Game/Offline/BottomUpHand.h"
#include "Game/Offline/ComputerPlayer.h"
#include "Game/Offline/OneSetHand.h"
#include "Models/AppModel.h"
#include "Models/GameModel.h"
#include "Platform/Engine/Base/Log.h"
#include "Records/Events/HandEvents.h"
#include "Rules/Cards/RuleAuto.h"
#include "Rules/Cards/RuleCardSet.h"
#include "Rules/Cards/RuleDeck.h"
#include "Rules/Cards/RuleFollow.h"

namespace {

constexpr int kNoClock = -1;
constexpr int kLastCallClock = 5;
constexpr int kAbandonClock = 2;
constexpr float kFailedThrowPause = 1.0f;
constexpr float kTrickPause = 0.5f;
constexpr float kResultPause = 3.0f;

}  // namespace

RefPtr<LocalHand> LocalHand::forPlayType(PLAYTYPE type, HandMode& mode, ComputerPlayer& computer) {
  if (type == PLAYTYPE::BottomUp) return create<BottomUpHand>(mode, computer);
  if (type == PLAYTYPE::OneSet) return create<OneSetHand>(mode, computer);
  return create<LocalHand>(mode, computer);
}

// `steps_` is declared before `rules_` and so is built first; it has to take the winning points
// from the parameter, not from the member.
LocalHand::LocalHand(HandMode& mode, ComputerPlayer& computer, const RuleResult& rules)
    : game_(*models().getGameModel()), computer_(computer), steps_(rules.winningPoints()), mode_(mode), rules_(rules) {
  listen();
}

void LocalHand::listen() {
  // Declarations are taken from the start of the deal, when no turn is open yet, so this request
  // is checked against `declaring_` and not against `turn_`.
  addEventListener(EVT_GRAB_MAIN, [this](const ZZMAINSTATUS& request) {
    if (declaring_ && isSeat(request.seatId)) steps_.declare(request.seatId, request.suit);
  });
  addEventListener(EVT_NOT_GRAB_MAIN, &LocalHand::onNotGrabMain);
  addEventListener(EVT_COVER, [this](const ZZHANDSEQS& request) {
    if (isPlayersTurn(TOKEN_TYPE::Cover)) onCover(request.seqs);
  });
  addEventListener(EVT_PLAY, [this](const ZZHANDSEQS& request) {
    if (isPlayersTurn(TOKEN_TYPE::Lead)) onPlay(request.seqs);
  });
  addEventListener(EVT_FOLLOW, [this](const ZZHANDSEQS& request) {
    if (isPlayersTurn(TOKEN_TYPE::Follow)) onFollow(request.seqs);
  });
}

void LocalHand::start(HandSetup setup) {
  // Timers left from the previous hand would otherwise act on the new one.
  unTickAll();
  turn_.reset();
  setup_ = std::move(setup);
  dealt_ = 0;
  repaired_ = 0;
  computer_.beginHand();

  // This clears the model, so the banker and the bottom can only be set after it.
  steps_.begin(setup_.faces, setup_.mainFace);
  if (isSeat(setup_.banker)) steps_.seatBanker(setup_.banker);
  dispatchEvent(NTF_HIDE_BOTTOM_CARD);
  steps_.updateProcess(PROCESS::Deal, setup_.dealSeconds, LOCAL_SEAT);
  game_.setBottomCard(setup_.bottom);
  declaring_ = true;
  steps_.openDeclaring();
  tick(&LocalHand::updateDeal, this, setup_.dealInterval);
}

// Only the constructor calls `listen`, so a hand started again after this would hear no requests.
void LocalHand::stop() {
  unTickAll();
  removeAllEventListeners();
  turn_.reset();
}

// Turns

void LocalHand::open(const Turn& turn) {
  closeTurn();
  // A seat outside the table has no cards to play: the hand stands still rather than act for it.
  if (!isSeat(turn.seat)) return engine::log("LocalHand >>> no turn for seat={}", turn.seat);
  turn_ = turn;
  // The number tells this turn from one opened while it is being announced. If this is turn 5 and
  // a listener's answer leads to turn 6, `turn_` is set again, but 5 no longer matches and the old
  // seconds start no timer.
  const int opened = ++turnsOpened_;
  const std::optional<float> seconds = mode_.announce(turn);
  // A listener may have answered the turn while it was being announced.
  if (seconds && turn_ && opened == turnsOpened_) tickOnce(&LocalHand::onTimeUp, this, *seconds);
}

void LocalHand::closeTurn() {
  turn_.reset();
  unTick(&LocalHand::onTimeUp, this);
}

// The mode gets a copy, because it may close the turn while still reading it. If it opens another
// turn, the number differs and the computer leaves that one alone; if it only closes this one,
// `letComputerAct` finds nothing to do.
void LocalHand::onTimeUp() {
  const int opened = turnsOpened_;
  mode_.onTimeUp(Turn(*turn_));
  if (opened == turnsOpened_) letComputerAct();
}

void LocalHand::letComputerAct() {
  if (!turn_) return;
  const Turn turn = *turn_;
  // Closed before acting, since acting usually opens the next turn, and closing afterwards would
  // wipe that one out.
  closeTurn();
  actFor(turn);
}

void LocalHand::actFor(const Turn& turn) {
  if (turn.type == TOKEN_TYPE::Main) mainEnd();
  if (turn.type == TOKEN_TYPE::Cover) updateCovered(turn.seat, chooseBurial(turn.seat));
  if (turn.type == TOKEN_TYPE::Lead) onAIPlay(turn.seat);
  if (turn.type == TOKEN_TYPE::Follow) onAIFollow(turn.seat);
}

void LocalHand::noteRepair(std::string_view choice, int seat) {
  ++repaired_;
  engine::log("LocalHand >>> the computer's {} was refused, seat={}", choice, seat);
}

// Dealing and declaring

void LocalHand::updateDeal() {
  // The first hand sets the number of rounds. With 25 cards in it, ticks 1 to 25 deal the indexes
  // 0 to 24 and tick 26 ends the deal; with no hands the first tick ends it.
  if (!setup_.hands.empty() && dealt_ < setup_.hands.front().size()) return dealRound();
  endDeal();
  steps_.updateProcess(PROCESS::Main, kLastCallClock, LOCAL_SEAT);
  open({TOKEN_TYPE::Main});
}

void LocalHand::dealRound() {
  steps_.dealRound(setup_.hands, dealt_++, [this](int seat, int cardId) { offerDeclaring(seat, cardId); });
}

void LocalHand::offerDeclaring(int seat, int cardId) {
  if (mode_.isComputer(seat)) {
    // The computer is asked only when the new card is a level card or a joker; its SUIT_NONE is
    // dropped by `declare`.
    if (steps_.isLevelCardOrJoker(cardId)) steps_.declare(seat, computer_.declare(seat, cardId));
  } else if (game_.getAutoMain()) {
    if (const auto suits = steps_.availableSuits(seat); !suits.empty()) steps_.declare(seat, suits.front());
  }
}

void LocalHand::endDeal() {
  unTick(&LocalHand::updateDeal, this);
  dispatchEvent(NTF_DEAL_END);
}

void LocalHand::onNotGrabMain() {
  if (!declaring_) return;
  // No open turn means that the deal is still running: the remaining rounds are dealt at once,
  // with their chances to declare, and the deal is ended here instead of by the timer. During the
  // last call all this has already happened.
  if (!turn_) {
    while (!setup_.hands.empty() && dealt_ < setup_.hands.front().size()) dealRound();
    endDeal();
  }
  closeTurn();
  mainEnd();
}

void LocalHand::mainEnd() {
  // Shut before the notifications, so that a declaration sent in answer to them is ignored.
  declaring_ = false;
  dispatchEvent(NTF_CLEAR_CLOCK);
  dispatchEvent(NTF_MAIN_END);
  afterDeclaring();
}

void LocalHand::afterDeclaring() {
  if (!settleBanker()) return;
  // Reached without a declarer only when the hand already had a banker. The big jokers then become
  // the main in the model, while the table is told MAIN_NONE.
  if (game_.getSeatMain() == NO_SEAT) steps_.imposeMain(SUIT_BIG_JOKER, MAIN_BIG_JOKERS, MAIN_NONE);
  cover();
}

bool LocalHand::settleBanker() {
  if (isSeat(game_.getBankerCurr())) return true;
  if (game_.getSeatMain() == NO_SEAT) {
    steps_.updateProcess(PROCESS::Abandon, kAbandonClock, LOCAL_SEAT);
    mode_.onAbandoned();
    return false;
  }
  const int banker = mode_.bankerFor(game_.getSeatMain());
  if (banker == LOCAL_SEAT) dispatchEvent(NTF_HIDE_BOTTOM_CARD);
  steps_.seatBanker(banker);
  return true;
}

// Burying

void LocalHand::cover() {
  const int banker = game_.getBankerCurr();
  steps_.updateProcess(PROCESS::Cover, kNoClock, banker);
  steps_.offerBottom(banker);
  open({TOKEN_TYPE::Cover, banker});
}

// A refused burial goes back to `cover`, which offers the bottom again and opens a new turn with
// its own time.
void LocalHand::onCover(const Seqs& seqs) {
  closeTurn();
  if (steps_.canBury(LOCAL_SEAT, seqs)) return updateCovered(LOCAL_SEAT, seqs);
  engine::log("LocalHand::onCover >>> wrong cards, count={}", seqs.size());
  cover();
}

std::vector<int> LocalHand::chooseBurial(int seat) {
  std::vector<int> cards = computer_.bury(seat);
  if (steps_.canBury(seat, cards)) return cards;
  noteRepair("burial", seat);
  // `canBury` counts the bottom among the cards that may be buried, so the bottom itself passes
  // whatever the seat holds.
  return game_.getEight();
}

void LocalHand::updateCovered(int seat, const std::vector<int>& cards) {
  steps_.bury(seat, cards);
  dispatchEvent(NTF_COVER_END);
  dispatchEvent(NTF_DECK_REFRESH);
  beginTricks();
}

void LocalHand::animateBottom(int seat, bool towardsSeat) { dispatchEvent(NTF_BOTTOM_ANIMATION, {seat, towardsSeat}); }

// Tricks

void LocalHand::beginTricks() {
  play();
  dispatchEvent(EVT_CUE_RESET);
  steps_.updateDeckTest();
}

void LocalHand::play() {
  dispatchEvent(NTF_HIDE_BOTTOM_CARD);
  const int leader = game_.getSeatFst();
  game_.setSeatCur(leader);
  steps_.updateProcess(PROCESS::Lead, kNoClock, leader);
  open({TOKEN_TYPE::Lead, leader, RuleAutoLast::isAutoPlay(game_.getHandDeck(leader))});
}

void LocalHand::onPlay(const Seqs& seqs) {
  closeTurn();
  if (const auto set = steps_.judgeLead(LOCAL_SEAT, seqs)) return updatePlayed(LOCAL_SEAT, seqs, *set);
  dispatchEvent(NTF_PATTERN_UNKNOWN, ViewSeat::Self);
  play();
}

void LocalHand::onAIPlay(int seat) {
  Seqs seqs = computer_.lead(seat);
  if (!steps_.judgeLead(seat, seqs)) {
    noteRepair("lead", seat);
    // The smallest seq in the hand, led as a single card. The hand must not be empty here;
    // `updateNextRound` asks `isDeckAllOut` before it lets another lead open.
    seqs = {std::ranges::min(RuleDeck::getSeqsAllFromDeck(game_.getHandDeck(seat)))};
  }
  updatePlayed(seat, seqs, RuleCardSet::getCardSet(seqs, game_.getMainSuit()));
}

// Only a throw can be challenged, and one that stands is led at once like any other set. A failed
// throw stays on show for a second before the forced part is led; no turn is open meanwhile, so
// requests are ignored.
void LocalHand::updatePlayed(int seat, const Seqs& seqs, const ZZCARDSET& set) {
  const auto forced = set.pattern == PATTERN_THROW ? steps_.challengeThrow(seat, set, seqs) : std::nullopt;
  if (!forced) {
    steps_.lead(seat, set);
    return follow();
  }
  tickOnce("failed throw", kFailedThrowPause, [this, seat, forced] {
    steps_.leadAfterFailedThrow(seat, *forced);
    follow();
  });
}

// Called after the lead and again after each follow, until the current seat has come round to the
// leader. The lead must already have moved the current seat on, or the trick would look complete
// before anybody had followed.
void LocalHand::follow() {
  if (steps_.isTrickComplete()) {
    steps_.closeTrick();
    return tickOnce(&LocalHand::updateNextRound, this, kTrickPause);
  }
  const int leader = game_.getSeatFst(), seat = game_.getSeatCur();
  steps_.updateProcess(PROCESS::Follow, kNoClock, seat);
  if (leader != LOCAL_SEAT && seat == nextSeat(leader)) dispatchEvent(EVT_CUE_PLAY_OVER);
  // The deck tested is the leader's, from which the led cards have already been taken.
  open({TOKEN_TYPE::Follow, seat, RuleAutoLast::isAutoFollow(game_.getHandDeck(leader))});
}

void LocalHand::onFollow(const Seqs& seqs) {
  closeTurn();
  if (const auto judged = steps_.judgeFollow(LOCAL_SEAT, seqs)) return updateFollowed(LOCAL_SEAT, seqs, *judged);
  dispatchEvent(NTF_PATTERN_UNKNOWN, ViewSeat::Self);
  follow();
}

void LocalHand::onAIFollow(int seat) {
  const AIOpt::Follow choice = computer_.follow(seat);
  const auto judged = steps_.judgeFollow(seat, choice.seqs);
  // A follow that the heuristics repaired themselves counts too, even if it is then accepted.
  if (choice.repaired || !judged) noteRepair("follow", seat);
  if (judged) return updateFollowed(seat, choice.seqs, *judged);

  const Seqs plain = RuleFollow::getPlainFollow(game_.getSetMax(), game_.getMainSuit(), game_.getHandDeck(seat));
  updateFollowed(seat, plain, RuleCardSet::getCoverted(game_.getSetMax(), game_.getMainSuit(), plain));
}

void LocalHand::updateFollowed(int seat, const Seqs& seqs, const ZZCARDSET& judged) {
  steps_.follow(seat, seqs, judged);
  computer_.noteFollow(seat, judged);
  follow();
}

void LocalHand::updateNextRound() {
  if (game_.isDeckAllOut()) {
    steps_.digOut();
    return result();
  }
  // Comes before `play`, which reads the leader from the model.
  game_.updateFirst();
  play();
}

// The result

void LocalHand::result() {
  game_.setProcess(PROCESS::Result);
  game_.setAutoMain(false);
  ZZGAMERESULT result = rules_.getResult(game_.getConfig(), {.bankFace = game_.getBankFace(),
                                                             .grabFace = game_.getGrabFace(),
                                                             .banker = game_.getBankerCurr(),
                                                             .scoreGrabbed = game_.getScoreGrabbed(),
                                                             .scoreEight = game_.getScoreEight(),
                                                             .scoreThrow = game_.getScoreThrow(),
                                                             .multipleDigOut = game_.getMultipleDigOut(),
                                                             .multipleMain = game_.getMultipleMain(),
                                                             .base = setup_.stake});
  // Started before the mode is told: if the mode starts a new hand at once, `start` cancels this
  // timer too, and the old result is not announced into the new hand.
  tickOnce(&LocalHand::resultEnd, this, kResultPause);
  mode_.onResult(result);
  // Stored after the mode has had its chance to add to it, since `resultEnd` announces what the
  // model holds.
  game_.setGameResult(result);
}

void LocalHand::resultEnd() { dispatchEvent(NTF_GAME_RESULT, ZZGAMERESULT(game_.getGameResult())); }
