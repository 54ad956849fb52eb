/*
 * Checks which cards the computer buries in three situations: as banker, after a fry, and in the
 * game with one deck. Each call gets a hand and, with two decks, the bottom it has picked up, and
 * the choice comes from both together. The results are compared as sorted text, so the order in
 * which cards are chosen does not matter.
 */
#include <gtest/gtest.h>

#include "Rules/Computer/AIOpt.h"
#include "Rules/Computer/Hands.h"

namespace {

using namespace AIOpt;
using namespace support;

TEST(ComputerBurying, TheBankerVoidsSuitsAsFarAsItCanGuardThePoints) {
  const struct {
    const char* why;
    const char *hand, *bottom, *buried;
  } cases[] = {
      {"strong trumps guard 25 points", "XXxx H22AAKK3579 SA3479J C5TK", "C34 D346 S8 H46", "C345TK D346"},
      {"nothing weak enough", "XXxx H22AAKKQQJJTT SAAKK CAAKK DA", "H345 S34 C3 D34", "H345 S34 C3 D34"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(sortedText(AICover(handOf(c.hand), SUIT_HEART, FACE_2, cardIds(c.bottom))), sortedText(c.buried))
        << c.why;

  // With weaker trumps the exact choice is left open. What is required is eight cards with no more
  // than 10 points among them.
  const CardIds weak =
      AICover(handOf("H3579 SA3479JQ6 C5TK34 D346789JQ"), SUIT_HEART, FACE_2, cardIds("S8AK DAAK H46"));
  EXPECT_EQ(weak.size(), 8u);
  EXPECT_LE(card::points(weak), 10);
}

TEST(ComputerBurying, AfterAFryEachSideHasItsOwnPreferences) {
  const char* hand = "XH22AK9753 D3467889QK C5TK S9J";
  // The computer sits in seat 1, so banker 3 is its partner and banker 0 an opponent.
  const auto buried = [&](int banker, std::vector<CARD_SUIT> shownSuits) {
    return sortedText(AIBottomCover(handOf(hand),
                                    {.seat = 1, .banker = banker, .mainSuit = SUIT_HEART, .shownSuits = shownSuits},
                                    cardIds("D5 SAA H468TJ")));
  };
  // Spades may yet be fried, unless they have been shown already.
  EXPECT_EQ(buried(3, {}), sortedText("C5TK D34567"));
  EXPECT_EQ(buried(3, {SUIT_SPADE}), sortedText("C5TK S9J D345"));
  // A defender that lacks the small jokers buries four point cards.
  EXPECT_EQ(buried(0, {}), sortedText("D5K C5T D3467"));
}

TEST(ComputerBurying, WithOneDeckTheWeakestCardsGoWithinThePointLimit) {
  const struct {
    const char* why;
    const char *hand, *preferred, *buried;
  } cases[] = {
      {"the weakest", "S3469 C78JA H345 X", "", "S3469 C78"},
      {"points over 25 are passed over", "S5TK CTA DA H3467 xX", "", "S5T CTA DA H3"},
      {"the preferred cards' points count", "S5TK C5T D9J H3467 X", "S5TK", "S5TK D9J H3"},
      {"too many point cards: the cheapest fill up", "S5TK C5TK D5TK H5TK", "", "S5 C5 D5T H5 CT"},
      {"a preferred card that is not held", "S3469 C78JA H345 X", "DA", "S3469 C78"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(sortedText(AIOneDeckCover(handOf(c.hand), cardSeqs(c.preferred))), sortedText(c.buried)) << c.why;
}

}  // namespace
