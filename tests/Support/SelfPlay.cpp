/*
 * Plays whole hands with a computer in every seat and checks the record of each against the rules.
 * `playHand` restarts the game and steps the scheduler; meanwhile the listeners fill one shared
 * record, first the table, then the plays, then the result, which ends the loop. The caller gets a
 * copy of that record. `audit` goes through it again with the rule classes and compares winners
 * and points with what the game reported.
 */
#include "Support/SelfPlay.h"

#include <fmt/ranges.h>

#include "Models/AppModel.h"
#include "Models/GameModel.h"
#include "Platform/Engine/Base/Clock.h"
#include "Records/Events/HandEvents.h"
#include "Rules/Cards/CardUtil.h"
#include "Rules/Cards/RuleCardSet.h"
#include "Rules/Cards/RuleDeck.h"
#include "Rules/Cards/RuleFollow.h"
#include "Rules/Cards/RulePlay.h"

namespace support {
namespace {

using namespace game::CardUtil;

/// Longer than any pause of a hand, so that every step fires the next timer.
constexpr float kStepSeconds = 6;
// At six seconds a step this is 30000 seconds of game time, after which a hand counts as stuck.
constexpr int kMostSteps = 5000;

class ComputersOnly : public OfflineGame {
 public:
  using OfflineGame::OfflineGame;

 private:
  bool isComputer(int) const override { return true; }
};

std::string json(const CardIds& ids) { return fmt::format("[{}]", fmt::join(ids, ",")); }
// Has to be declared before the template: lookup by argument type would search the namespace of
// PlayedHand, but not this unnamed one.
std::string json(const PlayedHand::Trick& trick);

template <class T>
std::string json(const std::vector<T>& list) {
  std::vector<std::string> items;
  for (const T& item : list) items.push_back(json(item));
  return fmt::format("[{}]", fmt::join(items, ","));
}

std::string json(const PlayedHand::Trick& trick) {
  return fmt::format(R"({{"leader":{},"plays":{},"winner":{}}})", trick.leader, json(trick.plays), trick.winner);
}

bool makesWholeDecks(const PlayedHand& hand) {
  CardIds all = hand.bottom;
  for (const CardIds& cards : hand.hands) append(all, cards);
  // Six cards in the bottom mean one deck, any other number two. With two, there must be 108 cards
  // and each id must appear exactly twice, which leaves 54 different ids.
  const int decks = hand.bottom.size() == 6 ? 1 : 2;
  return std::ssize(all) == 54 * decks && std::ranges::all_of(all, [&](int id) {
           return RuleSeq::isCardId(id) && std::ranges::count(all, id) == decks;
         });
}

/// Takes the trick's cards out of `held`.
std::optional<std::string> auditTrick(const PlayedHand& hand, const PlayedHand::Trick& trick, std::vector<Seqs>& held) {
  if (trick.plays.size() != SEAT_COUNT) return "a seat did not play";
  ZZCARDSET best;
  PLAY_TYPE bestType = PLAY_BIGGER;
  int winner = trick.leader;
  for (int turn = 0; turn < SEAT_COUNT; ++turn) {
    const int seat = (trick.leader + turn) % SEAT_COUNT;
    const Seqs play = RuleSeq(hand.mainSuit, hand.mainFace).getMappedSeq(trick.plays[turn]);
    // The lead is judged by itself. A later play is judged against the best set so far and all
    // that its seat still holds, so the cards may leave `held` only afterwards.
    const ZZCARDSET set = turn == 0 ? RuleCardSet::getCardSet(play, hand.mainSuit)
                                    : RuleFollow::getFollowResult(
                                          best, hand.mainSuit, RuleDeck::getHandDeck(hand.mainSuit, held[seat]), play);
    if (!holds(held[seat], play)) return "a play was not held";
    if (set.pattern == PATTERN_INVALID) return "a play was not legal";
    held[seat] = getOtherSeqs(held[seat], play);
    const PLAY_TYPE type = turn == 0 ? PLAY_BIGGER : RulePlay::getPlayType(best, bestType, set, hand.mainSuit);
    // The lead counts as PLAY_BIGGER and so becomes the first best set. Set, type and seat change
    // together, because the next play is compared with both the set and its type.
    if (type >= PLAY_BIGGER) std::tie(best, bestType, winner) = std::tuple(set, type, seat);
  }
  if (winner != trick.winner) return "a trick went to the wrong seat";
  return std::nullopt;
}

}  // namespace

std::string PlayedHand::toJson() const {
  return fmt::format(R"({{"mainSuit":{},"mainFace":{},"banker":{},"bottom":{},"hands":{},"tricks":{},)"
                     R"("grabbed":{},"throwPoints":{},"digOut":{},"total":{},"repaired":{}}})",
                     mainSuit, mainFace, banker, json(bottom), json(hands), json(tricks), grabbed, throwPoints, digOut,
                     total, repaired);
}

std::optional<std::string> PlayedHand::audit() const {
  // Checked first, since the points below mean little if cards are missing or doubled. The first
  // fault found ends the audit.
  if (!makesWholeDecks(*this)) return "the cards are not whole decks";
  std::vector<Seqs> held;
  for (const CardIds& cards : hands) held.push_back(RuleSeq(mainSuit, mainFace).getMappedSeq(cards));

  // The banker leads the first trick, and the winner of each trick leads the next.
  int leader = banker, defendersPoints = 0;
  for (const Trick& trick : tricks) {
    if (trick.leader != leader) return "the wrong seat led";
    if (auto fault = auditTrick(*this, trick, held)) return fault;
    leader = trick.winner;
    // Only tricks won by the team that is not the banker's add to the defenders' points.
    if (teamOf(leader) == teamOf(banker)) continue;
    for (const CardIds& play : trick.plays) defendersPoints += card::points(play);
  }
  if (!std::ranges::all_of(held, &Seqs::empty)) return "cards were left in a hand";

  // After the loop `leader` is the winner of the last trick. If the defenders won it, a bottom
  // worth 15 points must bring them at least 30; otherwise it must bring nothing.
  const bool dugOut = teamOf(leader) != teamOf(banker);
  if (dugOut ? digOut < 2 * card::points(bottom) : digOut != 0) return "the bottom was miscounted";
  // The total stops at zero: 5 grabbed and -10 for throws give 0, not -5.
  if (grabbed != defendersPoints || total != std::max(0, grabbed + throwPoints + digOut))
    return "the points do not add up";
  return std::nullopt;
}

SelfPlay::SelfPlay(PLAYTYPE type, std::uint64_t seed, std::unique_ptr<ComputerPlayer> computer)
    : dealTimes_(seed),
      game_(computer ? create<ComputersOnly>(type, std::move(computer)) : create<ComputersOnly>(type)) {
  addEventListener(NTF_PROCESS, [this](const ZZPROCESS& step) {
    // Every trick starts with a lead, but only the one before any trick is recorded shows the
    // hands still complete.
    if (step.process == PROCESS::Lead && hand_.tricks.empty()) noteTableBeforeFirstLead();
  });
  addEventListener(NTF_PLAY, &SelfPlay::notePlay);
  addEventListener(NTF_FOLLOW, &SelfPlay::notePlay);
  addEventListener(NTF_GAME_RESULT, &SelfPlay::noteResult);
}

SelfPlay::~SelfPlay() { game_->destory(); }

std::optional<PlayedHand> SelfPlay::playHand() {
  // The listeners append to the record and the loop stops on the flag, so both are cleared before
  // the game restarts.
  hand_ = {};
  ended_ = false;
  // The time comes from the seeded series and is set before the restart, so the hand begins at
  // that time.
  engine::clock().set(static_cast<std::uint32_t>(dealTimes_.next()));
  game_->restart();
  for (int step = 0; step < kMostSteps && !ended_; ++step) engine::scheduler().step(kStepSeconds);
  return ended_ ? std::optional(hand_) : std::nullopt;
}

void SelfPlay::noteTableBeforeFirstLead() {
  const GameModel& table = *models().getGameModel();
  // Replaces the whole record. The hands are added in seat order, so an index in `hands` is a
  // seat.
  hand_ = {.mainSuit = table.getMainSuit(),
           .mainFace = table.getMainFace(),
           .banker = table.getBankerCurr(),
           .bottom = getCardIdsFromSeqs(table.getEight())};
  for (int seat = 0; seat < SEAT_COUNT; ++seat) hand_.hands.push_back(table.getDealCards(seat).cardIds);
}

void SelfPlay::notePlay(const ZZPLAYSEQS& play) {
  // A refused play leaves no trace in the record.
  if (play.playType == PLAY_INVALID) return;
  if (play.isFirst) hand_.tricks.push_back({.leader = play.seatId});
  hand_.tricks.back().plays.push_back(getCardIdsFromSeqs(play.seqs));
  // Overwritten at each play, so after the last one it names the seat that took the trick.
  hand_.tricks.back().winner = models().getGameModel()->getSeatMax();
}

void SelfPlay::noteResult(const ZZGAMERESULT& result) {
  hand_.grabbed = result.scoreGrabbed;
  hand_.throwPoints = result.scoreThrow;
  // The points of the bottom times their multiple: 10 with a multiple of 2 are kept as 20.
  hand_.digOut = result.scoreEight * result.multipleDigOut;
  hand_.total = result.scoreTotal;
  hand_.repaired = game_->hand().repairedChoices();
  // Makes the loop in `playHand` stop after the current step.
  ended_ = true;
}

}  // namespace support
