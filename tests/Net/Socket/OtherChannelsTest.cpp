// The channels of tournaments, table matching, broadcasts and attached games.
#include "Models/Config/PropTable.h"
#include "Models/LocalStorageModel.h"
#include "Models/Match/MatchModel.h"
#include "Models/OnlineParams.h"
#include "Models/SideGames/AttachedGameModel.h"
#include "Net/Socket/Channels/MatchChannel.h"
#include "Net/Socket/Channels/MatchTableChannel.h"
#include "Records/Events/ConnectionEvents.h"
#include "Records/Events/HandEvents.h"
#include "Records/WireRanges.h"
#include "Support/GameServerTest.h"
#include "Support/TableModes.h"

namespace {

// Each test plays the server: it sends frames through tell and compares the events, toasts and
// model values that follow. The constructor logs in and makes the three channels the tests need,
// so a test begins with a live link. The order of the events in an expected list is part of what
// is checked.
class ChannelsTest : public GameServerTest {
 protected:
  ChannelsTest() {
    logIn();
    models().setSceneType(SCENE_TYPE::Home);
    online().createMatchChannel();
    online().createMatchTableChannel();
    online().createBroadChannel();
  }

  static MatchModel& tournament() { return *models().getMatchModel(); }

  // Wraps the body in field 2 of a horn message, with the type in field 1. The result stays empty
  // when no NTF_NEW_HORN came, so a test can tell a horn that was held back from one with empty
  // content.
  std::optional<ZZHORNINFO> hear(int type, const std::string& body) {
    std::optional<ZZHORNINFO> heard;
    listener.addEventListener(NTF_NEW_HORN, [&](const ZZHORNINFO& horn) { heard = horn; });
    tell(0x04010135, field(1, type) + field(2, body));
    return heard;
  }

  EventWrapper listener;
};

TEST_F(ChannelsTest, JoiningATournamentWaitsUntilItsStateOrARefusalArrives) {
  // Set before the join, since the request carries it as its field 4.
  tournament().setRoomId(9);
  online().getMatchChannel()->DoJoinMatch();
  EXPECT_EQ(nextFrame(), frame(0x00030064, field(1, ME) + field(2, SESSION) + field(3, 0) + field(4, 9)));
  // An answer of 0 only accepts the request: the overlay stays up until the match reports its
  // state or refuses. Of the two messages ending in 6c, only the one that starts with 04 counts as
  // the refusal here; the other changes nothing.
  EXPECT_THAT(tell(0x02030064, field(1, 0)), IsEmpty());
  EXPECT_TRUE(waiting);
  EXPECT_THAT(tell(0x0203006c, field(1, 1)), IsEmpty());
  EXPECT_THAT(tell(0x0403006c, field(1, 1)), ElementsAre("toast 加入比赛超时"));
  EXPECT_FALSE(waiting);

  EXPECT_THAT(tell(0x04030065, field(3, 9) + field(4, 7) + field(5, 2)), ElementsAre("EVT_ENTER_GAME_ONLINE"));
  EXPECT_EQ(std::tuple(remote().getGameTableId(), remote().getGameSeatId(), online().getGameAutoReady()),
            std::tuple(7, 2, true));
}

TEST_F(ChannelsTest, AJoinThatTheServerLeavesUnansweredGivesUpAfterTenSeconds) {
  online().getMatchChannel()->DoJoinMatch();
  nextFrame();
  // 9.9 s is just short of the limit of ten and the next 0.2 s passes it, so the pair of waits
  // pins the limit to within 0.2 s.
  wait(9.9);
  EXPECT_TRUE(waiting);
  wait(0.2);
  EXPECT_THAT(happened(), ElementsAre("toast 加入比赛超时"));
  EXPECT_FALSE(waiting) << "the player is not left under the overlay";

  // The match's state in time ends the wait; so does a quit.
  online().getMatchChannel()->DoJoinMatch();
  tell(0x0403006a, field(1, 0) + field(2, 1));
  // Takes away the events that the state itself caused, so that the check after the 11 s sees only
  // what came later.
  happened();
  wait(11);
  EXPECT_THAT(happened(), testing::Not(testing::Contains("toast 加入比赛超时")));
  online().getMatchChannel()->DoJoinMatch();
  online().getMatchChannel()->DoQuitMatch();
  // The quit has a ten-second wait of its own, so it is answered here; what remains to be checked
  // is that the join's toast does not come either.
  tell(0x02030066, field(1, 0));
  happened();
  wait(11);
  EXPECT_THAT(happened(), testing::Not(testing::Contains("toast 加入比赛超时")));
}

TEST_F(ChannelsTest, ATournamentsStateLeadsToItsScreens) {
  const std::string toTable = R"(NTF_CHANGE_SCENE {"room":1,"roomid":10,"scene":3})";
  EXPECT_THAT(tell(0x0403006a, field(1, 0) + field(2, 1)),
              ElementsAre("NTF_MATCH_SYNC", toTable, "EVT_CREATE_MATCH_ESCAPE_LAYER", "NTF_MATCH_SYNC"));
  // Field 4 is one player's line. It carries the player's own id, so its 1500 becomes the score in
  // the player's match info. Field 1 is 3 here, which opens the waiting layer, where the 0 above
  // opened the escape layer.
  EXPECT_THAT(tell(0x0403006a, field(1, 3) + field(2, 1) + field(4, field(1, ME) + field(2, 1500))),
              ElementsAre("NTF_MATCH_SYNC", toTable, "EVT_CLOSE_ALL_MATCH_DIALOGS", "EVT_OPEN_MATCH_WAITING_LAYER",
                          "NTF_MATCH_SYNC"));
  EXPECT_EQ(tournament().getMyMatchInfo().score, 1500);
  EXPECT_EQ(tournament().getCurrMatchRules(), KMATCHRULES::FixedRounds);

  hand().setProcess(PROCESS::Lead);
  EXPECT_THAT(
      tell(0x0403006a, field(1, 1) + field(2, 2)),
      ElementsAre("NTF_MATCH_SYNC", "EVT_CLOSE_ALL_MATCH_DIALOGS", "EVT_CLOSE_MATCH_WAITING_LAYER", "NTF_MATCH_SYNC"));
  EXPECT_THAT(tell(0x0403006b, field(1, 4)),
              ElementsAre("EVT_CLOSE_MATCH_WAITING_LAYER", "EVT_CREATE_USERS_RANK_RESULT_LAYER", "EVT_GET_TASK_LIST"));
  EXPECT_THAT(tell(0x04030068), IsEmpty());
}

TEST_F(ChannelsTest, TheCountOfATournamentsPlayersIsReadIntoItsRange) {
  // Small counts pass unchanged, even -1, and the ends of the 32-bit range are pulled in to plus
  // or minus MOST_COUNT: 2147483647 is read as MOST_COUNT, not wrapped or dropped.
  for (const auto& [sent, count] : {std::pair<std::int64_t, int>{12, 12},
                                    {-1, -1},
                                    {std::numeric_limits<std::int32_t>::max(), wire::MOST_COUNT},
                                    {std::numeric_limits<std::int32_t>::min(), -wire::MOST_COUNT}}) {
    tell(0x04030067, field(1, sent));
    EXPECT_EQ(tournament().getCurrTotalPlayers(), count) << sent;
  }
}

TEST_F(ChannelsTest, TheWaitForAQuitEndsWithItsAnswerOrItsChannel) {
  online().getMatchChannel()->DoQuitMatch();
  wait(9);
  // The refusal comes after 9 s, with one second of the wait left. If it did not end that wait,
  // the old timer would run out within the 9.9 s below and spoil the check for no events.
  EXPECT_THAT(tell(0x02030066, field(1, 5)), ElementsAre("NTF_SHOW_EXITGAME_TIP"));
  connection().CloseConnect();

  online().getMatchChannel()->DoQuitMatch();
  wait(9.9);
  EXPECT_THAT(happened(), IsEmpty());
  wait(0.2);
  EXPECT_THAT(happened(), ElementsAre("NTF_CONNECT_TIMEOUT"));

  // The extra reference keeps the channel object alive after destoryMatchChannel. Silence after 11
  // s therefore shows that giving up the channel ends the wait, and not merely that the object was
  // gone when the time came.
  const RefPtr<MatchChannel> stillHeld = online().getMatchChannel();
  stillHeld->DoQuitMatch();
  online().destoryMatchChannel();
  wait(11);
  EXPECT_THAT(happened(), IsEmpty());
}

TEST_F(ChannelsTest, AKickFromATournamentIsTheLastItemHandled) {
  // Destroys the channel while it is still working through the kick message. The dialog must still
  // follow, and the item after the player's own must not be touched.
  listener.addEventListener(EVT_EXIT_GAME_ONLINE, [] { online().destoryMatchChannel(); });
  // Field 5 names the player in the item that counts, and its field 4 is the 4 that the dialog
  // shows. The items on either side lack both and add nothing to the trace.
  const std::string other = field(1, field(1, 3)), me = field(1, field(1, 9) + field(4, 4) + field(5, ME));
  EXPECT_THAT(tell(0x0403006e, other + me + other),
              ElementsAre(testing::StartsWith("toast 由于其他玩家逃跑"), "EVT_EXIT_GAME_ONLINE",
                          "NTF_SHOW_MATCH_KICK_DIALOG 4"));
}

TEST_F(ChannelsTest, ATournamentResultIsKeyedByViewSeat) {
  hand().setBankerCurr(1);
  std::string lines;
  // The player stands third in the list, at index 2, and the expected seats are turned so that
  // this place becomes 0. User 10, at index 0, is thus expected at view seat 2, and the current
  // banker 1 at view seat 3.
  for (std::int64_t user : {10l, 11l, ME, 13l}) lines += field(1, field(1, user) + field(5, 30) + field(6, 1));
  EXPECT_THAT(tell(0x04030069, lines + field(2, 0) + field(6, 7) + field(7, 2) + field(10, 3)),
              ElementsAre("NTF_OPTIONS", "EVT_GET_TASK_LIST", "NTF_GAME_RESULT"));

  ZZGAMERESULT result = hand().getGameResult();
  EXPECT_EQ(std::tuple(result.items[2].userId, result.items[2].seatId, result.items[0].lost, result.items[1].lost),
            std::tuple(10u, 2, 0, 1));
  EXPECT_EQ(std::tuple(result.bankerSeat, result.nextBankerSeat, result.bankerLost, result.bankerFace),
            std::tuple(3, 0, 1, 7));
  EXPECT_EQ(std::tuple(users().getMyGameInfo().game, users().getMyGameInfo().score), std::tuple(1, 0));
  EXPECT_EQ(hand().getProcess(), PROCESS::Result);
}

TEST_F(ChannelsTest, ATableIsAskedForAndAssigned) {
  // The online rooms' row says that a room with a floating stake finds its table after the player has entered.
  registry().room(support::roomRowOf(ROOMTYPE::Online));
  const std::string room = field(1, FRYING_ROOM) + field(2, 1) + field(3, 2) + field(17, "炒底场");
  online().getMatchTableChannel()->doMatchTable(FRYING_ROOM);
  // Kept for comparison: when the server later sends 0x04060000 with field 1 set to 1, the game
  // must ask again with exactly these bytes.
  const std::string request = nextFrame();
  EXPECT_THAT(tell(0x02060000, field(2, room)), ElementsAre("NTF_ENTER_START"));
  // The same room with field 16 set also begins the matching; without it the answer only lets the
  // player enter.
  EXPECT_THAT(tell(0x02060000, field(2, room + field(16, 1))), ElementsAre("NTF_ENTER_START", "NTF_MATCH_BEGIN"));
  EXPECT_FALSE(rooms().getMatchTableResponding());

  EXPECT_THAT(tell(0x04060000, field(1, 1)), IsEmpty());
  EXPECT_EQ(nextFrame(), request);

  EXPECT_THAT(tell(0x04060000, field(4, 99) + field(5, 7) + field(6, 2) + field(8, room)),
              ElementsAre("EVT_ENTER_GAME_ONLINE", "NTF_MATCH_TABLE_END", "NTF_CHAT_POS"));
  EXPECT_EQ(std::tuple(rooms().getCurrentRoomId(), remote().getGameTableId(), remote().getGameSeatId()),
            std::tuple(FRYING_ROOM, 7, 2));
  EXPECT_EQ(rooms().getTempRoomInfo().roomname, "炒底场");
  EXPECT_EQ(models().getPlayType(), PLAYTYPE::BottomUp);
  EXPECT_EQ(models().getLocalStorageModel()->getRecordRoomId(), FRYING_ROOM);
}

TEST_F(ChannelsTest, EachRefusalOfATableIsExplained) {
  const std::string refresh = "EVT_GET_ROOM_LIST_INFO 2.5.3";
  // Maps the result code to what follows the notice common to all of them, NTF_READY_FAILD, which
  // the loop puts in front. The loop takes each entry by value because it changes the expected
  // trace.
  const std::map<int, Trace> refusals{
      {2, {R"(NTF_SHOW_TABLEERROR {"code":4,"reason":"你刚才有逃跑哦，等刚才的牌局打完你才能开始新的游戏"})"}},
      {3, {"NTF_GAME_MONEY_NOT_ENOUGH", refresh}},
      {4, {"EVT_QUICK_ENTER"}},
      {5, {"NTF_SERVER_CLOSE"}},
      {7, {"NTF_GAME_BUG", refresh}},
      {9, {"NTF_GAME_FROZEN_ID"}},
      {10, {"EVT_GET_FREECHARGE_INFO"}},
      {11, {"toast 您还在其它游戏中，请稍后再试！"}},
      {12, {"toast 无效的RoomId！", refresh}},
  };
  for (auto [result, expected] : refusals) {
    expected.insert(expected.begin(), "NTF_READY_FAILD");
    EXPECT_EQ(tell(0x02060000, field(1, result)), expected);
  }
  // In the game scene the same refusal 12 gives its toast but no longer asks for the room list
  // again.
  models().setSceneType(SCENE_TYPE::Game);
  EXPECT_THAT(tell(0x02060000, field(1, 12)), ElementsAre("NTF_READY_FAILD", "toast 无效的RoomId！"));
}

TEST_F(ChannelsTest, HornsAreReadByTheirType) {
  const ZZHORNINFO player =
      hear(1, field(1, "阿柚") + field(2, "大家好") + field(3, 10) + field(4, field(1, 3) + field(2, 1))).value();
  const ZZCOMMONVIPINFO sender = player.vipInfos.at(0);
  EXPECT_EQ(std::tuple(player.type, player.content), std::tuple(ENUM_HORN_TYPE::Player, "大家好"));
  EXPECT_EQ(std::tuple(sender.userId, sender.nick, sender.viplevel, sender.viptype), std::tuple(10u, "阿柚", 3, 1));

  // The two bytes begin a three-byte UTF-8 character that never ends, so the text is not valid and
  // is shown as asterisks.
  EXPECT_EQ(hear(1, field(2, hex("e4 bd"))).value().content, "***");
  EXPECT_EQ(hear(3, field(1, "维护")).value().content, "维护");
  // Each field 3 is one prize, written as a space, its name and its count, which is why the
  // content starts with a space.
  EXPECT_EQ(hear(9, field(3, field(1, 800) + field(2, 5)) + field(3, field(1, 1002) + field(2, 1))).value().content,
            " " + config::getPropName(800) + "×5 " + config::getPropName(1002) + "×1");
  EXPECT_EQ(hear(11, field(1, "周赛") + field(4, 2)).value().content, "周赛");
  // This type hands its body on unread, so the content is the encoded field itself.
  EXPECT_EQ(hear(15, field(3, 7)).value().content, field(3, 7));
  EXPECT_FALSE(hear(10, ""));
}

TEST_F(ChannelsTest, HornsAboutAFeatureFollowItsSwitch) {
  const std::string bomb = config::getPropName(1002), ranking = field(1, 10) + field(7, 1);
  const std::tuple<int, std::string, std::string> horns[] = {
      {1, field(2, "来玩") + field(5, 1), "来玩"},
      {4, field(2, 1002) + field(3, 2), "啪得 " + bomb + "×2"},
      {12, ranking, ranking},
      {13, field(2, 800) + field(3, 50) + field(4, 3), "在捕鱼中获得 50" + config::getPropName(800)},
      {13, field(2, 1002) + field(3, 2) + field(4, 3), "在捕鱼中获得 " + bomb + "×2"},
      {14, field(2, 3) + field(3, 80), "在捕鱼中撒下了80红包，快去抢红包吧！"},
  };
  // The name is given before the first round, so a missing name cannot be what silences the horns
  // of type 13 and 14 there.
  models().getAttachedGameModel()->setAttachedGameConfig({{.id = 3, .name = "捕鱼"}});
  for (const auto& [type, body, content] : horns) EXPECT_FALSE(hear(type, body)) << type;

  // The card age and the three variables are set together. The same horns that were held back must
  // now come through, so the second loop shows that the first did not fail for a malformed body.
  users().setMyCardAge(100);
  onlineParams().onCheckVarsFinish(true, {{"privy_game", "1"}, {"show_bet", "1"}, {"show_small_game", "1"}});
  for (const auto& [type, body, content] : horns) EXPECT_EQ(hear(type, body).value_or(ZZHORNINFO()).content, content);
  EXPECT_FALSE(hear(13, field(4, 99))) << "a game without a name";
}

TEST_F(ChannelsTest, OnlyThePlayersOwnPossessionsChange) {
  // Three changes in one message: 800 is the money, 900 the coins, and 1002 a prop sent without an
  // amount. The first two update the player's info directly; the third makes the game fetch the
  // props.
  const std::string changes =
      field(2, field(1, 800) + field(3, 5000)) + field(2, field(1, 900) + field(3, 7)) + field(2, field(1, 1002));
  EXPECT_THAT(tell(0x0401014b, field(1, 10) + changes + field(4, "到账")), ElementsAre("toast 到账"));
  EXPECT_EQ(users().getMyGameInfo().money, 0);
  EXPECT_THAT(tell(0x0401014b, field(1, ME) + changes),
              ElementsAre("NTF_MY_INFO_UPDATE", "NTF_MY_INFO_UPDATE", "EVT_GET_PROPS_INFO true"));
  EXPECT_EQ(std::tuple(users().getMyGameInfo().money, users().getMyUserInfo().coin), std::tuple(5000, 7u));

  // Each frame meets one condition and misses the other: the first has the player's id but a 0 in
  // field 1, the second a 1 but another player's id. Only both together start the delivery check.
  EXPECT_THAT(tell(frame(0x0401014c, field(1, 0) + field(2, ME)) + frame(0x0401014c, field(1, 1) + field(2, 10))),
              IsEmpty());
  EXPECT_THAT(tell(0x0401014c, field(1, 1) + field(2, ME)), ElementsAre("EVT_CHECK_DELIVER"));
}

TEST_F(ChannelsTest, AnAttachedGameHearsItsMessagesWhileItHasAChannel) {
  std::vector<Trace> heard;
  online().setAttachedReceiver([&](const Trace& types, const Trace& values) {
    heard.insert(heard.end(), {types, values});
  });
  // Id 0x00020000 and length 8, both low byte first, then sequence number 0. The payload 00ff
  // begins with a zero byte, so a receiver that took it for a C string would lose it.
  const std::string envelope = hex("00000200 08000000 00000000  08 07 12 02 00ff 18 03");
  online().createAttachedChannel();
  tell(envelope);
  online().reset();
  tell(envelope);
  // Every message adds two entries, its types and its values. Two entries in all mean that only
  // the first envelope was heard, and the one sent after the reset was not.
  EXPECT_THAT(heard, ElementsAre(Trace{"int", "string"}, Trace{"7", hex("00ff")}));
}

}  // namespace
