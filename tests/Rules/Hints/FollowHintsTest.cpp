/*
 * Checks the hints offered to a player who has to answer a lead, with hearts as trumps and 2 as
 * the level. Two tables written in card notation pin the exact candidates, the forced cards and
 * the disabled cards. A long random run then asks less of each hint but covers far more shapes:
 * `RuleFollow` must find it legal, just like the plain follow.
 */
#include <gmock/gmock.h>

#include "Platform/Engine/Base/Random.h"
#include "Rules/Cards/CardUtil.h"
#include "Rules/Cards/RuleCardSet.h"
#include "Rules/Cards/RuleDeck.h"
#include "Rules/Cards/RuleFollow.h"
#include "Rules/Hints/FollowHints.h"
#include "Support/CardNotation.h"

namespace {

using namespace game::CardUtil;
using support::cardSeqs;
using support::cardText;
using Texts = std::vector<std::string>;

ZZCARDSET set(std::string_view text) { return RuleCardSet::getCardSet(cardSeqs(text), SUIT_HEART); }

// The order of the hints is compared as well as their cards. Against a pair, a hand of S753 has no
// pair to give, so two loose spades answer it and the lower ones, S53, come first.
TEST(FollowHints, CandidatesRunFromTheWeakEnd) {
  const struct {
    const char *lead, *hand;
    Texts hints;
  } cases[] = {
      {"S4", "SKK9", {"S9", "SK"}},
      {"S44", "S753", {"S53", "S75"}},
      {"S44", "SKK553", {"SKK", "S55"}},
      {"S3344", "SAAQQ99", {"S99QQ", "SQQAA"}},
      {"S3344", "SAA998877", {"S9988"}},
      {"SAKK", "S3 C976", {"C67 S3", "C79 S3"}},
      {"S44", "C99", {"C99"}},
      {"S554433", "SA998876", {"S998867", "S99887A"}},
      {"S77664433", "SAAKKQQTT88", {"SAAKKQQTT"}},
      {"SKKQQ887766", "SAATT99554433", {"STT99554433"}},
  };
  for (const auto& c : cases) {
    Texts hints;
    for (const ZZCARDSET& hint : RuleCardSet::getCardSetsCue(cardSeqs(c.hand), set(c.lead), SUIT_HEART)) {
      hints.push_back(cardText(RuleCardSet::getSeqsFromCardSet(hint)));
    }
    EXPECT_EQ(hints, c.hints) << c.lead << " / " << c.hand;
  }
}

// Forced cards belong to every proper answer, disabled ones to none. Against S44, the hand SK993
// C3 must give its one pair, S99, and may use nothing else. With SKK993 either pair will do, so
// nothing is forced and only the lone S3 is disabled.
TEST(FollowHints, ForcedAndForbiddenCards) {
  const struct {
    const char *lead, *hand, *forced, *disabled;
  } cases[] = {
      {"S4", "SK9 C3", "", "C3"},
      {"S44", "SK C43", "SK", ""},
      {"S44", "SK9", "", ""},
      {"S44", "SK993 C3", "S99", "SK3 C3"},
      {"S44", "SKK993", "", "S3"},
      {"S3344", "SKK987", "SKK", ""},
      {"S3344", "SAAQQJJ5", "SQQJJ", "S5"},
      {"S3344", "SKKQQJJ5", "", "S5"},
      {"S334455", "SAAKKTT9988", "STT9988", ""},
      {"S33446677", "SAAKKQQJJ99", "SAAKKQQJJ", ""},
      {"S33446677", "SAAQQJJ998855", "SQQJJ9988", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.lead) + " / " + c.hand);
    EXPECT_EQ(cardText(RuleCardSet::getAutoCueCardSeqs(cardSeqs(c.hand), set(c.lead), SUIT_HEART)), c.forced);
    EXPECT_EQ(cardText(RuleCardSet::getDisabledCardSeqs(cardSeqs(c.hand), set(c.lead), SUIT_HEART)), c.disabled);
  }
}

TEST(FollowHints, EveryHintIsLegalEvenAgainstThrowsOfSeveralTractors) {
  engine::Random random(6);
  int severalTractors = 0;
  for (int round = 0; round < 40000; ++round) {
    // One suit group is shared out between a leader and a follower, mostly in pairs.
    Seqs lead, hand = cardSeqs("C9955 D3");
    for (int seq : cardSeqs(round % 2 ? "S3456789TJQKA" : "H3456789TJQKA2 S2 C2 D2 x X")) {
      const int share = random.between(0, 9);
      // A share below 3 gives the leader both copies, 3 gives one to each side, 4 gives the leader
      // none and the follower at most one, and a higher share gives the follower both.
      const int led = share < 3 ? 2 : share == 3 ? 1 : 0, held = share == 4 ? random.between(0, 1) : 2 - led;
      lead.insert(lead.end(), led, seq);
      hand.insert(hand.end(), held, seq);
    }
    // A follower needs at least as many cards as were led, or no follow could be legal.
    if (lead.empty() || lead.size() > hand.size()) continue;
    const ZZCARDSET led = RuleCardSet::getCardSet(lead, SUIT_HEART);
    severalTractors += led.tractors.size() > 1;
    hand = getSortSeqsInSuitNColor(hand, SUIT_HEART);
    const ZZHANDDECK deck = RuleDeck::getHandDeck(SUIT_HEART, hand);

    // The plain follow takes the first place, so the size check below demands at least one hint
    // besides it.
    std::vector<Seqs> follows{RuleFollow::getPlainFollow(led, SUIT_HEART, deck)};
    for (const ZZCARDSET& hint : RuleCardSet::getCardSetsCue(hand, led, SUIT_HEART)) {
      follows.push_back(RuleCardSet::getSeqsFromCardSet(hint));
    }
    ASSERT_GT(follows.size(), 1u);
    for (const Seqs& follow : follows) {
      ASSERT_TRUE(RuleFollow::isLegalFollow(led, SUIT_HEART, deck, follow))
          << cardText(lead) << " / " << cardText(hand) << " / " << cardText(follow);
    }
  }
  // Makes sure that leads with several tractors really came up.
  EXPECT_GT(severalTractors, 1000);
}

}  // namespace
