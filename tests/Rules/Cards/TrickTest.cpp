/*
 * Checks a trick from both ends: what a hand may give to a lead, and which play then holds the
 * trick. A lead and a hand are built from text with hearts as trumps, getFollowResult judges the
 * follow against the hand, and getPlayType ranks the result against the best play so far. The last
 * test covers throws, which are cut down to one component if another seat can beat it.
 */
#include <gtest/gtest.h>

#include "Rules/Cards/RuleCardSet.h"
#include "Rules/Cards/RuleDeck.h"
#include "Rules/Cards/RuleFollow.h"
#include "Rules/Cards/RulePlay.h"
#include "Support/CardNotation.h"

namespace {

using support::cardSeqs;
using support::cardText;

ZZCARDSET set(std::string_view text) { return RuleCardSet::getCardSet(cardSeqs(text), SUIT_HEART); }
ZZHANDDECK deck(std::string_view text) { return RuleDeck::getHandDeck(SUIT_HEART, cardSeqs(text)); }

TEST(Trick, AFollowMustGiveSuitTractorsAndPairs) {
  const struct {
    const char *lead, *hand, *follow;
    CARD_PATTERN expected;
  } cases[] = {
      {"S9", "S34", "S34", PATTERN_INVALID},
      {"S9", "S3 H4", "H4", PATTERN_INVALID},
      {"S9", "S2 C4", "C4", PATTERN_ATTACH},
      {"H9", "S2 C4", "C4", PATTERN_INVALID},
      {"S99", "H33 C4", "H33", PATTERN_PAIR},
      {"S99", "S3347", "S34", PATTERN_INVALID},
      {"S8899", "SJJQQ34", "SJJQQ", PATTERN_TRACTOR},
      {"S8899", "SJJQQ33", "SJJ33", PATTERN_INVALID},
      {"S8899", "SJJKK3", "SJJKK", PATTERN_ATTACH},
      {"S8899", "SJJKK3", "SJJK3", PATTERN_INVALID},
      {"S8899", "S34 C567", "S34 C56", PATTERN_ATTACH},
      {"S8899", "S34 C567", "S3 C567", PATTERN_INVALID},
      {"S778899", "SAAQQJJ334", "SAAQQ33", PATTERN_INVALID},
      {"S778899", "SAAQQJJ334", "SQQJJ34", PATTERN_INVALID},
      {"S778899", "SAAQQJJ334", "SQQJJ33", PATTERN_ATTACH},
      {"SKKQQ887766", "SAATT99554433", "SAATT994433", PATTERN_INVALID},
      {"SKKQQ887766", "SAATT99554433", "STT99554433", PATTERN_THROW},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(RuleFollow::getFollowResult(set(c.lead), SUIT_HEART, deck(c.hand), cardSeqs(c.follow)).pattern,
              c.expected)
        << c.lead << " / " << c.hand << " / " << c.follow;
  }
  // The hand holds a single 3, so a pair of them is not its to play.
  EXPECT_FALSE(RuleFollow::isLegalFollow(set("S99"), SUIT_HEART, deck("S34"), cardSeqs("S33")));
}

TEST(Trick, ThePlainFollowSpendsWhatIsOwedAndThenTheWeakest) {
  const auto plain = [](const char* lead, const char* hand) {
    return cardText(RuleFollow::getPlainFollow(set(lead), SUIT_HEART, deck(hand)));
  };
  // The 7 is given although the 3 is weaker, because the threes are a pair.
  EXPECT_EQ(plain("S9", "SA733"), "S7");
  EXPECT_EQ(plain("S99", "SAA553"), "S55");
  EXPECT_EQ(plain("S778899", "SAAQQJJ334"), "SQQJJ33");
  // The one spade is owed. The rest are the weakest side cards, D4 and C9, and the trump H3 is
  // kept.
  EXPECT_EQ(plain("SAAK", "S3 H3 C9 D4"), "S3 D4 C9");
}

/// The play type of each follow, all from hands that hold nothing else.
std::vector<PLAY_TYPE> judge(const char* lead, std::initializer_list<const char*> follows) {
  ZZCARDSET best = set(lead);
  PLAY_TYPE bestType = PLAY_BIGGER;
  std::vector<PLAY_TYPE> types;
  for (const char* follow : follows) {
    const ZZCARDSET play = RuleFollow::getFollowResult(best, SUIT_HEART, deck(follow), cardSeqs(follow));
    types.push_back(RulePlay::getPlayType(best, bestType, play, SUIT_HEART));
    // The order of the play types matters here: from PLAY_BIGGER upwards a play takes the trick.
    // Its type is kept along with its cards, because that is how a second ruff is told apart as
    // PLAY_COVER_SHOOT.
    if (types.back() >= PLAY_BIGGER) std::tie(best, bestType) = std::pair(play, types.back());
  }
  return types;
}

TEST(Trick, OnlyAStrongerPlayOfTheLedShapeTakesTheTrick) {
  EXPECT_EQ(judge("S99", {"H33", "SAA", "H44"}), (std::vector{PLAY_SHOOT, PLAY_FOLLOW, PLAY_COVER_SHOOT}));
  EXPECT_EQ(judge("S99", {"SKK", "CAA", "X x"}), (std::vector{PLAY_BIGGER, PLAY_ATTACH, PLAY_ATTACH}));
  // C2 and S2 weigh the same, and of equal plays the earlier one keeps the trick. Two jokers are
  // no answer to a single card.
  EXPECT_EQ(judge("S2", {"C2", "H2", "xx"}), (std::vector{PLAY_FOLLOW, PLAY_BIGGER, PLAY_INVALID}));
  // The throw is a single and a pair. H345 has no pair and merely discards, H334 has the shape and
  // ruffs, and H55 X ruffs over it with the higher pair.
  EXPECT_EQ(judge("SAKK", {"H345", "H334", "H55 X"}), (std::vector{PLAY_ATTACH, PLAY_SHOOT, PLAY_COVER_SHOOT}));
  EXPECT_EQ(judge("S3344", {"SAAQQ", "S5566", "H3355"}), (std::vector{PLAY_ATTACH, PLAY_BIGGER, PLAY_ATTACH}));
}

TEST(Trick, TrumpsThatHoldTheThrownShapePastASecondLevelPairKillIt) {
  const auto atFive = [](const char* text) { return cardSeqs(text, SUIT_HEART, FACE_5); };
  const ZZCARDSET lead = RuleCardSet::getCardSet(atFive("S667788 S33"), SUIT_HEART);
  // S55 and C55 are of equal rank. One of them must be stepped over so that H55, S55 and HAA make
  // the run of three pairs, with the other left for the thrown pair.
  const Seqs trumps = atFive("H55 S55 C55 HAA");
  const ZZCARDSET play =
      RuleFollow::getFollowResult(lead, SUIT_HEART, RuleDeck::getHandDeck(SUIT_HEART, trumps), trumps);
  EXPECT_EQ(play.pattern, PATTERN_THROW);
  EXPECT_EQ(RulePlay::getPlayType(lead, PLAY_BIGGER, play, SUIT_HEART), PLAY_SHOOT);
}

TEST(Trick, AThrowFailsOnItsWeakestBeatableComponent) {
  const struct {
    const char *thrown, *other, *played;
  } cases[] = {
      {"SAK", "SA3", "SK"},         {"SAKK", "SA3 H33", "SKKA"},     {"SAQQ", "SKK", "SQQ"},
      {"SA5566", "S7788", "S6655"}, {"SAJJQQ", "S334455", "SQQJJA"}, {"SKKQQ7766", "S9988", "S7766"},
  };
  for (const auto& c : cases) {
    // Seat 1 throws, and its own deck must not count: its pair of aces would beat the kings of
    // SAKK, yet that throw stands. Seat 3 alone can make a throw fail.
    const ZZHANDDECK decks[] = {{}, deck("SAA"), {}, deck(c.other)};
    const ZZCARDSET result = RulePlay::getThrowResult(set(c.thrown), 1, decks);
    EXPECT_EQ(cardText(RuleCardSet::getSeqsFromCardSet(result)), c.played) << c.thrown;
    // The cut-down play must equal a set built afresh from the same cards, in its structure as
    // well as its text.
    EXPECT_EQ(result, set(c.played)) << c.thrown;
  }
}

}  // namespace
