// What the computer players remember of a hand: which seat has shown that it lacks pairs or cards in which suit group.
#pragma once

#include <array>

#include "Records/Cards.h"

namespace AIOpt {

// One memory serves all computer seats and belongs to the hand flow. It holds guesses as well as facts: a seat that
// gives up an ace, or a 10 or a king to an opponent, is taken to be out of the suit.
class PlayMemory {
 public:
  // Forgets everything; called when a hand is dealt.
  void initPlayInfo() { playInfos_ = {}; }

  // Records an accepted follow. `largest` and `largestSeat` are the trick's winner after the follow was judged.
  void updatePlayedInfo(const ZZCARDSET& largest, int largestSeat, const ZZCARDSET& follow, int seat,
                        CARD_SUIT mainSuit);

  bool lackPair(int seat, CARD_SUIT group) const { return find(seat, group).lackPair; }
  bool lackSuit(int seat, CARD_SUIT group) const { return find(seat, group).lackSuit; }

  // Whether both opponents of the seat are out of the group.
  bool judgeTwoOppoMainLack(int seat, CARD_SUIT group) const;

 private:
  struct SuitInfo {
    bool lackPair = false;
    bool lackSuit = false;
  };
  using PlayInfo = std::array<SuitInfo, 6>;  // by suit group

  static bool isKnown(int seat, CARD_SUIT group);
  SuitInfo find(int seat, CARD_SUIT group) const;

  std::array<PlayInfo, 4> playInfos_{};
};

}  // namespace AIOpt
