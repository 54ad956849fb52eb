/*
 * Checks the shuffles and the prepared deals by counting card ids. A shuffle may arrange the cards
 * as it likes, but the result must still be whole decks and must repeat for the same seed.
 */
#include <gmock/gmock.h>

#include "Rules/Cards/RuleDeal.h"
#include "Rules/Cards/RuleShuffle.h"
#include "Support/CardNotation.h"

namespace {

using support::cardText;

// Every id must be a real card and occur once per deck. The 54 distinct ids are checked as well,
// since a missing card would not show up in the map.
void expectWholeDecks(const CardIds& ids, int decks) {
  std::map<int, int> copies;
  for (int id : ids) ++copies[id];
  EXPECT_EQ(copies.size(), 54u);
  for (const auto& [id, count] : copies) EXPECT_TRUE(RuleSeq::isCardId(id) && count == decks) << id;
}

TEST(Dealing, EveryOrderHoldsEveryCardAndDependsOnTheSeedAlone) {
  for (int seed = 0; seed < 39; ++seed) {
    expectWholeDecks(RuleShuffle(1, seed).getNoMacthingCardIds(), 1);
    const CardIds ids = RuleShuffle(2, seed).getCardIds(seed % 13);
    expectWholeDecks(ids, 2);
    // This order places two equal cards side by side at positions 0, 25, 50 and 75.
    for (int block = 0; block < 4; ++block) EXPECT_EQ(ids[25 * block], ids[25 * block + 1]);
    EXPECT_EQ(ids, RuleShuffle(2, seed).getCardIds(seed % 13));
    EXPECT_NE(ids, RuleShuffle(2, seed + 1).getCardIds(seed % 13));
  }
}

TEST(Dealing, AHandThatShouldLackASuitDoes) {
  RuleShuffle shuffle(2, 7);
  CardIds ids = shuffle.getNoMacthingCardIds();
  const std::vector<CardIds> hands = shuffle.getSuitLackUserCardIds(ids, 1, 1 << 30);
  std::set<CARD_SUIT> suits;
  for (int id : hands[0]) {
    if (!card::isJoker(id)) suits.insert(card::suit(id));
  }
  // Three suits among the non-jokers mean that the first hand lacks exactly one. The four hands of
  // 27 use up all 108 cards of two decks.
  EXPECT_EQ(suits.size(), 3u);
  EXPECT_THAT(hands, testing::Each(testing::SizeIs(27)));
}

TEST(Dealing, TheTwoDealsOfTheGuideMakeUpTwoDecks) {
  CardIds first = RuleShuffle::getNewUserGuideFirstCardIds(), all = RuleShuffle::getNewUseGuideSecondCardIds();
  // At this point the list still holds the second deal alone. The first deal is appended
  // afterwards, and only the two together make 108 cards.
  EXPECT_EQ(cardText(RuleDeal::getCardIds(all)[1]), "HQ6543 C2987755 D22AA76");
  all.insert(all.end(), first.begin(), first.end());
  expectWholeDecks(all, 2);
  EXPECT_EQ(cardText(RuleDeal::getBottomCard(first, 2)), "D337 C6QQ SJJ");
  EXPECT_EQ(cardText(RuleDeal::getCardIds(first)[0]), "HKQ98772");
}

}  // namespace
