// Leaving a table for a side game, and then sitting at a table of another kind.
#include "Game/Online/Flow/OnlineOneSetGame.h"
#include "Journeys/OnlineJourney.h"
#include "Models/SideGames/AttachedGameModel.h"
#include "Models/UserModel.h"
#include "Net/Socket/Channels/OnlineGameChannel.h"
#include "Net/Socket/OnlineModel.h"

namespace {

/// The online variables "show_bet", "privy_game" and "show_small_game", each "1".
constexpr char SMALL_GAMES_ON[] =
    "W3sibmFtZSI6InNob3dfYmV0IiwidmFsdWUiOiIxIn0seyJuYW1lIjoicHJpdnlfZ2FtZSIsInZhbHVlIjoiMSJ9LHsibmFtZSI6InNob3dfc21hbG"
    "xfZ2FtZSIsInZhbHVlIjoiMSJ9XQ==";

using SideGameFromTheTable = OnlineJourney;

// Leaving a classic table for a side game, and then sitting at a one-deck table: that table plays by its own rules,
// and buries six cards, not the eight of the table left.
TEST_F(SideGameFromTheTable, TheNextTableHasAHandFlowOfItsOwnRoom) {
  webServer.amend("/onlinevars/check", {{"data", SMALL_GAMES_ON}});
  sitDown(CLASSIC);
  // A seasoned player is offered the side games as he leaves.
  models().getUserModel()->setMyCardAge(9);
  models().getAttachedGameModel()->setAttachedGameConfig({{.id = 101}});
  back();
  tapWhenThere("button/btn_attached_game.png");
  until([&] { return !gameServer.isSeated(); }, "the table left");
  until("下载成功，点击开始游戏吧");
  // With the side games on, the one-deck table is among the other plays.
  tapWhenThere("更多玩法");
  tapWhenThere("home/btn_room_oneset_big.png");
  until("准 备");
  const OnlineGameChannel* channel = models().getOnlineModel()->getOnlineGame();
  ASSERT_TRUE(channel);
  EXPECT_TRUE(dynamic_cast<OnlineOneSetGame*>(channel->getOnlineGame()));
  EXPECT_EQ(hand().getPokerSet(), card::kOneDeck);
}

}  // namespace
