// A short seeded run of the monkey over the offline game: no crash, no missing file, and home is always in reach.
#include "Models/AppModel.h"
#include "Support/Harness/GameTest.h"
#include "Support/Harness/Monkey.h"

namespace {

using MonkeyRun = support::GameTest;

TEST_F(MonkeyRun, ASeededRunThroughHallRoomAndTableEndsAtHome) {
  constexpr std::uint64_t SEED = 10;
  launch({.seed = SEED});
  support::Monkey monkey(*this, SEED);
  monkey.run(4000);
  EXPECT_EQ(models().getSceneType(), SCENE_TYPE::Home);
  EXPECT_GT(monkey.tally().scenes.count("table"), 0u) << "the run never reached a table";
}

}  // namespace
