/*
 * Plays whole offline hands with computer players in three play types and audits them. The tests
 * share playAudited, which plays one hand at a seeded SelfPlay table, expects it to end and its
 * audit to find nothing, and returns it for further checks. One test swaps in a Cheat, whose
 * impossible answers must be repaired without stopping play.
 */
#include "Models/AppModel.h"
#include "Models/OfflineModel.h"
#include "Support/RunTest.h"
#include "Support/SelfPlay.h"

namespace {

using support::PlayedHand;
using support::SelfPlay;

class SelfPlayTest : public support::RunTest, public testing::WithParamInterface<PLAYTYPE> {
 protected:
  SelfPlayTest() { models().initialize(); }

  static PlayedHand playAudited(SelfPlay& table) {
    const auto hand = table.playHand();
    EXPECT_TRUE(hand) << "the hand did not end";
    // An EXPECT does not stop the function, so a hand that never ended must leave here before it
    // is dereferenced.
    if (!hand) return {};
    EXPECT_EQ(hand->audit(), std::nullopt) << hand->toJson();
    return *hand;
  }
};

/// Declares soundly, so that hands begin, and then gives only impossible answers.
class Cheat : public ComputerPlayer {
 public:
  Cheat() : ComputerPlayer(false) {}

 private:
  CARD_SUIT fry(int) override { return 9; }
  std::vector<int> bury(int) override { return Seqs(++answers_ % 10, CARD_BIG_JOKER); }
  // The operators work from left to right: an odd count gives three big jokers, an even one an
  // empty lead.
  Seqs lead(int) override { return Seqs(++answers_ % 2 * 3, CARD_BIG_JOKER); }
  AIOpt::Follow follow(int seat) override { return {lead(seat)}; }

  int answers_ = 0;
};

TEST_P(SelfPlayTest, HandsEndWithEveryCardPlayedLegallyAndThePointsAddUp) {
  SelfPlay table(GetParam(), 2024);
  int repaired = 0, choices = 0;
  std::set<int> bankers, faces;
  for (int number = 0; number < 150 && !HasFailure(); ++number) {
    const PlayedHand hand = playAudited(table);
    repaired += hand.repaired;
    choices += SEAT_COUNT * hand.tricks.size();
    bankers.insert(hand.banker);
    faces.insert(hand.mainFace);
  }
  // Fewer than one choice in a thousand may need repair; multiplying avoids an integer division
  // that would round down.
  EXPECT_LT(repaired * 1000, choices);
  EXPECT_EQ(bankers.size(), 4u);
  EXPECT_EQ(faces.size(), 13u);
}

TEST_P(SelfPlayTest, TheSeedDecidesTheHand) {
  const auto firstHand = [](std::uint64_t seed) {
    // The model outlives the table, so it is emptied for equal seeds to start from equal states.
    models().getOfflineModel()->clearData();
    SelfPlay table(GetParam(), seed);
    return playAudited(table).toJson();
  };
  EXPECT_EQ(firstHand(1), firstHand(1));
  EXPECT_NE(firstHand(1), firstHand(2));
}

TEST_P(SelfPlayTest, AComputerThatAnswersIllegallyDoesNotStallTheHand) {
  SelfPlay table(GetParam(), 7, std::make_unique<Cheat>());
  for (int number = 0; number < 5; ++number) {
    const PlayedHand hand = playAudited(table);
    EXPECT_GT(hand.repaired, SEAT_COUNT * std::ssize(hand.tricks));
  }
}

INSTANTIATE_TEST_SUITE_P(Variants, SelfPlayTest,
                         testing::Values(PLAYTYPE::Classic, PLAYTYPE::BottomUp, PLAYTYPE::OneSet));

}  // namespace
