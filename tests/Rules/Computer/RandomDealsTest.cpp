// Four computer players on seeded deals: whatever they bury, lead and follow must be held and legal.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <random>

#include "Rules/Cards/RuleCardSet.h"
#include "Rules/Cards/RuleDeal.h"
#include "Rules/Cards/RuleFollow.h"
#include "Rules/Cards/RulePlay.h"
#include "Rules/Cards/RuleShuffle.h"
#include "Rules/Computer/AIOpt.h"
#include "Rules/Computer/Choosing.h"
#include "Rules/Computer/Evaluation.h"
#include "Rules/Computer/Hands.h"

namespace {

using namespace AIOpt;
using namespace support;
using game::CardUtil::append;
using game::CardUtil::getOtherSeqs;
using game::CardUtil::holds;

// The variant sets the number of decks, who buries and which burial routine is asked. Classic and
// OneDeck let the banker bury; Fried takes the burier from the seed, so it can be another seat
// than the banker.
enum class Variant { Classic, Fried, OneDeck };

// One tally runs through the hands of a variant, so the share of repaired follows is judged over
// them together and not hand by hand.
struct Tally {
  int follows = 0;
  int repaired = 0;
};

class ComputerHand {
 public:
  // The seed alone fixes the deal and the table. Seed 17 gives banker 1, main suit 5 and main face
  // 4, and under Fried the burier is 17 / 4 % 4 = 0.
  ComputerHand(Variant variant, int seed)
      : variant_(variant), table_{.banker = seed % 4, .mainSuit = seed % 6, .mainFace = seed % 13} {
    const int decks = variant == Variant::OneDeck ? 1 : 2;
    RuleShuffle shuffle(decks, seed);
    CardIds ids = decks == 1 ? shuffle.getNoMacthingCardIds() : shuffle.getCardIds(table_.mainFace);
    table_.bottom = RuleDeal::getBottomCard(ids, decks);
    for (const CardIds& hand : RuleDeal::getCardIds(ids)) decks_.push_back(deckOf(hand));
    burier_ = variant == Variant::Fried ? seed / 4 % 4 : table_.banker;
  }

  // A fatal assertion returns only from the function it stands in, so each step is wrapped to end
  // the whole hand too. The winner of a trick leads the next, and play stops when that seat has no
  // cards left.
  void play(Tally& tally) {
    ASSERT_NO_FATAL_FAILURE(bury());
    for (int leader = table_.banker; decks_[leader].count > 0; leader = trick_.largestSeat) {
      ASSERT_NO_FATAL_FAILURE(lead(leader));
      for (int seat = getNextSeatId(leader); seat != leader; seat = getNextSeatId(seat))
        ASSERT_NO_FATAL_FAILURE(follow(seat, tally));
      // `trick_.cards` holds the lead and the three follows by now, since `playOut` adds to it and
      // `lead` starts it afresh.
      if (!isParter(trick_.largestSeat, table_.banker)) table_.scoreGrabbed += card::points(trick_.cards);
    }
  }

 private:
  ZZHANDDECK deckOf(const CardIds& ids) const { return cardIdsTransformDeck(ids, table_.mainSuit, table_.mainFace); }
  Seqs cardsOf(int seat) const { return RuleDeck::getSeqsAllFromDeck(decks_[seat]); }

  // The one-deck routine answers in seqs, which are turned into card ids here because `bury`
  // compares and stores ids.
  CardIds chooseBurial() const {
    const ZZHANDDECK& hand = decks_[burier_];
    if (variant_ == Variant::Classic) return AICover(hand, table_.mainSuit, table_.mainFace, table_.bottom);
    if (variant_ == Variant::OneDeck) return game::CardUtil::getCardIdsFromSeqs(AIOneDeckCover(hand));
    return AIBottomCover(
        hand, {.seat = burier_, .banker = table_.banker, .mainSuit = table_.mainSuit, .mainFace = table_.mainFace},
        table_.bottom);
  }

  // The burier chooses from hand and bottom together and must put back as many cards as the bottom
  // held, so the hand keeps its size. The old bottom is read for `all` and by `chooseBurial`, and
  // may be replaced only after both.
  void bury() {
    CardIds all = game::CardUtil::getCardIdsFromSeqs(cardsOf(burier_));
    append(all, table_.bottom);
    const CardIds buried = chooseBurial();
    ASSERT_EQ(buried.size(), table_.bottom.size());
    ASSERT_TRUE(holds(all, buried)) << cardText(buried) << " from " << cardText(all);
    decks_[burier_] = deckOf(getOtherSeqs(all, buried));
    table_.bottom = buried;
  }

  // Points the one shared table at a seat and returns a reference to it, so a view holds only
  // until the next call.
  const PlaySituation& viewOf(int seat) {
    table_.seat = seat;
    table_.hand = decks_[seat];
    table_.buriedBottom = seat == burier_;
    return table_;
  }

  void lead(int seat) {
    const Seqs seqs = AIPlay(viewOf(seat), memory_);
    ZZCARDSET set = RuleCardSet::getCardSet(seqs, table_.mainSuit);
    ASSERT_TRUE(holds(cardsOf(seat), seqs) && set.pattern != PATTERN_INVALID)
        << cardText(seqs) << " from " << cardText(cardsOf(seat));
    // A throw is measured against the four hands, and what comes back may be less than was led.
    // From here on `set` counts rather than `seqs`: the trick and the hand below both take their
    // cards from it.
    if (set.pattern == PATTERN_THROW) set = RulePlay::getThrowResult(set, seat, decks_);
    ASSERT_TRUE(RuleCardSet::isWholePlay(set)) << cardText(seqs);
    trick_ = {.leader = seat, .largestSeat = seat, .largest = set};
    playOut(seat, RuleCardSet::getSeqsFromCardSet(set));
  }

  // The legality check and the follow's result both read the seat's hand as it was before the
  // play, so `playOut` has to come last.
  void follow(int seat, Tally& tally) {
    const auto [seqs, repaired] = AIFollow(viewOf(seat), trick_, memory_);
    ASSERT_TRUE(RuleFollow::isLegalFollow(trick_.largest, table_.mainSuit, decks_[seat], seqs))
        << cardText(seqs) << " from " << cardText(cardsOf(seat));
    ++tally.follows;
    tally.repaired += repaired;

    const ZZCARDSET set = RuleFollow::getFollowResult(trick_.largest, table_.mainSuit, decks_[seat], seqs);
    if (RulePlay::getPlayType(trick_.largest, PLAY_BIGGER, set, table_.mainSuit) >= PLAY_BIGGER) {
      ASSERT_TRUE(RuleCardSet::isWholePlay(set)) << cardText(seqs);
      trick_.largest = set;
      trick_.largestSeat = seat;
    }
    // The trick's largest play is brought up to date first, so the memory hears of this follow
    // together with the play that leads the trick after it.
    memory_.updatePlayedInfo(trick_.largest, trick_.largestSeat, set, seat, table_.mainSuit);
    playOut(seat, seqs);
  }

  // Keeps three records in step: the seat's hand, the cards played in the whole hand and the cards
  // of this trick.
  void playOut(int seat, const Seqs& seqs) {
    removeSeqsDeck(decks_[seat], table_.mainSuit, seqs);
    append(table_.played, seqs);
    append(trick_.cards, seqs);
  }

  Variant variant_;
  PlaySituation table_;
  // Indexed by seat, 0 to 3.
  std::vector<ZZHANDDECK> decks_;
  int burier_ = 0;
  // One memory serves the four seats and lives for one hand.
  PlayMemory memory_;
  Trick trick_;
};

TEST(ComputerOnRandomDeals, PlaysOnlyHeldAndLegalCardsAndRarelyNeedsTheFallback) {
  // Banker, suit and face repeat together after 156 seeds, the least common multiple of 4, 6 and
  // 13. The Fried burier does not: seeds 0 and 156 share a table, but their buriers are 0 and 39 %
  // 4 = 3.
  constexpr int kHands = 312;  // every banker, trump suit and level face together, twice
  for (Variant variant : {Variant::Classic, Variant::Fried, Variant::OneDeck}) {
    Tally tally;
    for (int seed = 0; seed < kHands; ++seed)
      ASSERT_NO_FATAL_FAILURE(ComputerHand(variant, seed).play(tally)) << "seed " << seed;
    // Fewer than one follow in a thousand may need repair. With 50000 follows, 49 repairs pass and
    // 50 fail.
    EXPECT_LT(tally.repaired * 1000, tally.follows);
  }
}

// A person may lead what the computer never would: long throws of several tractors, met by hands full of pairs.
TEST(ComputerOnRandomDeals, AnswersWildThrows) {
  std::mt19937 random(1);
  for (int round = 0; round < 4000; ++round) {
    const bool trumpLed = round % 2 == 0;
    Seqs lead;
    // These 25 side cards outnumber the longest spade lead, 12 faces in pairs, so the hand can be
    // too short only when trumps are led.
    Seqs hand = cardSeqs("D33445566789TJQKA C3355779TT");
    for (int seq : cardSeqs(trumpLed ? "H3456789TJQKA2 S2 C2 D2 xX" : "S3456789TJQKA")) {
      // Both copies of a card go to the same side, which keeps pairs whole and lets neighbouring
      // pairs join into tractors.
      const int copies = random() % 4 == 0 ? 1 : 2;
      append(random() % 2 ? lead : hand, Seqs(copies, seq));
    }
    if (lead.empty()) continue;
    const Trick trick{.largest = RuleCardSet::getCardSet(lead, SUIT_HEART), .cards = lead};
    const PlaySituation situation{
        .seat = 1 + round % 3, .mainSuit = SUIT_HEART, .hand = RuleDeck::getHandDeck(SUIT_HEART, hand), .played = lead};
    if (situation.hand.count < trick.largest.count) continue;
    const Follow follow = AIFollow(situation, trick, {});
    ASSERT_TRUE(RuleFollow::isLegalFollow(trick.largest, SUIT_HEART, situation.hand, follow.seqs))
        << cardText(lead) << " against " << cardText(hand);
  }
}

// A throw that stands, ruffed in whatever shape wins: the next seat follows the ruff, with spades or without.
TEST(ComputerOnRandomDeals, FollowsRuffedThrows) {
  std::mt19937 random(2);
  // The spade 2 and the jokers count as trumps here, so a look at the suit alone would not do.
  const auto isSpade = [](int seq) { return !card::isTrump(seq) && card::suit(seq) == SUIT_SPADE; };
  int ruffedThrows = 0;  // that stood, rather than a part of a failed one
  for (int round = 0; round < 3000; ++round) {
    Seqs lead, ruffer, follower = cardSeqs("D3456 C789");
    // The follower's spades are below the leader's, so that most throws stand.
    for (int seq : cardSeqs("S34567")) append(follower, Seqs(random() % 3, seq));
    for (int seq : cardSeqs("S89TJQKA"))
      if (random() % 2) append(lead, Seqs(1 + random() % 2, seq));
    for (int seq : cardSeqs("H3456789TJQKA2 S2 C2 D2 xX"))
      for (int copy = 0; copy < 2; ++copy)
        if (const unsigned where = random() % 3; where < 2) (where == 0 ? ruffer : follower).push_back(seq);

    // Seat 3 holds nothing, so only the ruffer and the follower can stand against the throw.
    const std::vector<ZZHANDDECK> decks{RuleDeck::getHandDeck(SUIT_HEART, lead),
                                        RuleDeck::getHandDeck(SUIT_HEART, ruffer),
                                        RuleDeck::getHandDeck(SUIT_HEART, follower), ZZHANDDECK{}};
    ZZCARDSET led = RuleCardSet::getCardSet(lead, SUIT_HEART);
    if (led.pattern != PATTERN_THROW) continue;
    led = RulePlay::getThrowResult(led, 0, decks);

    // A person may ruff with any cards that win; a few random picks find such a shape when the trumps hold one.
    std::optional<ZZCARDSET> ruff;
    Seqs ruffCards;
    // The loop ends with the first pick that wins, which leaves `ruffCards` holding just that
    // pick. Shuffling `ruffer` does no harm to `decks[1]`, which was built from the same cards.
    for (int pick = 0; pick < 60 && !ruff && std::ssize(ruffer) >= led.count; ++pick) {
      std::ranges::shuffle(ruffer, random);
      ruffCards = firstCards(ruffer, led.count);
      const ZZCARDSET set = RuleFollow::getFollowResult(led, SUIT_HEART, decks[1], ruffCards);
      if (RulePlay::getPlayType(led, PLAY_BIGGER, set, SUIT_HEART) >= PLAY_BIGGER) ruff = set;
    }
    if (!ruff) continue;
    ruffedThrows += led.pattern == PATTERN_THROW;
    ASSERT_TRUE(RuleCardSet::isWholePlay(*ruff)) << cardText(ruffCards) << " over " << cardText(lead);

    const Trick trick{.leader = 0,
                      .largestSeat = 1,
                      .largest = *ruff,
                      .cards = joined({RuleCardSet::getSeqsFromCardSet(led), ruffCards})};
    // The same follower answers twice, once with its spades and once with them taken out, which
    // may leave it too short to follow.
    for (const Seqs& held : {follower, only(follower, std::not_fn(isSpade))}) {
      const PlaySituation situation{
          .seat = 2, .mainSuit = SUIT_HEART, .hand = RuleDeck::getHandDeck(SUIT_HEART, held), .played = trick.cards};
      if (situation.hand.count < led.count) continue;
      const Follow follow = AIFollow(situation, trick, {});
      ASSERT_TRUE(RuleFollow::isLegalFollow(*ruff, SUIT_HEART, situation.hand, follow.seqs))
          << cardText(follow.seqs) << " after " << cardText(ruffCards) << " over " << cardText(lead);
    }
  }
  // Guards against a test that passes because nearly every round was skipped.
  EXPECT_GT(ruffedThrows, 1000);
}

}  // namespace
