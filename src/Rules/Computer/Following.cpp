#include "Rules/Computer/Following.h"

#include "Rules/Cards/RuleFollow.h"

namespace AIOpt {
namespace {

Seqs chooseFollow(const FollowTurn& turn, bool partnerWinning) {
  if (turn.led == turn.mainSuit) return partnerWinning ? checkMainFollowParter(turn) : checkMainFollowOppo(turn);
  return partnerWinning ? checkSubFollowParter(turn) : checkSubFollowOppo(turn);
}

}  // namespace

Follow AIFollow(const PlaySituation& situation, const Trick& trick, const PlayMemory& memory) {
  const FollowTurn turn(situation, trick, memory);
  Seqs seqs = chooseFollow(turn, isParter(situation.seat, trick.largestSeat));
  if (RuleFollow::isLegalFollow(trick.largest, situation.mainSuit, situation.hand, seqs))
    return {.seqs = std::move(seqs)};
  return {.seqs = RuleFollow::getPlainFollow(trick.largest, situation.mainSuit, situation.hand), .repaired = true};
}

}  // namespace AIOpt
