// Online tables that the player left for the home while the game server kept the seat, and a hand on this device
// begun afterwards: the hand hears nothing of that server, the player's presses there reach no server, and the seat
// left behind is given up.
#include "Journeys/OnlineJourney.h"
#include "Models/GameModel.h"
#include "Net/Socket/OnlineModel.h"
#include "Records/MessageIds.h"

namespace {

/// The requests of a hand that the game server hears.
constexpr MsgId HAND_REQUESTS[] = {MsgId::REQReady,     MsgId::REQShowMain,    MsgId::REQShowMainEnd,
                                   MsgId::REQCover,     MsgId::REQButtomUp,    MsgId::REQButtomUpCover,
                                   MsgId::REQPlayCards, MsgId::REQFollowCards, MsgId::REQTrusteeship};

/// How the player went home from a seat that the server kept.
enum class Way {
  /// The join was answered with a refusal, though the server seated the player; "重新登录" leads home.
  RefusedJoin,
  /// In mid-hand the connection was cut and the rejoin refused; "重新登录" of the dialog leads home.
  RefusedRejoin,
};

struct LeftBehind {
  const char* name;
  Way way;
  /// A hand of the novice course, rather than one against the computer.
  bool novice;

  friend void PrintTo(const LeftBehind& left, std::ostream* out) { *out << left.name; }
};

class LeftBehindTest : public OnlineJourney, public testing::WithParamInterface<LeftBehind> {
 protected:
  void goHome(Way way) {
    if (way == Way::RefusedJoin) {
      gameServer.misanswerJoin(4);
      launchLoggedIn();
      tapWhenThere(CLASSIC.entry);
      tapWhenThere(CLASSIC.level);
      until("挤破小脑瓜还是加入游戏失败啦");
    } else {
      playToTheFirstLead();
      gameServer.refuse(MsgId::REQRejoinGame, 4);
      gameServer.cut();
      until("你目前的网络状况令人堪忧，请重新登录试试吧");
    }
    tap("重新登录");
    until([] { return models().getSceneType() == SCENE_TYPE::Home; }, "the home");
  }

  std::size_t handRequests() const {
    std::size_t heard = 0;
    for (MsgId request : HAND_REQUESTS) heard += gameServer.requests(request).size();
    return heard;
  }
};

TEST_P(LeftBehindTest, TheNextHandOnThisDeviceHearsNothingOfTheTableAndPlaysToItsEnd) {
  const LeftBehind& left = GetParam();
  account.change([&](support::Person& player) { player.noviceHands = left.novice ? 0 : 10; });
  gameServer.options.thinkingSeconds = 0.2f;
  goHome(left.way);
  ASSERT_TRUE(gameServer.isLoggedIn());
  ASSERT_TRUE(gameServer.isSeated());
  const int tricks = gameServer.hand().tricksPlayed;
  const std::size_t heard = handRequests();

  player.reset();
  if (left.novice) {
    tapWhenThere("button/btn_hall_quick_enter.png");
  } else {
    tapWhenThere("home/btn_more_plays.png");
    tapWhenThere("home/btn_room_single_big.png");
    tapWhenThere("button/btn_classic_start.png");
  }
  until("开始游戏");
  wait(0.5);
  EXPECT_FALSE(models().getOnlineModel()->getOnlineGame()) << "the table's channel outlived it";
  EXPECT_EQ(gameServer.requests(MsgId::REQLeaveGame).size(), 1u) << "the seat was not given up";
  player.emplace(*this);
  tap("开始游戏");
  player->playHand();
  EXPECT_TRUE(player->cards().empty()) << "the hand ended before its cards were played";
  EXPECT_EQ(handRequests(), heard) << "the hand's presses reached the game server";
  if (left.way == Way::RefusedRejoin) {
    EXPECT_GT(gameServer.hand().tricksPlayed + gameServer.handsFinished(), tricks) << "the server's table stopped";
  }
}

INSTANTIATE_TEST_SUITE_P(Ways, LeftBehindTest,
                         testing::Values(LeftBehind{"refusedJoinOffline", Way::RefusedJoin, false},
                                         LeftBehind{"refusedJoinNovice", Way::RefusedJoin, true},
                                         LeftBehind{"refusedRejoinOffline", Way::RefusedRejoin, false},
                                         LeftBehind{"refusedRejoinNovice", Way::RefusedRejoin, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
