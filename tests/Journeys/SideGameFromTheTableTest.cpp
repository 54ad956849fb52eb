// Leaving a table for a side game, and then sitting at a table of another kind.
#include <set>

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

// The stand-in's games are offered each by its own picture.
TEST_F(SideGameFromTheTable, TheLeaveDialogShowsEachGameByItsOwnPicture) {
  webServer.amend("/onlinevars/check", {{"data", SMALL_GAMES_ON}});
  sitDown(CLASSIC);
  models().getUserModel()->setMyCardAge(9);
  until([] { return models().getAttachedGameModel()->getAttachedGameList().size() == 2; }, "the games on offer");
  back();
  until("温馨提示");
  // The pictures come from the web server, kept in the cache under names of their own addresses.
  const auto fetched = [this] {
    std::set<std::string> pictures;
    for (const support::Sight& sight : list())
      if (!sight.isText && sight.name.find("/cache/") != std::string::npos) pictures.insert(sight.name);
    return pictures;
  };
  until([&] { return fetched().size() == 2; }, "a picture of each game");
  wait(1);
  gallery("leave-dialog-games");
  EXPECT_FALSE(shows("button/btn_attached_game.png")) << "no placeholder";
}

}  // namespace
