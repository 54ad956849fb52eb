// How cards, plays, hands and trump declarations are written down.
//
// A card id names the physical card: suit * 256 + face. A seq adds the card's strength in the current hand, so that
// comparing integers compares cards: bits 0..15 are the id, bits 16..23 the order, bit 24 says that it is trump.
#pragma once

#include <map>
#include <vector>

using CardIds = std::vector<int>;
using Seqs = std::vector<int>;

/// As the main suit, either joker suit means that no suit is trump.
using CARD_SUIT = int;
inline constexpr CARD_SUIT SUIT_NONE = -1, SUIT_DIAMOND = 0, SUIT_CLUB = 1, SUIT_HEART = 2, SUIT_SPADE = 3,
                           SUIT_SMALL_JOKER = 4, SUIT_BIG_JOKER = 5;

using CARD_FACE = int;
inline constexpr CARD_FACE FACE_NONE = -1, FACE_2 = 0, FACE_3 = 1, FACE_4 = 2, FACE_5 = 3, FACE_6 = 4, FACE_7 = 5,
                           FACE_8 = 6, FACE_9 = 7, FACE_10 = 8, FACE_J = 9, FACE_Q = 10, FACE_K = 11, FACE_A = 12,
                           FACE_SMALL_JOKER = 13, FACE_BIG_JOKER = 14;

inline constexpr int CARD_SMALL_JOKER = 0x40D;
inline constexpr int CARD_BIG_JOKER = 0x50E;

namespace card {

inline constexpr int kSeats = 4;
inline constexpr int kOneDeck = 1;
inline constexpr int kTwoDecks = 2;
inline constexpr int kPlainSuits = 4;
inline constexpr int kTrumpFlag = 1 << 24;

constexpr int makeId(CARD_SUIT suit, CARD_FACE face) { return suit * 256 + face; }
constexpr int makeSeq(int id, int order, bool trump) { return id + (order << 16) + (trump ? kTrumpFlag : 0); }
constexpr bool isPlainSuit(CARD_SUIT suit) { return suit >= SUIT_DIAMOND && suit <= SUIT_SPADE; }
/// One of the 54 ids: a face from 2 to A of a plain suit, or a joker.
constexpr bool isCardId(int id) {
  return (id >= 0 && id < makeId(SUIT_SMALL_JOKER, 0) && (id & 0xFF) <= FACE_A) || id == CARD_SMALL_JOKER ||
         id == CARD_BIG_JOKER;
}

// These take a card id or a seq.
constexpr int id(int card) { return card & 0xFFFF; }
constexpr CARD_FACE face(int card) { return card & 0xFF; }
constexpr CARD_SUIT suit(int card) { return (card >> 8) & 0xFF; }
constexpr bool isJoker(int card) { return suit(card) == SUIT_SMALL_JOKER || suit(card) == SUIT_BIG_JOKER; }
constexpr int points(int card) {
  if (face(card) == FACE_5) return 5;
  return face(card) == FACE_10 || face(card) == FACE_K ? 10 : 0;
}
constexpr int points(const std::vector<int>& cards) {
  int sum = 0;
  for (int card : cards) sum += points(card);
  return sum;
}

// These take a seq.
constexpr int order(int seq) { return (seq >> 16) & 0xFF; }
constexpr bool isTrump(int seq) { return (seq & kTrumpFlag) != 0; }
/// Every trump outweighs every side card; cards of equal weight are equally strong.
constexpr int weight(int seq) { return seq >> 16; }
/// The suit that the card counts as in play.
constexpr CARD_SUIT group(int seq, CARD_SUIT mainSuit) { return isTrump(seq) ? mainSuit : suit(seq); }

}  // namespace card

enum CARD_PATTERN : int {
  PATTERN_INVALID = -1,  ///< not of one suit group, or an illegal follow
  PATTERN_ATTACH = 0,    ///< a follow that does not have the led shape
  PATTERN_THROW = 1,     ///< several components led together
  PATTERN_SINGLE = 2,
  PATTERN_PAIR = 3,
  PATTERN_TRACTOR = 4,
};

/// How a play relates to its trick. Every value from PLAY_BIGGER on takes the lead in the trick.
enum PLAY_TYPE : int {
  PLAY_INVALID = -1,
  PLAY_ATTACH = 0,       ///< a discard
  PLAY_FOLLOW = 1,       ///< has the shape but does not beat
  PLAY_BIGGER = 2,       ///< beats; also the lead itself
  PLAY_SHOOT = 3,        ///< trumps a side suit
  PLAY_COVER_SHOOT = 4,  ///< overtrumps
};

enum MAIN_STATUS : int {
  MAIN_NONE = -1,
  MAIN_SINGLE = 0,      ///< one level card shown
  MAIN_PAIR = 1,        ///< a pair of level cards shown
  MAIN_REINFORCED = 2,  ///< the declarer added the second card
  MAIN_OVERTURNED = 3,  ///< another player's pair overturned a single card
  MAIN_SMALL_JOKERS = 4,
  MAIN_BIG_JOKERS = 5,
  MAIN_BOTTOM_UP = 6,  ///< the bottom was fried
  MAIN_TURNED_UP = 7,  ///< nobody declared, so a card of the bottom named the suit
  MAIN_RIVER = 8,      ///< five cards crossed the river
};

/// Pairs of consecutive strength.
struct ZZCARDTRACTOR {
  int firstSeq = -1;
  Seqs pairSeqs;  ///< one seq a pair, strongest first
  int pairCount = -1;

  /// More pairs first, then the higher seq.
  static bool compute(const ZZCARDTRACTOR& x, const ZZCARDTRACTOR& y) {
    return x.pairCount != y.pairCount ? x.pairCount > y.pairCount : x.firstSeq > y.firstSeq;
  }
  bool operator==(const ZZCARDTRACTOR&) const = default;
};
using Tractors = std::vector<ZZCARDTRACTOR>;

/// Values of ZZCARDSET::type.
inline constexpr int CARD_TYPE_MIXED = -1, CARD_TYPE_SIDE = 0, CARD_TYPE_TRUMP = 1;

/// A classified play. A follow of the led shape carries the lead's suit and pattern, even when it is trump.
struct ZZCARDSET {
  int type = CARD_TYPE_MIXED;
  CARD_SUIT suit = SUIT_NONE;
  CARD_PATTERN pattern = PATTERN_INVALID;
  int count = 0;
  Seqs singles;       ///< strongest first
  Seqs pairs;         ///< one seq for each pair outside the tractors, strongest first
  Tractors tractors;  ///< the one with the strongest first pair comes first

  bool operator==(const ZZCARDSET&) const = default;
};

/// Seq to the number of copies held.
using CardCounts = std::map<int, int>;

/// A hand by suit group; every trump lies under the main suit. A void suit may have no entry.
struct ZZHANDDECK {
  int count = 0;
  std::map<CARD_SUIT, CardCounts> groups;

  bool operator==(const ZZHANDDECK&) const = default;
};

/// A player's level cards of each suit, and the jokers under their own suits.
using ZZMAINCOUNT = std::map<CARD_SUIT, int>;

/// One trump declaration.
struct ZZMAINSTATUS {
  CARD_SUIT suit = SUIT_NONE;
  MAIN_STATUS status = MAIN_NONE;
  int seatId = -1;
  CardIds cardIds;

  bool operator==(const ZZMAINSTATUS&) const = default;
};

/// The house rules of a table.
struct ZZPLAYCONFIG {
  int face = -1;  ///< the most levels that a side climbs in one hand; no cap unless above 0
  int throwPenalty = 10;
  std::vector<CARD_FACE> mustFaces{FACE_A};  ///< a climb stops at these faces
};
