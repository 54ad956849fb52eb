// The private table by taps: a seat chosen and changed, a hand played and the next one begun.
#include "Journeys/OnlineJourney.h"
#include "Models/Privy/PrivyModel.h"
#include "Models/TableModel.h"
#include "Records/Events/PrivyEvents.h"
#include "Table/Layers/PrivyGameLayer.h"

namespace {

class PrivyTable : public OnlineJourney, public testing::WithParamInterface<engine::Size> {
 protected:
  void createRoom() {
    gameServer.options.thinkingSeconds = 0.2f;
    launchLoggedIn({.size = GetParam()});
    dispatchEvent(EVT_PRIVY_CREATE,
                  ZZPRIVYGAME{.createnick = "柚子同学", .playtype = 2, .btmoney = 500, .main5river = 1});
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

INSTANTIATE_TEST_SUITE_P(Screens, PrivyTable, testing::ValuesIn(support::SCREEN_SIZES),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.width, info.param.height); });

}  // namespace
