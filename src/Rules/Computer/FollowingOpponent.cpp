// How the computer player follows while an opponent is winning the trick.
#include "Rules/Computer/Following.h"
#include "Rules/Computer/Power.h"

namespace AIOpt {
namespace {

// With so many points the defenders take the bank.
constexpr int kBankBreakingPoints = 80;

// Aces, level cards and jokers: trumps that the next seat will find hard to beat.
auto isHighTrump(const FollowTurn& turn) {
  return [face = turn.mainFace](int seq) { return isAce(seq) || isJoker(seq) || card::face(seq) == face; };
}

// A small joker is spent on 10 points, a big one on 20.
auto worthSpendingOn(int points) {
  return [points](int seq) { return !isJoker(seq) || points >= (isBigJoker(seq) ? 20 : 10); };
}

// Ruffing a side suit

bool ruffPairs(const FollowTurn& turn, Selection& ruff) {
  if (ruff.pairsNeeded <= 0) return true;
  ruff.spareTractors();
  return ruff.givePair(firstOf(ruff.pairs, beats(turn.ledPair()))) && ruff.fillPairs();
}

Pick ruffingSingle(const FollowTurn& turn, const Seqs& singles) {
  const Seqs winners = only(singles, beats(turn.ledSingle()));
  if (turn.playsLast) {
    if (turn.scoreWithTrick() >= kBankBreakingPoints) return firstOf(winners, checkScoreCardBySeq, anyCard);
    return firstOf(winners, checkScoreCardBySeq, worthSpendingOn(turn.points));
  }
  const bool nextMayOverruff = turn.unseen(turn.led).empty() || (turn.nextLacksLed && !turn.nextLacks(turn.mainSuit));
  if (nextMayOverruff) return firstOf(only(winners, isPlain), isHighTrump(turn), anyCard);
  return firstOf(singles, checkScoreCardBySeq) ? firstOf(winners, checkScoreCardBySeq) : firstOf(winners);
}

bool ruffSingles(const FollowTurn& turn, Selection& ruff) {
  if (ruff.complete()) return true;
  if (!ruff.giveSingle(ruffingSingle(turn, ruff.singles))) return false;
  if (turn.playsLast) ruff.fillSingles(checkScoreCardBySeq);
  takeTractorsFromPairs(ruff.pairs);  // a tractor is not broken up for filler
  return ruff.fillSingles() || ruff.fillFromPairs();
}

Seqs checkMainKillOppo(const FollowTurn& turn) {
  if (!turn.own(turn.led).empty()) return {};
  Selection ruff(turn.own(turn.mainSuit), turn.largest);
  return ruff.giveMatchingTractors() && ruffPairs(turn, ruff) && ruffSingles(turn, ruff) ? ruff.cards : Seqs{};
}

// Following a side suit

Pick beatingSideSingle(const FollowTurn& turn, const Seqs& singles) {
  const Seqs strongestFirst = reversed(only(singles, beats(turn.ledSingle())));
  if (turn.playsLast) {
    const Pick points = firstOf(strongestFirst, checkScoreCardBySeq);
    return points ? points : lastOf(strongestFirst);
  }
  return firstOf(strongestFirst, [&](int seq) {
    return isPlain(seq) || (checkSuitMaxPattern(seq, 1, turn.unseen(turn.led)) && !turn.nextLacksLed);
  });
}

Seqs checkSubBeatOppo(const FollowTurn& turn) {
  Selection follow(turn.own(turn.led), turn.largest);
  follow.normalBeatTractor();
  if (turn.pairLed()) follow.givePair(firstOf(follow.pairs, beats(turn.ledPair())));
  follow.fillPairs(isPlain, anyCard);
  if (turn.singleLed()) follow.giveSingle(beatingSideSingle(turn, follow.singles));
  follow.fillSingles(isPlain, anyCard);
  follow.fillFromPairs(isPlain, anyCard);
  return checkAttachOppo(turn, follow);
}

// Following trumps

struct Ambition {
  bool mustWin = false;         // with the strongest trump
  bool spendLevelCard = false;  // to get the lead for good side cards
};

Ambition ambitionOf(const FollowTurn& turn) {
  Ambition ambition;
  const PlaySituation& situation = turn.situation;
  if (turn.playsLast) {
    ambition.mustWin = checkScoreIsOtherLevel(situation.scoreGrabbed, situation.scoreThrow, turn.points);
  } else {
    const float sidePower = calSubHandDeckStrengthPower(situation.hand, turn.mainSuit, turn.mainFace);
    ambition.mustWin = turn.points > (turn.partnerPlayed ? 20 : 10) || sidePower >= 5.5f;
    ambition.spendLevelCard = sidePower >= 2;
  }
  return ambition;
}

auto isLevelCard(const FollowTurn& turn) {
  return [face = turn.mainFace](int seq) { return card::face(seq) == face; };
}

// Whether trumps of this power are too dear for the points at stake.
bool tooDear(const FollowTurn& turn, float power) {
  if (!turn.partnerPlayed) return turn.points < 10 && power > 1.0f;
  if (turn.points == 0) return power > (turn.calNextAttachScoreRate() <= 0.35 ? 0.5f : 0.7f);
  if (turn.points < 10) return power > 0.7f;
  return turn.points <= 20 && power > 1.5f;
}

// The weakest pair that wins is also the cheapest: when it is too dear, so are the others.
Pick beatingTrumpPair(const FollowTurn& turn, const Seqs& pairs) {
  const Seqs winners = only(pairs, beats(turn.ledPair()));
  if (winners.empty()) return std::nullopt;
  const Ambition ambition = ambitionOf(turn);
  if (ambition.mustWin) return winners.back();
  if (const Pick level = firstOf(winners, isLevelCard(turn)); level && ambition.spendLevelCard) return level;
  return tooDear(turn, calPairPower(winners.front(), turn.mainSuit, turn.mainFace)) ? Pick{} : winners.front();
}

Pick affordableTrumpSingle(const FollowTurn& turn, const Seqs& winners) {
  if (const Pick points = firstOf(winners, checkScoreCardBySeq); points && turn.playsLast) return points;
  const auto holdsOffNextSeat = [&](int seq) {
    return isHighTrump(turn)(seq) || (turn.mainFace == FACE_K && card::face(seq) >= FACE_J);
  };
  const Pick single = turn.playsLast ? firstOf(winners) : firstOf(winners, allOf(isPlain, holdsOffNextSeat));
  return single && !tooDear(turn, calSinglePower(*single, turn.mainSuit, turn.mainFace)) ? single : Pick{};
}

bool beatTrumpSingle(const FollowTurn& turn, Selection& follow) {
  const Ambition ambition = ambitionOf(turn);
  const Seqs winners = only(follow.singles, beats(turn.ledSingle()));
  if (ambition.mustWin &&
      (follow.giveSingle(lastOf(winners)) || follow.giveFromPair(firstOf(follow.pairs, beats(turn.ledSingle())))))
    return true;
  if (ambition.spendLevelCard && follow.giveSingle(firstOf(winners, isLevelCard(turn)))) return true;
  return follow.giveSingle(affordableTrumpSingle(turn, winners));
}

// The single for a trick that the seat has not set out to win. `singles` has its point cards last.
Pick spareTrumpSingle(const FollowTurn& turn, const Seqs& singles) {
  const auto wins = beats(turn.ledSingle());
  const auto cheap = allOf(isPlain, notJoker);
  if (!firstOf(singles, wins)) return firstOf(singles, cheap, anyCard);
  if (turn.playsLast)
    return firstOf(singles, allOf(wins, checkScoreCardBySeq), allOf(wins, worthSpendingOn(turn.points)), cheap,
                   anyCard);
  const auto keepsBankStanding = [score = turn.scoreWithTrick()](int seq) {
    return score >= kBankBreakingPoints || score + card::points(seq) < kBankBreakingPoints;
  };
  return firstOf(singles, allOf(wins, cheap), isJoker, keepsBankStanding, anyCard);
}

}  // namespace

Seqs checkSubFollowOppo(const FollowTurn& turn) { return firstAnswer(turn, checkMainKillOppo, checkSubBeatOppo); }

Seqs checkMainFollowOppo(const FollowTurn& turn) {
  Selection follow(turn.own(turn.mainSuit), turn.largest);
  follow.normalBeatTractor();
  if (turn.pairLed()) follow.givePair(beatingTrumpPair(turn, follow.pairs));
  if (turn.singleLed() && beatTrumpSingle(turn, follow)) return follow.cards;

  follow.fillPairs();
  std::ranges::stable_partition(follow.singles, isPlain);
  if (turn.singleLed()) follow.giveSingle(spareTrumpSingle(turn, follow.singles));
  follow.fillSingles();
  follow.fillFromPairs();
  return checkAttachOppo(turn, follow);
}

}  // namespace AIOpt
