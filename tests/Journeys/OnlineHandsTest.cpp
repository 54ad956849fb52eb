// Whole online hands by taps against the stand-in servers, in each variant.
#include "Journeys/OnlineJourney.h"

namespace {

class OnlineHandsTest : public OnlineJourney, public testing::WithParamInterface<Room> {};

TEST_P(OnlineHandsTest, AHandIsPlayedByTapsAndTheClientAgreesWithTheServerAtEveryTrick) {
  sitDown(GetParam());
  int checked = 0;
  player->before = [&](std::string_view deed) {
    if (deed != "lead" && deed != "follow") return;
    if (checked++ == 4) gallery(std::string("online-table-") + std::to_string(GetParam().id));
    EXPECT_EQ(clientCards(), serverCards()) << "trick " << gameServer.hand().tricksPlayed;
    EXPECT_EQ(clientPoints(), serverPoints()) << "trick " << gameServer.hand().tricksPlayed;
  };
  tap("准 备");
  player->playHand();
  until([&] { return gameServer.handsFinished() == 1; }, "the server's result");
  EXPECT_GT(checked, 0);
  EXPECT_EQ(hand().getProcess(), PROCESS::Result);

  // The next hand begins from the result.
  until("继 续");
  wait(2);
  gallery(std::string("online-result-") + std::to_string(GetParam().id));
  tap("继 续");
  until([&] { return gameServer.hand().turn != TOKEN_TYPE::None; }, "the next deal");
}

INSTANTIATE_TEST_SUITE_P(Rooms, OnlineHandsTest, testing::Values(CLASSIC, RIVER, FRYING, ONE_DECK),
                         [](const auto& info) { return std::to_string(info.param.id); });

}  // namespace
