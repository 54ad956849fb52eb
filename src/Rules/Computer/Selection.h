// A follow in the making: the pairs and singles of one suit group, given one by one until the lead is matched.
#pragma once

#include "Rules/Computer/Choosing.h"
#include "Rules/Computer/Tractors.h"

namespace AIOpt {

// Every `give` does nothing and answers false when handed no card, so steps chain with || and loops end by themselves.
class Selection {
 public:
  Selection(const CardCounts& group, const ZZCARDSET& led);

  bool givePair(Pick pair);
  bool giveSingle(Pick single);
  // Both cards of a pair, or one when only one is needed.
  bool giveFromPair(Pick pair);

  // Each gives what is still needed, always the first unit that passes the earliest of the tests, and answers
  // whether that was enough.
  template <class... Tests>
  bool fillPairs(Tests... tests) {
    while (pairsNeeded > 0 && givePair(firstOf(pairs, tests...))) {
    }
    return pairsNeeded <= 0;
  }
  template <class... Tests>
  bool fillSingles(Tests... tests) {
    while (!complete() && giveSingle(firstOf(singles, tests...))) {
    }
    return complete();
  }
  template <class... Tests>
  bool fillFromPairs(Tests... tests) {
    while (!complete() && giveFromPair(firstOf(pairs, tests...))) {
    }
    return complete();
  }

  // Gives a tractor of each led length, or nothing at all.
  bool giveMatchingTractors();
  // Gives the tractors that the lead calls for, as far as the group has them.
  void normalBeatTractor();
  // Moves the pairs that form tractors behind the others, so that they are given last.
  void spareTractors();

  bool complete() const { return cardsNeeded <= 0; }

  Seqs pairs;    // still held, weakest first until a step reorders them
  Seqs singles;  // likewise
  Seqs cards;    // given so far
  int cardsNeeded;
  int pairsNeeded;

 private:
  void giveTractor(const ZZCARDTRACTOR& tractor);

  const Tractors& ledTractors_;
};

}  // namespace AIOpt
