// The private table by taps: a seat chosen and changed, a hand played and the next one begun.
#include "Features/Privy/Table/PracticeTotalResultDialog.h"
#include "Journeys/OnlineJourney.h"
#include "Models/Privy/PrivyModel.h"
#include "Models/TableModel.h"
#include "Records/Events/PrivyEvents.h"
#include "Table/Layers/PrivyGameLayer.h"

namespace {

class PrivyTable : public OnlineJourney, public testing::WithParamInterface<engine::Size> {
 protected:
  void createRoom(ZZPRIVYGAME rules = {.createnick = "柚子同学", .playtype = 2, .btmoney = 500, .main5river = 1}) {
    gameServer.options.thinkingSeconds = 0.2f;
    launchLoggedIn({.size = GetParam()});
    dispatchEvent(EVT_PRIVY_CREATE, rules);
    until([this] { return top<PrivyGameLayer>() != nullptr; }, "the private table");
    wait(1);
    player.emplace(*this);
  }
  int mySeat() const { return models().getTableModel()->getMyRealSeat(); }
};

TEST_P(PrivyTable, TheChosenSeatComesRoundToTheBottomAndAHandIsPlayedThere) {
  createRoom();
  gallery("privy_table_standing");
  EXPECT_EQ(mySeat(), NO_SEAT);
  tapWhenThere("game/btn_head_sitdown.png");
  until([this] { return isSeat(mySeat()); }, "a seat");
  wait(1);
  gallery("privy_table_seated");
  tapWhenThere("准 备");
  player->playHand();
  until("继 续");
  gallery("privy_table_result");
  EXPECT_EQ(account.privyRooms.hands().size(), 1u) << "the hand is kept for the history";
  tap("继 续");
  until([this] { return gameServer.hand().turn != TOKEN_TYPE::None; }, "the next hand");
}

TEST_P(PrivyTable, APracticeRoomEndsWithItsTotalAndNoHandResultAfterIt) {
  createRoom({.createnick = "柚子同学", .playtype = 1, .playgames = 2, .costmode = 1});
  tapWhenThere("game/btn_head_sitdown.png");
  until([this] { return isSeat(mySeat()); }, "a seat");
  tapWhenThere("准 备");
  player->playHand();
  tapWhenThere("继 续");
  player->playHand();
  until([this] { return top<PracticeTotalResultDialog>() != nullptr; }, "the total");
  wait(3);
  EXPECT_FALSE(shows("继 续")) << "no hand result after the total";
  EXPECT_TRUE(shows("胜：")) << "both teams";
  gallery("privy_practice_total");
  tap("分享战绩");
  EXPECT_TRUE(shows("再打一圈")) << "the buttons come back after the picture";
  tap("再打一圈");
  until([this] { return models().getSceneType() != SCENE_TYPE::Game; }, "away from the table");
}

INSTANTIATE_TEST_SUITE_P(Screens, PrivyTable, testing::ValuesIn(support::SCREEN_SIZES),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.width, info.param.height); });

}  // namespace
