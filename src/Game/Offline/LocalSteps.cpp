/*
 * Carries out the single moves of a hand on the shared game model and tells the table about each.
 * The judging methods change nothing and answer with an empty optional or false for a refusal; the
 * caller passes an accepted set on to the method that plays it. Whose turn it is goes unchecked
 * here. `ruleSeq_` maps card ids to seqs for the current main, so it has to change together with
 * the model's main suit, and changes to the score go through one wrapper that reports them.
 */
#include "Game/Offline/LocalSteps.h"

#include <algorithm>

#include "Core/EventWrapper.h"
#include "Models/AppModel.h"
#include "Models/GameModel.h"
#include "Platform/Engine/Base/Log.h"
#include "Records/Events/HandEvents.h"
#include "Rules/Cards/CardUtil.h"
#include "Rules/Cards/RuleCardSet.h"
#include "Rules/Cards/RuleDeck.h"
#include "Rules/Cards/RuleFollow.h"
#include "Rules/Cards/RuleMain.h"
#include "Rules/Cards/RulePlay.h"
#include "Rules/Cards/RuleResult.h"
#include "Rules/Computer/AIOpt.h"

using namespace game::CardUtil;

LocalSteps::LocalSteps(int winningPoints) : game_(*models().getGameModel()), winningPoints_(winningPoints) {}

void LocalSteps::begin(const ZZFACES& faces, CARD_FACE mainFace) {
  dispatchEvent(NTF_GAME_START);
  game_.clear();
  // Lets the new hand announce its own break.
  breakShown_ = false;
  game_.setFaces(faces);
  dispatchEvent(NTF_FACES, faces);
  game_.setBankerCurr(NO_SEAT);
  game_.setMainFace(mainFace);
  // Cards are mapped to seqs from the first one dealt, so the mapping needs the level before any
  // suit is declared.
  ruleSeq_.update(SUIT_NONE, mainFace);
}

void LocalSteps::seatBanker(int seat) {
  game_.setBankerCurr(seat);
  game_.setBankTeam(teamOf(seat));
  dispatchEvent(NTF_BANKER, localViewSeat(seat));
}

void LocalSteps::updateProcess(PROCESS process, int seconds, int seat) {
  game_.setProcess(process);
  dispatchEvent(NTF_PROCESS, {process, seconds, localViewSeat(seat)});
}

void LocalSteps::openDeclaring() {
  game_.setProcess(PROCESS::Main);
  dispatchEvent(NTF_DEAL_BEGIN);
  dispatchEvent(NTF_MAIN_BEGIN);
}

void LocalSteps::dealRound(const std::vector<CardIds>& hands, std::size_t index,
                           const std::function<void(int, int)>& afterCard) {
  // Hands beyond the seats of the table are ignored, and a seat with a shorter hand simply misses
  // the round.
  for (int seat = 0; seat < std::min<int>(hands.size(), SEAT_COUNT); ++seat) {
    if (index >= hands[seat].size()) continue;
    const int cardId = hands[seat][index];
    game_.addCardId(seat, cardId);
    showDealtCards(seat);
    showAvailableSuits(seat);
    // Runs once the model holds the card, because it may lead to a declaration, which redraws the
    // cards of every seat.
    if (afterCard) afterCard(seat, cardId);
    if (seat == LOCAL_SEAT) dispatchEvent(NTF_DEAL_MYCARD, isLevelCardOrJoker(cardId));
  }
}

std::vector<CARD_SUIT> LocalSteps::availableSuits(int seat) const {
  return RuleMain::getAvailableSuits(game_.getMainSuit(), game_.getMainStatus(), game_.getSeatMain(),
                                     game_.getMainCount(seat), seat);
}

bool LocalSteps::isLevelCardOrJoker(int cardId) const {
  return card::isJoker(cardId) || card::face(cardId) == game_.getMainFace();
}

// Passing is silent; a declaration that the rules refuse is logged. Either way the model stays as
// it was.
void LocalSteps::declare(int seat, CARD_SUIT suit) {
  if (suit == SUIT_NONE) return;
  const MAIN_STATUS status = RuleMain::grabMain(game_.getMainStatus(), game_.getMainSuit(), game_.getSeatMain(),
                                                game_.getMainCount(seat), seat, suit);
  if (status == MAIN_NONE)
    return engine::log("LocalSteps::declare >>> error invalid grab! seat={}, suit={}", seat, suit);
  // Only the big jokers beat the small ones, whatever suit was asked for.
  if (status == MAIN_BIG_JOKERS) suit = SUIT_BIG_JOKER;

  const ZZMAINSTATUS declaration{suit, status, seat, RuleMain::getMainCardIds(suit, status, game_.getMainFace())};
  game_.setSeatMain(seat);
  // Has to come before `updateDealCards`, which maps every hand by the current main.
  changeMain(suit);
  game_.updateMainStatus(status);
  game_.updateMainCount(seat, status, suit);
  game_.setMainCardIds(declaration.cardIds);
  dispatchEvent(NTF_MAIN_STATUS, declaration);
  dispatchEvent(NTF_MULTIPLE_MAIN, game_.getMultipleMain());
  updateDealCards();
  // A declaration by one seat can change what the others may still declare, so all of them are
  // shown again.
  for (int each = 0; each < SEAT_COUNT; ++each) showAvailableSuits(each);
  game_.addMultipleInfo(declaration, game_.getMultipleMain());
}

// Sets a main that no seat declared, so the declaring seat is left alone. `kept` goes into the
// model and `shown` to the table. The notice names the local seat when its team has the bank, and
// otherwise the banker.
void LocalSteps::imposeMain(CARD_SUIT suit, MAIN_STATUS kept, MAIN_STATUS shown) {
  changeMain(suit);
  game_.updateMainStatus(kept);
  const bool ownBank = game_.getBankTeam() == teamOf(LOCAL_SEAT);
  if (ownBank) dispatchEvent(NTF_HIDE_BOTTOM_CARD);
  dispatchEvent(NTF_MAIN_STATUS, {suit, shown, ownBank ? LOCAL_SEAT : game_.getBankerCurr()});
  updateDealCards();
}

// Unlike `declare`, this asks no rule whether the suit may be fried, so the caller must have
// settled that.
void LocalSteps::fry(int seat, CARD_SUIT suit) {
  const ZZMAINSTATUS fry{suit, MAIN_BOTTOM_UP, seat,
                         RuleMain::getMainCardIds(suit, MAIN_BOTTOM_UP, game_.getMainFace())};
  // Read before the new status is stored: a multiple of 2 becomes 4, and a second fry makes it 8.
  const int multiple = 2 * game_.getMultipleMain();
  game_.setSeatMain(seat);
  changeMain(suit);
  game_.updateMainStatus(MAIN_BOTTOM_UP, multiple);
  game_.setMainCardIds(fry.cardIds);
  game_.setBottomUpedId(seat);
  dispatchEvent(NTF_MAIN_STATUS, fry);
  updateDealCards();
  dispatchEvent(NTF_SHOW_BOTTOM_STATUS, {BOTTOMUP_STATUS::Decision::Fried, localViewSeat(seat)});
  game_.addMultipleInfo(fry, multiple);
  dispatchEvent(NTF_MULTIPLE_MAIN, multiple);
}

// The bottom is sent out only when the local seat is to bury. For another seat the table just
// learns how many main cards the local hand has.
void LocalSteps::offerBottom(int seat) {
  if (seat == LOCAL_SEAT) {
    dispatchEvent(NTF_COVER_BEGIN, {game_.getBankerCurr(), dealtSeqs(seat), bottomSeqs()});
  } else {
    dispatchEvent(NTF_MAIN_CARDS_COUNT, game::getMainTotalFromSeqs(dealtSeqs(LOCAL_SEAT)));
  }
}

bool LocalSteps::canBury(int seat, const std::vector<int>& cards) const {
  CardIds available = getCardIdsFromSeqs(game_.getEight());
  // Compared while `available` still holds only the bottom, as exactly that many cards must go
  // back. With a bottom of 8 and a hand of 25, a choice of 7 fails here, and a choice of 8 is then
  // looked up among all 33.
  if (cards.size() != available.size()) return false;
  append(available, game_.getDealCards(seat).cardIds);
  return holds(available, getCardIdsFromSeqs(cards));
}

void LocalSteps::bury(int seat, const std::vector<int>& cards) {
  game_.replaceEight(seat, getCardIdsFromSeqs(cards));
  game_.setBottomCard(bottomSeqs());
  // The banker leads the first trick, even when `seat`, which buried, is another one.
  game_.setSeatFst(game_.getBankerCurr());
  for (int each = 0; each < SEAT_COUNT; ++each) {
    // The playing decks are built only now, from the final main and the cards left after the
    // exchange.
    game_.initHandDeck(each, RuleDeck::getHandDeck(game_.getMainSuit(), dealtSeqs(each)));
    game_.initInferSuitOut(each);
  }
  updateDealCards();
}

void LocalSteps::updateDeckTest() {
  for (int seat = 0; seat < SEAT_COUNT; ++seat) {
    const ZZHANDSEQS hand = game_.getHandSeqs(seat);
    dispatchEvent(NTF_DECK_TEST, hand);
    showPower(seat, hand.seqs);
  }
}

// Checks that the seat holds the cards and that they form a pattern. Whether a throw stands is
// left to `challengeThrow`.
std::optional<ZZCARDSET> LocalSteps::judgeLead(int seat, const Seqs& seqs) const {
  if (!holds(RuleDeck::getSeqsAllFromDeck(game_.getHandDeck(seat)), seqs)) return std::nullopt;
  ZZCARDSET set = RuleCardSet::getCardSet(seqs, game_.getMainSuit());
  if (set.pattern == PATTERN_INVALID) return std::nullopt;
  return set;
}

std::optional<ZZCARDSET> LocalSteps::challengeThrow(int seat, const ZZCARDSET& thrown, const Seqs& seqs) {
  ZZCARDSET forced = RulePlay::getThrowResult(thrown, seat, game_.getHandDeckAll());
  // The rules hand back a set of the same size when the throw stands. If 3 cards are thrown and 1
  // comes back, the throw has failed and that 1 card is what must be led.
  const bool stands = forced.count == thrown.count;
  dispatchEvent(NTF_THROW_CARDS, {localViewSeat(seat), stands});
  if (stands) return std::nullopt;
  // Shows all the cards that were thrown, but takes none of them from the hand;
  // `leadAfterFailedThrow` does that for the forced part.
  dispatchEvent(NTF_PLAY, {PLAY_INVALID, forced.pattern, seat, seqs, false});
  return forced;
}

void LocalSteps::lead(int seat, const ZZCARDSET& set) {
  game_.updateLastRound();
  game_.setSetMax(set);
  game_.setSeatMax(seat);
  game_.setPreSeatMax(seat);
  // The seqs come from the set and not from the player's choice, so after a failed throw only the
  // forced cards are laid down.
  const ZZPLAYSEQS play{PLAY_BIGGER, set.pattern, seat, RuleCardSet::getSeqsFromCardSet(set), true};
  layDown(play);
  dispatchEvent(NTF_PLAY, play);
  updateDeck(seat);
  // From here on the trick counts as open, since the current seat differs from the leader.
  game_.setSeatCur(nextSeat(seat));
  dispatchEvent(EVT_CUE_RESET);
}

void LocalSteps::leadAfterFailedThrow(int seat, const ZZCARDSET& set) {
  // Penalty and lead share one change, so the table sees the forced lead first and then a single
  // notice of the score.
  changeScore([&] {
    game_.addThrowFailed(seat);
    lead(seat, set);
  });
}

std::optional<ZZCARDSET> LocalSteps::judgeFollow(int seat, const Seqs& seqs) const {
  const ZZHANDDECK& deck = game_.getHandDeck(seat);
  if (!holds(RuleDeck::getSeqsAllFromDeck(deck), seqs)) return std::nullopt;
  // Judged against the whole hand, so this has to be asked before `follow` takes the cards out of
  // it.
  ZZCARDSET judged = RuleFollow::getFollowResult(game_.getSetMax(), game_.getMainSuit(), deck, seqs);
  if (judged.pattern == PATTERN_INVALID) return std::nullopt;
  return judged;
}

void LocalSteps::follow(int seat, const Seqs& seqs, const ZZCARDSET& judged) {
  // Compared with the best set so far, and so worked out before that set may be replaced below.
  const PLAY_TYPE relation =
      RulePlay::getPlayType(game_.getSetMax(), game_.getMaxPlayType(), judged, game_.getMainSuit());
  if (relation >= PLAY_BIGGER) {
    game_.setSetMax(judged);
    // Keeps the seat that was best until now, which the next line overwrites.
    game_.setPreSeatMax(game_.getSeatMax());
    game_.setSeatMax(seat);
  }
  const ZZPLAYSEQS play{relation, judged.pattern, seat, seqs, false};
  layDown(play);
  updateInferSuitOut(seat, seqs);
  updateDeck(seat);
  dispatchEvent(NTF_FOLLOW, play);
  game_.setSeatCur(nextSeat(seat));
  dispatchEvent(EVT_CUE_RESET);
}

// Also true before the lead, while the leader is still the current seat, so it means something
// only after `lead`.
bool LocalSteps::isTrickComplete() const { return game_.getSeatCur() == game_.getSeatFst(); }

void LocalSteps::closeTrick() {
  changeScore([this] { game_.updateScore(); });
}

void LocalSteps::digOut() {
  game_.setProcess(PROCESS::DigOut);
  // When the bank's side takes the last trick the score stays as it is and the table is told 0.
  // Otherwise the multiple comes from the set that won the trick.
  if (teamOf(game_.getSeatMax()) == game_.getBankTeam()) return dispatchEvent(NTF_DIGOUT, 0);
  changeScore([this] {
    game_.updateDigOut(RuleDigOut::getMultiple(game_.getSetMax()));
    dispatchEvent(NTF_DIGOUT, game_.getMultipleDigOut());
  });
}

Seqs LocalSteps::dealtSeqs(int seat) const { return ruleSeq_.getMappedSeq(game_.getDealCards(seat).cardIds); }

// The bottom is brought back to card ids and mapped anew, so the seqs follow the latest main.
Seqs LocalSteps::bottomSeqs() const { return ruleSeq_.getMappedSeq(getCardIdsFromSeqs(game_.getEight())); }

// The only place where the suit changes after `begin`. If the mapping lagged behind the model,
// hands would be shown and decks built for the old main.
void LocalSteps::changeMain(CARD_SUIT suit) {
  game_.setMainSuit(suit);
  ruleSeq_.update(suit, game_.getMainFace());
}

void LocalSteps::showDealtCards(int seat) {
  const ZZHANDSEQS dealt{seat, dealtSeqs(seat)};
  dispatchEvent(NTF_DEAL_REFRESH, dealt);
  showPower(seat, dealt.seqs);
}

void LocalSteps::updateDealCards() {
  for (int seat = 0; seat < SEAT_COUNT; ++seat) showDealtCards(seat);
}

void LocalSteps::showAvailableSuits(int seat) {
  dispatchEvent(NTF_MAIN_SUIT,
                {localViewSeat(seat), localViewSeat(game_.getSeatMain()), game_.getMainStatus(), availableSuits(seat)});
}

void LocalSteps::showPower(int seat, const std::vector<int>& cards) {
  // Worked out for every seat at each card dealt and played, and so only for someone who listens.
  if (!engine::events().heard(NTF_DECK_POWER.name)) return;
  // Until a suit is settled the power is worked out as if the big jokers were the main.
  const CARD_SUIT suit = game_.getMainSuit() == SUIT_NONE ? SUIT_BIG_JOKER : game_.getMainSuit();
  const AIOpt::HandPower power = AIOpt::getHandcardPower(getCardIdsFromSeqs(cards), suit, game_.getMainFace());
  dispatchEvent(NTF_DECK_POWER, {localViewSeat(seat), power.main, power.secondary});
}

void LocalSteps::updateDeck(int seat) {
  const ZZHANDSEQS hand{seat, RuleDeck::getSeqsAllFromDeck(game_.getHandDeck(seat))};
  dispatchEvent(NTF_DECK_TEST, hand);
  showPower(seat, hand.seqs);
  if (seat == LOCAL_SEAT) dispatchEvent(NTF_DECK_REFRESH);
}

void LocalSteps::layDown(const ZZPLAYSEQS& play) {
  game_.deleteSeqs(play.seatId, RuleDeck::getHandDeck(game_.getMainSuit(), play.seqs));
  game_.updatePlaySeq(play.seatId, play);
}

void LocalSteps::updateInferSuitOut(int seat, const Seqs& seqs) {
  const CARD_SUIT led = game_.getSetMax().suit;
  if (RuleCardSet::getCardSuit(seqs, game_.getMainSuit()) != led) game_.updateInferSuitOut(seat, led);
}

// Reads the score on both sides of `change`, so everything that affects it has to happen inside
// that call. If the grabbed points go from 35 to 45 there, one notice carries both numbers.
void LocalSteps::changeScore(const std::function<void()>& change) {
  ZZSCORECHANGE score{.grabbedBefore = game_.getScoreGrabbed(), .throwBefore = game_.getScoreThrow()};
  change();
  score.grabbedAfter = game_.getScoreGrabbed();
  score.throwAfter = game_.getScoreThrow();
  score.bottomAfter = game_.getMultipliedEight();
  dispatchEvent(NTF_SCORE_CHANGE, score);
  notifyBreak(score.totalAfter());
}

void LocalSteps::notifyBreak(int points) {
  // Announces only the step across the limit. With a limit of 80, totals of 75, 85 and 90 give one
  // notice, at 85; a fall to 70 clears the flag, and reaching 80 again gives another.
  const bool shownBefore = std::exchange(breakShown_, points >= winningPoints_);
  if (breakShown_ && !shownBefore) dispatchEvent(NTF_SCORE_BREAK, teamOf(game_.getBankerCurr()) == teamOf(LOCAL_SEAT));
}
