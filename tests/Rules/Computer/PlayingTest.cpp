/*
 * Checks how the computer plays: what it remembers of other seats, what it leads and how it
 * follows. PlayMemory gathers the suits and pairs that a seat has shown it lacks, and AIPlay and
 * AIFollow weigh it together with the hand and the cards played. The helpers build a trick play by
 * play so that AIFollow sees the same largest play and cards as at the table. A choice the rules
 * refuse is replaced by a legal one and marked as repaired, which most follow tests rule out.
 */
#include <gtest/gtest.h>

#include "Rules/Cards/RuleCardSet.h"
#include "Rules/Cards/RuleFollow.h"
#include "Rules/Cards/RulePlay.h"
#include "Rules/Computer/AIOpt.h"
#include "Rules/Computer/Hands.h"

namespace {

using namespace AIOpt;
using namespace support;

ZZCARDSET setOf(const char* cards) { return RuleCardSet::getCardSet(cardSeqs(cards), SUIT_HEART); }

void remember(PlayMemory& memory, const char* lead, int leader, const char* follow, int seat) {
  // getCoverted shapes the follow after the lead without asking for a hand, so any cards can be
  // recorded here.
  memory.updatePlayedInfo(setOf(lead), leader, RuleCardSet::getCoverted(setOf(lead), SUIT_HEART, cardSeqs(follow)),
                          seat, SUIT_HEART);
}

// A memory in which the seat has shown that it is out of spades.
PlayMemory outOfSpades(int seat) {
  PlayMemory memory;
  // A club on a spade lead gives the void away. The lead comes from the next seat so that the seat
  // itself is a follower.
  remember(memory, "S9", (seat + 1) % 4, "C3", seat);
  return memory;
}

TEST(ComputerMemory, NotesWhatAFollowGivesAway) {
  const struct {
    const char *lead, *follow;
    int seat;
    bool lackPair, lackSuit;
  } cases[] = {
      {"SA", "S3", 1, false, false},       {"SA", "C3", 1, true, true}, {"SAA", "S34", 1, true, false},
      {"SAAKK", "S3377", 1, false, false}, {"SA", "SK", 1, true, true}, {"SA", "SK", 2, false, false},
  };
  for (const auto& c : cases) {
    PlayMemory memory;
    remember(memory, c.lead, 0, c.follow, c.seat);
    EXPECT_EQ(memory.lackPair(c.seat, SUIT_SPADE), c.lackPair) << c.lead << " " << c.follow;
    EXPECT_EQ(memory.lackSuit(c.seat, SUIT_SPADE), c.lackSuit) << c.lead << " " << c.follow;
    memory.initPlayInfo();
    EXPECT_FALSE(memory.lackPair(c.seat, SUIT_SPADE));
  }

  PlayMemory memory;
  const ZZCARDSET ruff = RuleCardSet::getCoverted(setOf("SA"), SUIT_HEART, cardSeqs("H3"));
  // The ruff is already the largest play when it is recorded. The void must still be noted for
  // spades, the suit that was led, and not for the trumps that were played.
  memory.updatePlayedInfo(ruff, 1, ruff, 1, SUIT_HEART);
  EXPECT_TRUE(memory.lackSuit(1, SUIT_SPADE));
  EXPECT_FALSE(memory.lackSuit(1, SUIT_HEART));
}

TEST(ComputerLead, TriesItsStagesInOrder) {
  const struct {
    const char* why;
    const char *hand, *played, *lead;
    PlayMemory memory{};
  } cases[] = {
      {"all trumps, all top", "X x H99", "", "X x H99"},
      {"all trumps: the lower pair", "H3 H66 H99", "", "H66"},
      {"the plain trumps and their tractor, each card once", "H3 H99 xxXX", "H5678TJQKA2 S2 C2 D2", "H399xxXX"},
      {"the last side card once the trumps are out", "H3 S4", "H456789TJQKA2 S2 C2 D2 xX", "S4"},
      {"a tractor with the top units, each card once", "SA8877 44 3 C3 H3", "", "SA887744"},
      {"a top single", "SA3 C34 H3", "", "SA"},
      {"not into a known ruff", "SA3 C34 H3", "", "H3", outOfSpades(1)},
      {"the higher of two pairs", "S4499 C34 H3", "", "S99"},
      {"points into the partner's void", "S3T C34 H3", "", "ST", outOfSpades(2)},
      {"a lone low card", "S4 C34 H3", "", "S4"},
      {"a plain trump before a point trump", "S49 C34 H57", "", "H7"},
      {"the highest single at last", "S49 C34", "", "C4"},
      {"an empty hand", "", "", ""},
  };
  for (const auto& c : cases) {
    const PlaySituation situation{
        .banker = 0, .mainSuit = SUIT_HEART, .hand = handOf(c.hand), .played = cardSeqs(c.played)};
    EXPECT_EQ(sortedText(AIPlay(situation, c.memory)), sortedText(c.lead)) << c.why;
  }
}

// Seat 0 leads, and the computer follows after the given plays.
Follow followAfter(const std::vector<const char*>& plays, const char* hand, const PlayMemory& memory = {}) {
  Trick trick{.largest = setOf(plays.front()), .cards = cardSeqs(plays.front())};
  // The computer sits right after the last given play. One or three plays make it an opponent of
  // the leader in seat 0, two make it the partner.
  const int seat = static_cast<int>(plays.size());
  for (int other = 1; other < seat; ++other) {
    const ZZCARDSET play = RuleCardSet::getCoverted(trick.largest, SUIT_HEART, cardSeqs(plays[other]));
    // The cards join the trick before the comparison, because a losing play also adds points that
    // the computer has to weigh.
    game::CardUtil::append(trick.cards, cardSeqs(plays[other]));
    if (RulePlay::getPlayType(trick.largest, PLAY_BIGGER, play, SUIT_HEART) < PLAY_BIGGER) continue;
    trick.largest = play;
    trick.largestSeat = other;
  }
  return AIFollow({.seat = seat, .banker = 0, .mainSuit = SUIT_HEART, .hand = handOf(hand), .played = trick.cards},
                  trick, memory);
}

struct FollowCase {
  const char* why;
  std::vector<const char*> plays;
  const char *hand, *follow;
  PlayMemory memory{};
};

void expectFollows(std::initializer_list<FollowCase> cases) {
  for (const FollowCase& c : cases) {
    const Follow follow = followAfter(c.plays, c.hand, c.memory);
    EXPECT_EQ(sortedText(follow.seqs), sortedText(c.follow)) << c.why;
    // The expected cards alone would not tell a planned follow from a replacement that happens to
    // match.
    EXPECT_FALSE(follow.repaired) << c.why;
  }
}

TEST(ComputerFollow, AgainstAnOpponent) {
  expectFollows({
      {"beats high, but not with a king that may fall", {"S9"}, "S3JQK", "SQ"},
      {"last, it wins with points", {"S9", "S3", "S4"}, "S3JKA", "SK"},
      {"plain pairs before point pairs", {"SAA"}, "S55 99 3", "S99"},
      {"the top of a longer tractor", {"S4433"}, "S778899", "S8899"},
      {"a shorter tractor, then a pair", {"SAAKKQQ"}, "S33 66 99TT 4", "S99TT33"},
      {"ruffs with points", {"SA", "S3", "S4"}, "H3K C3", "HK"},
      {"no joker for an empty trick", {"SA", "S3", "S4"}, "x C39", "C3"},
      {"a small joker for ten points", {"SA", "S3", "ST"}, "x C39", "x"},
      {"ruffs high before another void", {"SA"}, "H35A C3", "HA", outOfSpades(2)},
      {"ruffs a throw in its shape", {"SAKK"}, "H3 77 9 C3", "H377"},
      {"voids a suit without points", {"SAA"}, "D3K C79 H3", "C79"},
      {"keeps the big joker to the end", {"SAAKK"}, "H3 77 xX", "H377x"},
      {"a rich trump trick takes its best", {"HK", "H3", "HT"}, "H4A", "HA"},
      {"a joker pair is too dear for nothing", {"HAA"}, "H33 XX", "H33"},
      {"no trump single left", {"H9"}, "H33 C4", "H3"},
      {"no trump pair left", {"H9988"}, "H3 C479", "H3 C479"},
  });
}

TEST(ComputerFollow, BehindItsPartner) {
  expectFollows({
      {"points under a safe ace", {"SA", "S3"}, "S4TQ", "ST"},
      {"none when the next seat may ruff", {"SA", "S3"}, "S4TQ", "S4", outOfSpades(3)},
      {"overtakes a weak card", {"S9", "S3"}, "S4JQ", "SJ"},
      {"ruffs over a weak card", {"S9", "S5"}, "H3K C3", "HK"},
      {"discards points on a safe trick", {"SA", "S3"}, "C4K H3", "CK"},
      {"but not before a ruff", {"SA", "S3"}, "C4K", "C4", outOfSpades(3)},
      {"the trump 10 before the king", {"X", "H3"}, "H45TK", "HT"},
      {"breaks a pair to keep a joker", {"X", "H3"}, "H44 x", "H4"},
      {"no points on a trump that will fall", {"H9", "H3"}, "C4K", "C4"},
      {"no trump pair or single left", {"xxXX", "H3467"}, "H3 C47K", "H3 C47K"},
  });
}

TEST(ComputerFollow, AChoiceThatTheRulesRefuseIsReplaced) {
  // The lead asks for runs of three and two pairs, and the hand can meet both with 554433 and
  // TT99. The computer's own choice does not, so a legal one takes its place.
  const char *lead = "SKKQQ887766", *hand = "SAATT99554433";
  const Follow follow = followAfter({lead}, hand);
  EXPECT_TRUE(follow.repaired);
  EXPECT_TRUE(RuleFollow::isLegalFollow(setOf(lead), SUIT_HEART, handOf(hand), follow.seqs)) << cardText(follow.seqs);
}

// A trick's record that the rules did not write: cards of two suit groups, a follow of another shape, nothing at all.
// The computer cannot plan against it, and follows by the rules alone whether an opponent or the partner is winning.
TEST(ComputerFollow, FollowsPlainlyAWinningPlayThatIsNoPlay) {
  const ZZCARDSET plays[] = {
      setOf("SJJ9 H4"), RuleCardSet::getCoverted(setOf("SAKK"), SUIT_HEART, cardSeqs("S3 C3 D4")), {}};
  for (const ZZCARDSET& play : plays) {
    for (const char* hand : {"H345 C6 D78", "S3 H4 C56 D7"}) {
      // With seat 0 winning, seat 1 follows an opponent and seat 2 its partner, and both paths
      // must fall back in the same way.
      for (int seat : {1, 2}) {
        const Trick trick{.largest = play, .cards = RuleCardSet::getSeqsFromCardSet(play)};
        const PlaySituation situation{.seat = seat, .banker = 0, .mainSuit = SUIT_HEART, .hand = handOf(hand)};
        const Follow follow = AIFollow(situation, trick, {});
        EXPECT_TRUE(follow.repaired) << hand;
        EXPECT_EQ(follow.seqs, RuleFollow::getPlainFollow(play, SUIT_HEART, situation.hand)) << hand;
        // The size is still kept: four cards, three, and none at all for the empty play.
        EXPECT_EQ(std::ssize(follow.seqs), play.count) << hand;
      }
    }
  }
}

TEST(ComputerFollow, NeverOwesMorePairsThanWereLed) {
  // The lead holds seven pairs and one single, the hand nine pairs and a lone joker. S22 and D22
  // are of equal rank, so runs can be formed through either, but no more than seven pairs may be
  // asked for.
  const char *lead = "C22 HAAKK Q TT99 6655", *hand = "XX x H22 S22 D22 HJJ 8877 4433";
  const Follow follow = followAfter({lead}, hand);
  EXPECT_TRUE(RuleFollow::isLegalFollow(setOf(lead), SUIT_HEART, handOf(hand), follow.seqs)) << cardText(follow.seqs);
}

}  // namespace
