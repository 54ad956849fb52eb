/*
 * Turns the defenders' points into the winner, the levels climbed, the experience and the next
 * bank. The thresholds live in static scales, and an object only points at the one it was built
 * with, so the same methods serve one deck and two. getResult fixes the total first, derives the
 * rest from it, and lets updateFace move the faces last.
 */
#include "Rules/Cards/RuleResult.h"

#include <algorithm>

#include "Records/Seats.h"

namespace {

// Finds the first band above the total and steps back one. In the two-deck bank levels, 45 stops
// at band 80 and yields the value of band 40, which is 1.
int valueAt(const std::map<int, int>& bands, int total) {
  const auto above = bands.upper_bound(std::max(total, 0));
  return above == bands.begin() ? 0 : std::prev(above)->second;
}

bool isStopFace(const ZZPLAYCONFIG& config, CARD_FACE face) { return std::ranges::count(config.mustFaces, face) > 0; }

// A face of 0 in the config means no cap.
int capped(const ZZPLAYCONFIG& config, int steps) { return config.face > 0 ? std::min(steps, config.face) : steps; }

}  // namespace

// From 80 to 119 points the defenders take the bank without climbing, as `grabLevels` starts at
// 120.
const RuleResult::Scale RuleResult::kTwoDecks{
    .winningPoints = 80,
    .bankLevels = {{0, 3}, {1, 2}, {40, 1}, {80, 0}},
    .grabLevels = {{120, 1}},
    .pointsPerFurtherLevel = 40,
    .experience = {{0, 5}, {1, 3}, {40, 1}, {81, 2}, {120, 3}, {160, 4}, {200, 5}},
};

const RuleResult::Scale OneSetRuleResult::kOneDeck{
    .winningPoints = 40,
    .bankLevels = {{0, 2}, {1, 1}, {40, 0}},
    .grabLevels = {{80, 1}, {100, 2}},
    .pointsPerFurtherLevel = 0,
    .experience = {{0, 3}, {1, 1}, {80, 3}, {100, 5}},
};

RuleResult::RuleResult() : RuleResult(kTwoDecks) {}

int RuleResult::getLevelBank(int total) const { return valueAt(scale_->bankLevels, total); }

int RuleResult::getLevelGrab(int total) const {
  // For two decks, 200 points are 80 beyond the last band, which adds 80 / 40 = 2 to that band's
  // 1, making 3 levels.
  const int beyond = std::max(total - scale_->grabLevels.rbegin()->first, 0);
  const int further = scale_->pointsPerFurtherLevel > 0 ? beyond / scale_->pointsPerFurtherLevel : 0;
  return valueAt(scale_->grabLevels, total) + further;
}

int RuleResult::getExp(int total) const { return valueAt(scale_->experience, total); }

ZZGAMERESULT RuleResult::getResult(const ZZPLAYCONFIG& config, const HandScore& score) const {
  // With 60 grabbed, 10 in the bottom and a multiple of 4 the total is 100. A multiple of 0 leaves
  // the bottom out, and a negative sum counts as 0.
  const int total = std::max(0, score.scoreThrow + score.multipleDigOut * score.scoreEight + score.scoreGrabbed);
  const bool bankLost = getBankResult(total);
  ZZGAMERESULT result{
      .bankerFace = score.bankFace,
      .otherFace = score.grabFace,
      .playedBankerFace = score.bankFace,
      .playedOtherFace = score.grabFace,
      .bankerLost = bankLost,
      .bankerUpgrade = capped(config, getLevelBank(total)),
      .otherUpgrade = capped(config, getLevelGrab(total)),
      .nextBankerSeat = bankLost ? nextSeat(score.banker) : partnerSeat(score.banker),
      .bankerSeat = score.banker,
      .scoreGrabbed = score.scoreGrabbed,
      .scoreEight = score.scoreEight,
      .scoreThrow = score.scoreThrow,
      .scoreTotal = total,
      .multipleDigOut = score.multipleDigOut,
  };

  for (int seat = 0; seat < SEAT_COUNT; ++seat) {
    // True for the banker's team when the bank is lost and for the other team when it is kept.
    const bool lost = (teamOf(seat) == teamOf(score.banker)) == bankLost;
    const std::int64_t change = (lost ? -1 : 1) * getExp(total) * score.multipleMain;
    result.items[seat] = {.seatId = seat, .lost = lost, .moneyPlayChange = change * score.base, .scoreChange = change};
  }

  // The upgrade fields keep the steps earned, even if a stop face or the ace cuts the climb short.
  if (!bankLost) {
    updateFace(config, result.bankerFace, result.otherFace, result.nextBankerSeat, result.bankerUpgrade);
  } else if (!isStopFace(config, score.grabFace)) {
    // A stop face is only passed from the bank.
    updateFace(config, result.otherFace, result.bankerFace, result.nextBankerSeat, result.otherUpgrade);
  }
  return result;
}

void RuleResult::updateFace(const ZZPLAYCONFIG& config, CARD_FACE& face, CARD_FACE& otherFace, int& nextBanker,
                            int steps) {
  for (; steps > 0; --steps) {
    // Tested before the step, so landing on A is not passing it: from K one step rests on A, and a
    // second resets both sides, unless A is itself a stop face.
    if (face == FACE_A) {
      face = otherFace = FACE_2;
      nextBanker = NO_SEAT;
      return;
    }
    // Only faces reached are checked, so a side can leave the stop face it starts on.
    if (isStopFace(config, ++face)) return;
  }
}

// Doubles once per card of the best component: 2 for a single, 4 for a pair, 16 for a tractor of
// two pairs and 64 for one of three. Only the longest tractor counts, and an empty set gives 1.
int RuleDigOut::getMultiple(const ZZCARDSET& set) {
  if (!set.tractors.empty()) return 1 << 2 * std::ranges::max(set.tractors, {}, &ZZCARDTRACTOR::pairCount).pairCount;
  if (!set.pairs.empty()) return 4;
  return set.singles.empty() ? 1 : 2;
}
