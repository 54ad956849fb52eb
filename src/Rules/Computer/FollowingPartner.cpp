// How the computer player follows while its partner is winning the trick: it adds points as far as the trick looks
// safe.
#include "Rules/Computer/Following.h"
#include "Rules/Computer/Power.h"

namespace AIOpt {
namespace {

// The points that a follow may still take on; every card given from now on draws on them.
class PointBudget {
 public:
  PointBudget(const Selection& follow, int points) : follow_(follow), limit_(calSeqsScore(follow.cards) + points) {}

  // The test for a point single (one copy) or a point pair (two) that fits.
  auto allows(int copies) const {
    return [this, copies](int seq) {
      return checkScoreCardBySeq(seq) && calSeqsScore(follow_.cards) + copies * card::points(seq) <= limit_;
    };
  }

 private:
  const Selection& follow_;
  int limit_;
};

// A side suit was led

bool partnerIsTop(const FollowTurn& turn) {
  if (turn.singleLed()) return checkSuitMaxPattern(turn.ledSingle(), 1, turn.unseen(turn.led));
  return !turn.pairLed() || checkSuitMaxPattern(turn.ledPair(), 2, turn.unseen(turn.led));
}

Seqs checkSubBeatParter(const FollowTurn& turn, bool secured) {
  Selection follow(turn.own(turn.led), turn.largest);
  follow.normalBeatTractor();
  const bool mayBeRuffed = turn.nextLacksLed && turn.largest.tractors.empty();
  const PointBudget budget{follow, secured && !mayBeRuffed ? 20 : 0};

  if (turn.pairLed() && !secured) follow.givePair(firstOf(follow.pairs, beats(turn.ledPair())));
  follow.fillPairs(budget.allows(2), anyCard);
  if (turn.singleLed() && !secured) follow.giveSingle(firstOf(follow.singles, beats(turn.ledSingle())));
  std::ranges::reverse(follow.singles);
  follow.fillSingles(budget.allows(1));
  std::ranges::reverse(follow.singles);
  follow.fillSingles();
  follow.fillFromPairs();
  return checkAttachParter(turn, follow);
}

bool worthRuffing(int points, float power) {
  return points == 0 || points > 20 || power <= (points < 10 ? 0.5f : 2.0f);
}

// Ruffs over a partner whose side-suit cards may not hold.
Seqs checkMainKillParter(const FollowTurn& turn) {
  const bool partnerRuffed = turn.largest.type == CARD_TYPE_TRUMP;
  if (partnerRuffed || (turn.points == 0 && turn.calNextAttachScoreRate() <= 0.33)) return {};

  const auto preferred = [&](int seq) {
    if (turn.points == 0) return !turn.nextLacksLed || isPlain(seq);
    return turn.nextLacksLed || checkScoreCardBySeq(seq);
  };
  Selection ruff(turn.own(turn.mainSuit), turn.largest);
  if (!ruff.giveMatchingTractors() || !ruff.fillPairs(preferred, anyCard)) return {};
  if (!ruff.fillSingles(preferred, anyCard) && !ruff.fillFromPairs(preferred, anyCard)) return {};

  Seqs singles = ruff.cards;
  float power = 0;
  for (int pair : game::CardUtil::getSeqPairWithModify(singles))
    power += calPairPower(pair, turn.mainSuit, turn.mainFace);
  for (int single : singles) power += calSinglePower(single, turn.mainSuit, turn.mainFace);
  return worthRuffing(turn.points, power) ? ruff.cards : Seqs{};
}

// Trumps were led

bool nobodyCanOvertake(const FollowTurn& turn) { return turn.playsLast || turn.nextLacksLed; }

float beatChance(const FollowTurn& turn) {
  return nobodyCanOvertake(turn) ? 0 : calMainBeatedChance(turn.largest, turn.unseen(turn.mainSuit));
}

int trumpPointBudget(float chance) { return chance < 0.1f ? 50 : chance <= 0.3f ? 15 : 0; }

Pick pairBehindPartner(const FollowTurn& turn, const Seqs& pairs, float chance) {
  if (turn.points > 20 && chance > 0.35f) return firstOf(asSingle(lastOf(pairs)), beats(turn.ledPair()));
  return chance < 0.2f ? firstOf(pairs, checkScoreCardBySeq, anyCard) : firstOf(pairs);
}

// The point card to give a partner: a 10, else a king, else a 5, but level 10s are kept longer than kings.
Pick getMaxFaceScoreSeq(const Seqs& seqs, CARD_FACE mainFace) {
  const auto is = [](CARD_FACE face) { return [face](int seq) { return card::face(seq) == face; }; };
  const CARD_FACE first = mainFace == FACE_10 ? FACE_K : FACE_10;
  return firstOf(seqs, is(first), is(FACE_K), is(FACE_10), is(FACE_5));
}

void feedSafeSingle(const FollowTurn& turn, Selection& follow) {
  if (follow.giveSingle(getMaxFaceScoreSeq(follow.singles, turn.mainFace))) return;
  if (follow.giveSingle(firstOf(follow.singles, notJoker))) return;
  // Breaking a pair is cheaper than a joker.
  Seqs pairs = follow.pairs;
  std::ranges::sort(pairs);
  if (!follow.giveFromPair(lastOf(only(pairs, checkScoreCardBySeq)))) follow.giveFromPair(firstOf(pairs));
}

bool worthOvertaking(const FollowTurn& turn, float chance, float power) {
  if (turn.points > 20) return !(chance < 0.3f && power > 1.0f);
  if (turn.points >= 10) return !(chance < 0.4f && power > 1.0f) && !(chance > 0.4f && power > 1.5f);
  if (turn.points > 0) return !(chance < 0.5f && power > 0.5f) && !(chance > 0.5f && power > 0.7f);
  return power <= 0.5f && calSubHandDeckStrengthPower(turn.situation.hand, turn.mainSuit, turn.mainFace) >= 2;
}

// The weakest single that overtakes is also the cheapest: when it is not worth it, no other is.
void protectWeakSingle(const FollowTurn& turn, Selection& follow, float chance) {
  const CardCounts& trumps = turn.own(turn.mainSuit);
  if (turn.points > 20 && chance > 0.3f && !trumps.empty() && cmpSeq(highestOf(trumps), turn.ledSingle())) {
    const auto& [highest, copies] = *trumps.rbegin();
    copies == 1 ? follow.giveSingle(highest) : follow.giveFromPair(highest);
    return;
  }
  const Pick single = firstOf(follow.singles, beats(turn.ledSingle()));
  if (single && worthOvertaking(turn, chance, calSinglePower(*single, turn.mainSuit, turn.mainFace)))
    follow.giveSingle(single);
}

void singleBehindPartner(const FollowTurn& turn, Selection& follow, float chance) {
  if (nobodyCanOvertake(turn) || partnerIsTop(turn)) return feedSafeSingle(turn, follow);
  protectWeakSingle(turn, follow, chance);
}

}  // namespace

Seqs checkSubFollowParter(const FollowTurn& turn) {
  const bool secured = turn.playsLast || partnerIsTop(turn);
  const bool safe = secured && !(turn.singleLed() && turn.nextLacksLed);
  if (!safe && turn.own(turn.led).empty())
    if (Seqs ruff = checkMainKillParter(turn); !ruff.empty()) return ruff;
  return checkSubBeatParter(turn, secured);
}

Seqs checkMainFollowParter(const FollowTurn& turn) {
  const float chance = beatChance(turn);
  Selection follow(turn.own(turn.mainSuit), turn.largest);
  follow.normalBeatTractor();
  follow.spareTractors();
  if (turn.singleLed()) {
    singleBehindPartner(turn, follow, chance);
  } else if (turn.pairLed()) {
    follow.givePair(pairBehindPartner(turn, follow.pairs, chance));
  } else {
    follow.fillPairs(checkScoreCardBySeq, anyCard);
    if (!turn.largest.singles.empty()) follow.fillSingles(checkScoreCardBySeq, anyCard);
  }

  const PointBudget budget{follow, trumpPointBudget(chance)};
  follow.fillPairs(budget.allows(2), anyCard);
  follow.fillSingles(budget.allows(1), anyCard);
  follow.fillFromPairs();
  return checkAttachParter(turn, follow);
}

}  // namespace AIOpt
