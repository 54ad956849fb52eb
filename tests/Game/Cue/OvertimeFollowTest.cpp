// The follow made for a player whose time ran out.
#include <gmock/gmock.h>

#include "Game/Cue/OvertimeFollow.h"
#include "Rules/Cards/RuleCardSet.h"
#include "Rules/Cards/RuleDeck.h"
#include "Rules/Cards/RuleFollow.h"
#include "Support/CardNotation.h"

namespace {

using support::cardSeqs;
using support::cardText;

/// Hearts are trump at the level 2.
Seqs choose(const char* lead, const char* hand, const char* raised = "") {
  const ZZCARDSET led = RuleCardSet::getCardSet(cardSeqs(lead), SUIT_HEART);
  const Seqs held = cardSeqs(hand);
  return OvertimeFollow::choose(led, held, RuleDeck::getHandDeck(SUIT_HEART, held), cardSeqs(raised), SUIT_HEART);
}

bool legal(const char* lead, const char* hand, const Seqs& follow) {
  const Seqs held = cardSeqs(hand);
  return RuleFollow::isLegalFollow(RuleCardSet::getCardSet(cardSeqs(lead), SUIT_HEART), SUIT_HEART,
                                   RuleDeck::getHandDeck(SUIT_HEART, held), follow);
}

TEST(OvertimeFollow, TheFollowIsAlwaysLegalAndWhole) {
  struct Case {
    const char* lead;
    const char* hand;
    const char* raised;
  };
  const Case cases[] = {
      // Two led tractors against two of the hand: what is composed may not stand, and the plain follow goes.
      {"SAAKK887766", "SQQJJTT9554433", ""}, {"SAAKK887766", "SQQJJTT9554433", "S5"}, {"SKK5", "SQQ9 H3 C4", "C4"},
      {"S998877", "SJ5 D33 C44 x", "D3"},    {"HAA33", "HQJ S8 CK x X", ""},
  };
  for (const Case& each : cases) {
    const Seqs follow = choose(each.lead, each.hand, each.raised);
    EXPECT_EQ(follow.size(), cardSeqs(each.lead).size()) << each.lead << " / " << each.hand;
    EXPECT_TRUE(legal(each.lead, each.hand, follow)) << each.lead << " / " << each.hand << ": " << cardText(follow);
  }
}

TEST(OvertimeFollow, ARaisedCardKeepsItsTractorWhole) {
  EXPECT_EQ(cardText(choose("S887766", "SAAKKQQ TT9988 D3", "S9")), cardText(cardSeqs("STT9988")));
  EXPECT_EQ(cardText(choose("S887766", "SAAKKQQ TT9988 D3", "SK")), cardText(cardSeqs("SAAKKQQ")));
}

TEST(OvertimeFollow, WithoutChoiceTheCheapestCardsGo) {
  // Cards without points before those with, side cards before trumps, jokers last.
  EXPECT_EQ(cardText(OvertimeFollow::cheapest(cardSeqs("X H4 SK S5 S3"), 5)), cardText(cardSeqs("S3 S5 SK H4 X")));
  EXPECT_EQ(cardText(choose("SKK5", "SQQ9 C4 D3 H6", "")), cardText(cardSeqs("SQQ9")));
  EXPECT_EQ(cardText(choose("SKK5", "SQ C84 D3 H6", "")), cardText(cardSeqs("SQ D3 C4")));
}

}  // namespace
