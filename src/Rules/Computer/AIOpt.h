// The computer player: declaring, frying, burying, leading and following, each a pure function of what the seat knows.
#pragma once

#include <optional>
#include <vector>

#include "Records/Cards.h"
#include "Rules/Computer/PlayMemory.h"

namespace AIOpt {

// The table as far as declaring, frying and burying after a fry look at it.
struct DeclareSituation {
  int seat = 0;
  int banker = -1;    // -1 while none is known
  int declarer = -1;  // who made the declaration or fry in force
  CARD_SUIT mainSuit = SUIT_NONE;
  CARD_FACE mainFace{};
  MAIN_STATUS status = MAIN_NONE;
  bool bottomFrying = false;            // the hand is of the bottom-frying variant
  int shownCount = 0;                   // cards shown by the declaration or fry in force
  std::vector<CARD_SUIT> shownSuits{};  // the suit of each declaration and fry of this hand
};

// What a seat knows when it leads or follows. Cards are seqs.
struct PlaySituation {
  int seat = 0;
  int banker = -1;
  CARD_SUIT mainSuit{};
  CARD_FACE mainFace{};
  ZZHANDDECK hand{};
  Seqs played{};              // by all seats in this hand, the current trick included
  Seqs bottom{};              // as it lies (ids or seqs)
  bool buriedBottom = false;  // this seat buried it
  int scoreGrabbed = 0;       // the defenders' points from tricks
  int scoreThrow = 0;         // and from failed throws
};

// The trick so far.
struct Trick {
  int leader = 0;
  int largestSeat = 0;
  ZZCARDSET largest{};  // the winning play, which carries the led suit and shape
  Seqs cards{};         // the seqs played to it by all seats
};

struct Follow {
  Seqs seqs;
  bool repaired = false;  // the heuristics' choice was not legal, and this is the plain legal follow
};

struct HandPower {
  float main = 0;
  float secondary = 0;
};

// Trump power and side power of a list of card ids under a supposed trump.
HandPower getHandcardPower(const CardIds& cardIds, CARD_SUIT mainSuit, CARD_FACE mainFace);

// The suit that the seat proposes to declare on receiving `cardId`, the last of `dealtIds`.
std::optional<CARD_SUIT> AIAboutMain(const CardIds& dealtIds, int cardId, const DeclareSituation& situation);

// The fry that the seat makes; suit and status are -1 when it passes.
ZZMAINSTATUS AIBottomUp(const ZZHANDDECK& hand, const DeclareSituation& situation);

// The card ids that the banker of a two-deck hand buries. `hand` is without the bottom.
CardIds AICover(const ZZHANDDECK& hand, CARD_SUIT mainSuit, CARD_FACE mainFace, const CardIds& bottomIds);

// The card ids that a seat buries after frying. `hand` is without the bottom.
CardIds AIBottomCover(const ZZHANDDECK& hand, const DeclareSituation& situation, const CardIds& bottomIds);

// The six seqs that the banker of a one-deck hand buries, taken first from `preferredSeqs`.
Seqs AIOneDeckCover(const ZZHANDDECK& hand, const Seqs& preferredSeqs = {});

// The seqs to lead: held, of one suit group, and empty only when the hand is.
Seqs AIPlay(const PlaySituation& situation, const PlayMemory& memory);

// The seqs to follow with: always held and legal.
Follow AIFollow(const PlaySituation& situation, const Trick& trick, const PlayMemory& memory);

}  // namespace AIOpt
