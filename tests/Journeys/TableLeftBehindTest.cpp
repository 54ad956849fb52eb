// Online tables that the player left for the home while the game server kept the seat, and a hand on this device
// or a replay begun afterwards: the hand hears nothing of that server, the player's presses there reach no server,
// and the seat left behind is given up.
#include <gmock/gmock.h>

#include <algorithm>

#include "Features/Replay/Table/VideoGameLayer.h"
#include "Journeys/ReplayJourney.h"
#include "Models/GameModel.h"
#include "Net/Socket/OnlineModel.h"
#include "Net/Socket/Protocol/pelmarProtocol.pb.h"
#include "Records/Events/HandEvents.h"
#include "Records/MessageIds.h"
#include "Rules/Cards/CardUtil.h"
#include "Support/EventLog.h"
#include "Support/ReplayPackages.h"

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

class LeftBehindJourney : public ReplayJourneyBase {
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

class LeftBehindTest : public LeftBehindJourney, public testing::WithParamInterface<LeftBehind> {};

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

/// The player's replay of a classic hand: three cards dealt to each seat, and nothing after.
std::string dealtPackage(const std::string& playbackid) {
  ZZPLAYBACKPACKAGE replay{.playbackid = playbackid};
  for (int seat = 0; seat < 4; ++seat)
    replay.users.push_back({.seatid = seat, .userid = seat == 0 ? support::PLAYER.id : 7'000'200u + seat});
  NTFGameInit begin;
  begin.set_bank_seat_id(0);
  replay.frames.push_back(support::frameOf(MsgId::NTFGameInit, begin));
  for (int seat = 0; seat < 4; ++seat) {
    NTFDealCards deal;
    deal.set_user_id(static_cast<std::int64_t>(replay.users[seat].userid));
    for (int face = 0; face < 3; ++face) deal.add_card_id(0x0100 * (seat % 4) + face + 2);
    replay.frames.push_back(support::frameOf(MsgId::NTFDealCards, deal, 1));
  }
  return support::writePlayBackPackage(replay);
}

TEST_F(LeftBehindJourney, AReplayWatchedAfterwardsShowsOnlyItsOwnHand) {
  account.change([](support::Person& player) { player.noviceHands = 10; });
  gameServer.options.thinkingSeconds = 0.2f;
  goHome(Way::RefusedRejoin);
  ASSERT_TRUE(gameServer.isSeated());
  const int tricks = gameServer.hand().tricksPlayed;
  player.reset();

  record("9_8_1", dealtPackage("9_8_1"), {{.id = support::PLAYER.id, .seat = 0}});
  openTheList();
  tap(row("9_8_1"));
  until([this] { return top<VideoGameLayer>() != nullptr; }, "the replay's table");
  untilTaken(MsgId::NTFDealCards, "the deals");
  support::EventLog heard;
  heard.watch(NTF_PLAY, NTF_FOLLOW);
  // Long enough for the server's table, played on for the seat, to finish tricks.
  until([&] { return gameServer.hand().tricksPlayed + gameServer.handsFinished() > tricks + 1; },
        "the server's table playing on", 1200);
  wait(2);
  EXPECT_THAT(heard.take(), testing::IsEmpty()) << "the replay's table was shown the server's tricks";
  EXPECT_FALSE(models().getOnlineModel()->getOnlineGame()) << "the table's channel outlived it";
  EXPECT_EQ(gameServer.requests(MsgId::REQLeaveGame).size(), 1u) << "the seat was not given up";
  // The replay holds its deals and nothing more: the server's plays took nothing from them nor laid any out.
  for (int seat = 0; seat < 4; ++seat) {
    CardIds dealt = hand().getDealCards(seat).cardIds;
    std::ranges::sort(dealt);
    EXPECT_EQ(dealt, (CardIds{0x0100 * seat + 2, 0x0100 * seat + 3, 0x0100 * seat + 4})) << "seat " << seat;
    EXPECT_TRUE(hand().getHandSeqs(seat).seqs.empty()) << "seat " << seat;
  }
}

}  // namespace
