#include "Rules/Computer/Following.h"

#include "Rules/Cards/RuleCardSet.h"
#include "Rules/Cards/RuleFollow.h"

namespace AIOpt {
namespace {

Seqs chooseFollow(const FollowTurn& turn, bool partnerWinning) {
  if (turn.led == turn.mainSuit) return partnerWinning ? checkMainFollowParter(turn) : checkMainFollowOppo(turn);
  return partnerWinning ? checkSubFollowParter(turn) : checkSubFollowOppo(turn);
}

}  // namespace

Follow AIFollow(const PlaySituation& situation, const Trick& trick, const PlayMemory& memory) {
  // Every plan reads the winning play's parts. A record that is no play, which only a fault elsewhere can leave,
  // gets the rules' own follow.
  if (!RuleCardSet::isWholePlay(trick.largest))
    return {.seqs = RuleFollow::getPlainFollow(trick.largest, situation.mainSuit, situation.hand), .repaired = true};
  const FollowTurn turn(situation, trick, memory);
  Seqs seqs = chooseFollow(turn, isParter(situation.seat, trick.largestSeat));
  if (RuleFollow::isLegalFollow(trick.largest, situation.mainSuit, situation.hand, seqs))
    return {.seqs = std::move(seqs)};
  return {.seqs = RuleFollow::getPlainFollow(trick.largest, situation.mainSuit, situation.hand), .repaired = true};
}

}  // namespace AIOpt
