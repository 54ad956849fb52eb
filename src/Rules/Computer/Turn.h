// One lead or follow as the computer player sees it: its own cards, the cards it has not seen, what the others lack.
#pragma once

#include "Rules/Computer/AIOpt.h"
#include "Rules/Computer/Choosing.h"

namespace AIOpt {

// The cards of which the seat has seen no copy. It is a one-deck view, so it never holds a pair.
ZZHANDDECK getLeftDeck(const PlaySituation& situation, bool bottomSeen);

struct Turn {
  Turn(const PlaySituation& situation, const PlayMemory& memory);

  const CardCounts& own(CARD_SUIT group) const { return getCardMapByHandCardType(situation.hand, group); }
  const CardCounts& unseen(CARD_SUIT group) const { return getCardMapByHandCardType(unseenDeck, group); }

  bool nextLacks(CARD_SUIT group) const { return memory.lackSuit(getNextSeatId(seat), group); }
  bool previousLacks(CARD_SUIT group) const { return memory.lackSuit(getPreSeatId(seat), group); }
  bool partnerLacks(CARD_SUIT group) const { return memory.lackSuit(getOppoSeatId(seat), group); }

  const PlaySituation& situation;
  const PlayMemory& memory;
  const int seat;
  const CARD_SUIT mainSuit;
  const CARD_FACE mainFace;
  const ZZHANDDECK unseenDeck;
};

struct FollowTurn : Turn {
  FollowTurn(const PlaySituation& situation, const Trick& trick, const PlayMemory& memory);

  // The strongest single and pair of the winning play. It is a whole play, so a plan that is short of singles or pairs
  // for its shape finds one there.
  int ledSingle() const { return largest.singles.front(); }
  int ledPair() const { return largest.pairs.front(); }
  bool singleLed() const { return largest.pattern == PATTERN_SINGLE; }
  bool pairLed() const { return largest.pattern == PATTERN_PAIR; }
  bool throwLed() const { return largest.pattern == PATTERN_THROW; }

  // The defenders' points should they take the trick as it stands.
  int scoreWithTrick() const { return situation.scoreGrabbed + situation.scoreThrow + points; }

  // How likely the next seat is to add points to the trick.
  float calNextAttachScoreRate() const;

  const ZZCARDSET& largest;
  const CARD_SUIT led;
  const int points;  // in the trick so far
  const bool playsLast;
  const bool partnerPlayed;
  const bool nextLacksLed;  // false when nobody plays after this seat
};

}  // namespace AIOpt
