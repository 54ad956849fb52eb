// When the computer player declares trump, reinforces, overturns and fries the bottom.
#include <limits>
#include <span>

#include "Rules/Computer/Choosing.h"
#include "Rules/Computer/Power.h"

namespace AIOpt {
namespace {

constexpr int kFullHand = 25;
// The lowest float rather than 0, so that a rule without a power limit also passes a hand of
// negative power.
constexpr float kAnyPower = std::numeric_limits<float>::lowest();

// The seat's relation to the banker; a row of a table may name several.
enum Role { NoBanker = 1, Banker = 2, BankersPartner = 4, Defender = 8 };
// Who made the declaration in force.
enum Declarer { MySide = 1, OpposingBanker = 2, OtherOpponent = 4, Opponent = OpposingBanker | OtherOpponent };

Role roleOf(const DeclareSituation& table) {
  if (table.banker < 0) return NoBanker;
  if (table.seat == table.banker) return Banker;
  return isParter(table.seat, table.banker) ? BankersPartner : Defender;
}

// Needs a declaration in force. While no banker is known, an opponent's declaration comes out as
// OtherOpponent, since a real seat never equals -1; the NoBanker rows name Opponent, which covers
// both kinds.
Declarer declarerOf(const DeclareSituation& table) {
  if (isParter(table.seat, table.declarer)) return MySide;
  return table.declarer == table.banker ? OpposingBanker : OtherOpponent;
}

// The share of the card's suit among the cards that are neither jokers nor of its face.
float calSameSuitRate(const CardIds& cardIds, int cardId) {
  // Five cards of the suit among 17 that count give 0.29. A joker shares its suit with no plain
  // card, so its rate is 0, as is that of a hand without plain cards.
  const Seqs plain = only(cardIds, [&](int id) { return !isJoker(id) && card::face(id) != card::face(cardId); });
  const Seqs sameSuit = only(plain, [&](int id) { return card::suit(id) == card::suit(cardId); });
  return plain.empty() ? 0 : float(sameSuit.size()) / float(plain.size());
}

// Showing one's own suit: the share of it that a hand of so many cards needs.
struct RateRule {
  Role role;
  int fromCards;
  int toCards;
  double rate;
};

// Below the first band of its role a seat does not declare. The 0.29 of five in 17 is enough for
// NoBanker with 20 cards dealt, but not with 21, where 0.3 is needed.
constexpr RateRule kFirstDeclaration[] = {
    {NoBanker, 6, 20, 0.25},      {NoBanker, 21, 25, 0.3},                                        //
    {Banker, 10, 12, 0.4},        {Banker, 13, 20, 0.35},        {Banker, 21, 25, 0.25},          //
    {BankersPartner, 8, 12, 0.5}, {BankersPartner, 13, 20, 0.4}, {BankersPartner, 21, 25, 0.35},  //
    {Defender, 8, 10, 0.35},      {Defender, 11, 20, 0.3},       {Defender, 21, 25, 0.25},
};
// Rows for the banker alone, so no other role reinforces its single.
constexpr RateRule kReinforcement[] = {{Banker, 8, 10, 0.5}, {Banker, 11, 20, 0.4}, {Banker, 21, 25, 0.3}};

bool meetsAny(std::span<const RateRule> rules, const CardIds& dealt, int cardId, const DeclareSituation& table) {
  const int cards = countOf(dealt);
  const float rate = calSameSuitRate(dealt, cardId);
  return std::ranges::any_of(rules, [&](const RateRule& rule) {
    return rule.role == roleOf(table) && cards >= rule.fromCards && cards <= rule.toCards && rate >= rule.rate;
  });
}

bool AIGrabMain(const CardIds& dealt, int cardId, const DeclareSituation& table) {
  return meetsAny(kFirstDeclaration, dealt, cardId, table);
}

bool AISaveMain(const CardIds& dealt, int cardId, const DeclareSituation& table) {
  return meetsAny(kReinforcement, dealt, cardId, table);
}

// Taking the trump from somebody: what the hand needs under the new trump.
struct OverturnRule {
  // Roles and declarers are bit masks tested with &, unlike the one role of a RateRule. Fields
  // that a row leaves out keep the defaults below, which no hand of up to 25 cards fails.
  int roles;
  int declarers;
  int fromCards = 0;
  int toCards = kFullHand;
  float main = kAnyPower;
  float side = kAnyPower;
  double newSuitRate = 0;  // at least
  double oldSuitRate = 1;  // at most
};

// One matching row is enough. Taking over from one's own side needs 20 cards, trump power and a
// thin old suit; against an opponent no power is asked. A defender facing the banker's declaration
// needs 0.25 at 12 cards, and from 15 also at most 0.25 in the old suit.
constexpr OverturnRule kLevelPairOverturn[] = {
    {.roles = NoBanker, .declarers = MySide, .fromCards = 20, .main = 4, .newSuitRate = 0.4, .oldSuitRate = 0.2},
    {.roles = Banker, .declarers = MySide, .fromCards = 20, .main = 4, .newSuitRate = 0.3, .oldSuitRate = 0.2},
    {.roles = BankersPartner, .declarers = MySide, .fromCards = 20, .main = 6, .newSuitRate = 0.45, .oldSuitRate = 0.2},
    {.roles = Defender, .declarers = MySide, .fromCards = 20, .main = 6, .newSuitRate = 0.35, .oldSuitRate = 0.2},
    {.roles = NoBanker, .declarers = Opponent, .fromCards = 15, .newSuitRate = 0.25},
    {.roles = Banker | BankersPartner, .declarers = Opponent, .fromCards = 10, .toCards = 14, .newSuitRate = 0.3},
    {.roles = Banker | BankersPartner,
     .declarers = Opponent,
     .fromCards = 15,
     .newSuitRate = 0.25,
     .oldSuitRate = 0.25},
    {.roles = Defender, .declarers = OpposingBanker, .fromCards = 10, .toCards = 14, .newSuitRate = 0.25},
    {.roles = Defender, .declarers = OpposingBanker, .fromCards = 15, .newSuitRate = 0.25, .oldSuitRate = 0.25},
    {.roles = Defender, .declarers = OtherOpponent, .fromCards = 10, .toCards = 14, .newSuitRate = 0.3},
    {.roles = Defender, .declarers = OtherOpponent, .fromCards = 15, .newSuitRate = 0.3, .oldSuitRate = 0.25},
};

// No row sets newSuitRate, since a joker's is 0. Both powers count instead, and at least 20 cards
// must have been dealt.
constexpr OverturnRule kJokerPairOverturn[] = {
    {.roles = NoBanker | Banker, .declarers = MySide, .fromCards = 20, .main = 6, .side = 8, .oldSuitRate = 0.2},
    {.roles = BankersPartner | Defender,
     .declarers = MySide,
     .fromCards = 20,
     .main = 8,
     .side = 8,
     .oldSuitRate = 0.2},
    {.roles = NoBanker, .declarers = Opponent, .fromCards = 20, .main = 4, .side = 4},
    {.roles = Banker | BankersPartner,
     .declarers = Opponent,
     .fromCards = 20,
     .main = 6,
     .side = 6,
     .oldSuitRate = 0.25},
    {.roles = Defender, .declarers = OpposingBanker, .fromCards = 20, .main = 4, .side = 6, .oldSuitRate = 0.25},
    {.roles = Defender, .declarers = OtherOpponent, .fromCards = 20, .main = 6, .side = 8, .oldSuitRate = 0.3},
};

constexpr int kAnyRole = NoBanker | Banker | BankersPartner | Defender;

constexpr OverturnRule kLevelPairFry[] = {
    {.roles = NoBanker, .declarers = MySide, .main = 4, .side = 3},
    {.roles = Banker, .declarers = MySide, .main = 4},
    {.roles = BankersPartner | Defender, .declarers = MySide, .main = 6},
    {.roles = NoBanker, .declarers = Opponent, .main = 3},
    {.roles = kAnyRole & ~NoBanker, .declarers = Opponent, .main = 2.5f},
};

constexpr OverturnRule kJokerPairFry[] = {
    {.roles = NoBanker | Banker, .declarers = MySide, .main = 6, .side = 8},
    {.roles = BankersPartner | Defender, .declarers = MySide, .main = 8, .side = 8},
    {.roles = NoBanker, .declarers = Opponent, .main = 4, .side = 4},
    {.roles = kAnyRole & ~NoBanker, .declarers = Opponent, .main = 3, .side = 3},
};

// Leaves a rule's card counts and suit rates to the caller, so that declaring and frying can share
// it; the frying rows set neither.
bool allows(const OverturnRule& rule, const DeclareSituation& table, const HandPower& power) {
  return (rule.roles & roleOf(table)) && (rule.declarers & declarerOf(table)) && power.main >= rule.main &&
         power.secondary >= rule.side;
}

bool AIAntiNoneMain(const CardIds& dealt, int cardId, const DeclareSituation& table) {
  // A declaration of this status by one's own side stands. The MySide rows thus serve against a
  // single or, for jokers, against a status above MAIN_PAIR.
  if (declarerOf(table) == MySide && table.status == MAIN_PAIR) return false;

  // For jokers the hand is weighed with nothing but jokers as trump.
  const bool jokers = isJoker(cardId);
  // The card's own face goes in as the level face. For a joker that is a joker's face, so the
  // level cards do not count as trump.
  const HandPower power = getHandcardPower(dealt, jokers ? SUIT_BIG_JOKER : card::suit(cardId), card::face(cardId));
  const float newSuitRate = calSameSuitRate(dealt, cardId);
  const float oldSuitRate = calSameSuitRate(dealt, card::makeId(table.mainSuit, table.mainFace));
  const auto met = [&, cards = countOf(dealt)](const OverturnRule& rule) {
    return allows(rule, table, power) && cards >= rule.fromCards && cards <= rule.toCards &&
           newSuitRate >= rule.newSuitRate && oldSuitRate <= rule.oldSuitRate;
  };
  return jokers ? std::ranges::any_of(kJokerPairOverturn, met) : std::ranges::any_of(kLevelPairOverturn, met);
}

// Settles from the status and the number of copies whether the seat may open, reinforce or
// overturn, and leaves the strength of the hand to the matching rule table.
bool wantsToDeclare(const CardIds& dealt, int cardId, const DeclareSituation& table) {
  const bool joker = isJoker(cardId);
  if (!joker && card::face(cardId) != table.mainFace) return false;

  // The received card is already in dealt, so a count of 1 means its first copy. A second copy
  // cannot open the declaring; it serves to reinforce or overturn.
  const auto copies = std::ranges::count(dealt, cardId);
  if (table.status == MAIN_NONE) return !joker && copies == 1 && AIGrabMain(dealt, cardId, table);
  if (copies != 2) return false;

  const bool singleShown = table.status == MAIN_SINGLE;
  if (table.seat == table.declarer)
    return singleShown && card::suit(cardId) == table.mainSuit && AISaveMain(dealt, cardId, table);
  // Where the bottom can be fried, the others keep their pairs for that.
  if (table.bottomFrying && table.seat != table.banker) return false;

  // The status decides which pair may overturn: a level pair goes over a single, while a joker
  // pair waits until a pair has been shown.
  const bool pairShown = table.status >= MAIN_PAIR && table.status <= MAIN_SMALL_JOKERS;
  return (joker ? pairShown : singleShown) && AIAntiNoneMain(dealt, cardId, table);
}

// The pairs that outrank what has been shown, weakest first.
Seqs fryingPairs(const ZZHANDDECK& hand, const DeclareSituation& table) {
  if (table.shownCount == 0) return {};
  // Level cards of every suit lie in the trump group, so pairs of other suits are found here too.
  // Over a shown pair of hearts a spade pair passes and a club pair does not; over a single card
  // any level pair will do.
  return only(getPairsFromCardMap(getCardMapByHandCardType(hand, table.mainSuit)), [&](int seq) {
    return (isJoker(seq) || card::face(seq) == table.mainFace) &&
           (table.shownCount != 2 || card::suit(seq) > table.mainSuit);
  });
}

}  // namespace

std::optional<CARD_SUIT> AIAboutMain(const CardIds& dealtIds, int cardId, const DeclareSituation& situation) {
  if (!wantsToDeclare(dealtIds, cardId, situation)) return std::nullopt;
  return card::suit(cardId);
}

ZZMAINSTATUS AIBottomUp(const ZZHANDDECK& hand, const DeclareSituation& situation) {
  const Seqs cards = RuleDeck::getSeqsAllFromDeck(hand);
  Pick best;
  HandPower bestPower;
  for (int pair : fryingPairs(hand, situation)) {
    const HandPower power = getHandcardPower(cards, card::suit(pair), situation.mainFace);
    // A tie keeps the earlier pair: totals of 5 + 1 and then 4 + 2 leave the first in place. As
    // bestPower starts at zero, a pair whose total is not positive is never chosen.
    if (power.main + power.secondary <= bestPower.main + bestPower.secondary) continue;
    best = card::id(pair);
    bestPower = power;
  }

  // The pair with the highest total alone is put to the table of its kind; if it fails there, the
  // seat passes without trying another.
  const auto met = [&](const OverturnRule& rule) { return allows(rule, situation, bestPower); };
  if (best && (isJoker(*best) ? std::ranges::any_of(kJokerPairFry, met) : std::ranges::any_of(kLevelPairFry, met)))
    return {card::suit(*best), MAIN_BOTTOM_UP, situation.seat, asPair(best)};
  return {SUIT_NONE, MAIN_NONE, situation.seat, {}};
}

}  // namespace AIOpt
