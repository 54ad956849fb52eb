/*
 * Checks what the user, table, room and remote models answer after given input. A test fills the
 * models it needs through their setters, then reads them back or counts the events they send. The
 * models come from one shared set, so a value put into one can decide the answer of another: the
 * local player's game record settles whether a guide points, and the current room settles whether
 * the task's chest is there. Time and stored values are driven through setTime() and reopen(), the
 * latter standing for a new run.
 */
#include "Models/Novice/GreenHandModel.h"
#include "Models/RemoteModel.h"
#include "Models/Rewards/TaskModel.h"
#include "Models/RoomModel.h"
#include "Models/SharedModelsTest.h"
#include "Models/Store/VIPModel.h"
#include "Models/TableModel.h"
#include "Models/UserModel.h"
#include "Models/UserShowInfoModel.h"
#include "Platform/Settings/Settings.h"
#include "Records/Events/ModelEvents.h"

namespace {

using testing::ElementsAre;

// The getters ask models() on each call and keep no reference, so a test can go on using them
// after reopen().
struct UsersAndRooms : SharedModelsTest {
  TableModel& table() { return *models().getTableModel(); }
  UserModel& users() { return *models().getUserModel(); }
  RoomModel& rooms() { return *models().getRoomModel(); }
  RemoteModel& remote() { return *models().getRemoteModel(); }
};

TEST_F(UsersAndRooms, ModelsAreMadeOnceAndAnotherSceneForgetsTheRoom) {
  users().setMyUserId(7);
  // A second initialize() must leave existing models alone; were they made anew, the id 7 would be
  // lost.
  models().initialize();
  EXPECT_EQ(users().getMyUserId(), 7u);

  models().setRoomId(17);
  models().setRoomType(ROOMTYPE::Match);
  // Setting the scene that is already set is no change, so room 17 stays; the real change to Room
  // below resets the room id and type.
  models().setSceneType(models().getSceneType());
  EXPECT_EQ(models().getRoomId(), 17);
  models().setSceneType(SCENE_TYPE::Room);
  EXPECT_EQ(models().getRoomId(), -1);
  EXPECT_EQ(models().getRoomType(), ROOMTYPE::Offline);
}

TEST_F(UsersAndRooms, SeatsTurnRoundTheLocalPlayer) {
  int changes = 0;
  EventWrapper listener;
  listener.addEventListener(NTF_SEAT_CHANGE, [&] { ++changes; });
  table().setMyTableUserId(30);
  table().updateUserSeated(10, 0);
  // Until the local player sits, there is no point to count view seats from.
  EXPECT_EQ(table().getUserTopoSeat(10), ViewSeat::None);
  table().updateUserSeated(30, 3);
  // View seats count on from the local player's real seat, round four seats: (0 - 3 + 4) % 4 = 1,
  // the seat to the right. The left neighbour is the one before, 3 - 1 = 2.
  EXPECT_EQ(table().getUserTopoSeat(10), ViewSeat::Right);
  EXPECT_EQ(table().getRealSeat(ViewSeat::Left), 2);

  table().updateUser(30, USER_STATE::Ready);
  EXPECT_TRUE(table().isMeReady());
  // The two seatings make the count 2 and Ready adds nothing; standing up frees seat 3 and makes
  // it 3, yet user 30 stays among the table's users.
  EXPECT_EQ(changes, 2);
  table().updateUser(30, USER_STATE::StoodUp);
  EXPECT_EQ(changes, 3);
  EXPECT_EQ(table().getMyRealSeat(), NO_SEAT);
  EXPECT_EQ(table().getUserInRealSeat(3), 0u);
  EXPECT_THAT(table().getUsers(), ElementsAre(10, 30));
}

TEST_F(UsersAndRooms, DeletingFreesAnySeatButTheLocalPlayers) {
  table().setMyTableUserId(30);
  table().updateUserSeated(30, 1);
  table().updateUserSeated(10, 2);
  table().deleteUser(30);
  table().deleteUser(10);
  // The local player's seat outlasts the deletion, since the view is turned by it, although
  // inTable() already denies the user.
  EXPECT_EQ(table().getUserInTopoSeat(ViewSeat::Self), 30u);
  EXPECT_EQ(table().getUserInTopoSeat(ViewSeat::Right), 0u);
  EXPECT_FALSE(table().inTable(30));
}

TEST_F(UsersAndRooms, WhatIsUnknownGivesEmptyAnswers) {
  EventWrapper listener;
  // Updates for users the model does not hold must change nothing and so must not announce
  // anything either.
  listener.addEventListener(NTF_INFO_UPDATE, [] { ADD_FAILURE(); });
  users().updateInfoMoney(5, 100);
  users().updateMyNickName("nobody");
  EXPECT_EQ(users().getGameInfo(5).money, 0);
  // An unknown user's info still carries the id that was asked for.
  EXPECT_EQ(users().getUserInfo(5).id, 5u);
  EXPECT_EQ(users().getDisplayedInfo(5).frame, -1);
  EXPECT_EQ(users().getMyDisplayedInfo().name, "");

  // Real seats run from 0 to 3, so seat 4 is refused and the user is not taken in.
  table().updateUserSeated(5, 4);
  EXPECT_EQ(table().getUserState(5), USER_STATE::Absent);
  // An empty seat answers with user 0, so asking where user 0 sits must not find an empty seat.
  EXPECT_EQ(table().getUserRealSeat(0), NO_SEAT);
  EXPECT_EQ(table().getUserInRealSeat(-1), 0u);

  // The two empty answers differ: a room looked up in vain has id -1, while having no current room
  // gives id 0.
  EXPECT_EQ(rooms().getRoomInfo(9).roomid, -1);
  EXPECT_EQ(rooms().getCurrentRoomInfo().roomid, 0);
  EXPECT_EQ(rooms().getPlayDesByPlayType(PLAYERTYPE::Match), "00:00开始");
  EXPECT_EQ(users().getChangeNickTime(), 0);
}

TEST_F(UsersAndRooms, AProfileShowsRateAndDegreeAndChangesSurviveARefresh) {
  // An id beyond 32 bits shows that it is not cut short; with no nickname set, it also serves as
  // the displayed name.
  users().setMyUserId(5'000'000'000);
  users().updateGameInfo({.userid = 5'000'000'000, .score = 20});
  users().resetMyPrevScore();
  users().updateGameInfo({.userid = 5'000'000'000, .score = 60, .money = 9, .game = 3, .win = 2});
  users().clearUsers();

  const ZZDISPLAYEDINFO shown = users().getMyDisplayedInfo();
  EXPECT_EQ(shown.name, "5000000000");
  // 2 wins in 3 games are 66.67 percent, and the fraction is dropped rather than rounded up.
  EXPECT_EQ(shown.winRate, "66%");
  EXPECT_EQ(shown.degreeName, "业务员");
  // This 40 is the way from score 60 to the next degree at 100; the change below is 60 - 20,
  // counted from the score kept by resetMyPrevScore(), which clearUsers() must not lose.
  EXPECT_EQ(shown.scoreMissing, 40);
  EXPECT_EQ(users().getMyChangeScore(), 40);

  users().resetMyGameRecord();
  // No games played must give 0% and not a division by zero. Only the game record is reset, so the
  // money stays.
  EXPECT_EQ(users().getMyDisplayedInfo().winRate, "0%");
  EXPECT_EQ(users().getMyGameInfo().money, 9);
}

// The table's show tells the days signed in a row; the figures of a seat or a hand that follow do not name them.
TEST_F(UsersAndRooms, NewFiguresKeepTheDaysSignedInARow) {
  users().addUser(7);
  users().updateInfoSign(7, 3);
  // This update leaves out signdays; storing it whole in place of the old entry would wipe the 3.
  users().updateGameInfo({.userid = 7, .score = 60, .money = 9});
  EXPECT_EQ(users().getGameInfo(7).signdays, 3);
  EXPECT_EQ(users().getGameInfo(7).money, 9);
}

TEST_F(UsersAndRooms, GarbledNumbersHoldTheirChangesWithinRange) {
  constexpr auto LEAST = std::numeric_limits<std::int64_t>::min(), MOST = std::numeric_limits<std::int64_t>::max();
  users().setMyUserId(7);
  users().updateGameInfo({.userid = 7, .score = MOST, .money = LEAST, .charm = std::numeric_limits<int>::min()});
  users().resetMyPrevScore();
  users().resetMyPrevMoney();
  users().resetMyCharm();
  users().updateGameInfo({.userid = 7, .score = LEAST, .money = MOST, .charm = std::numeric_limits<int>::max()});
  // LEAST - MOST does not fit 64 bits, and signed overflow is undefined in C++, so the change
  // stops at the nearest limit. Money and charm go the other way and stop at the top.
  EXPECT_EQ(users().getMyChangeScore(), LEAST);
  EXPECT_EQ(users().getMyChangeMoney(), MOST);
  EXPECT_EQ(users().getMyCharmChange(), std::numeric_limits<int>::max());
  EXPECT_EQ(users().getMyDisplayedInfo().scoreMissing, MOST) << "as far from the next degree as can be said";
}

TEST_F(UsersAndRooms, CoolDownsCountStartedDays) {
  // Days left are rounded up: a day and a second count as 2, half a day as 1. A cool-down that
  // ended one and a half days ago gives -1, as -1.5 rounded up.
  const struct {
    int length, passed, days;
  } cases[] = {{DAY, 0, 1}, {DAY + 1, 0, 2}, {DAY * 3 / 2, DAY, 1}, {0, 0, 0}, {0, DAY * 3 / 2, -1}};
  for (const auto& each : cases) {
    // The clock goes back to zero first, so that each length is counted from the same start and
    // not from the previous case's time.
    setTime(0);
    users().setChangeMailTime(each.length);
    setTime(each.passed);
    EXPECT_EQ(users().getChangeMailTime(), each.days);
  }
}

TEST_F(UsersAndRooms, AJoinedRoomHidesTheListsRoomOfTheSameId) {
  rooms().setListRoomInfo({{.roomid = 3, .roomname = "listed"}, {.roomid = 8}});
  rooms().setCurrentRoomId(3);
  EXPECT_EQ(rooms().getCurrentRoomInfo().roomname, "listed");
  // The joined room has the listed room's id 3 and must win over it. With onebyone set and
  // costmode 1 it counts as practice, not as one-by-one.
  rooms().setCurrentPrivyRoom({.roomid = 3, .onebyone = true, .costmode = 1});
  EXPECT_TRUE(rooms().isPractice());
  EXPECT_FALSE(rooms().isOneByOne());
  rooms().setCurrentMatchRoom({.roomtype = 4, .matchinfo = {.matchid = 8}});
  EXPECT_TRUE(rooms().isMatch());
}

TEST_F(UsersAndRooms, FindsTheLowestEntryLimit) {
  const auto room = [](int playType, int limit) { return PKROOM{.playtype = playType, .money_min = limit}; };
  rooms().setListRoomInfo({room(1, 500), room(2, 0), room(2, 300), room(2, 200), room(1, 100)});
  EXPECT_EQ(rooms().getRoomListMinMoney(), 100);
  // Among the rooms of type 2 the limit 0 is passed over, which leaves 200 as the lower of 300 and
  // 200.
  EXPECT_EQ(rooms().getRoomListMinMoney(PLAYTYPE::BottomUp), 200);
  rooms().setListRoomInfo({room(1, 0), room(1, 200)});
  EXPECT_EQ(rooms().getRoomListMinMoney(), 0);
}

TEST_F(UsersAndRooms, PlayerCountsFromTheServerAddUpWithoutOverflowing) {
  constexpr int MOST = std::numeric_limits<int>::max();
  rooms().setRoomPlayers({{.type = 1, .rooms = {{.roomid = 101, .num = 158}, {.roomid = 102, .num = 42}}},
                          {.type = 2, .rooms = {{.roomid = 201, .num = MOST}, {.roomid = 202, .num = 158}}}});
  EXPECT_EQ(rooms().getPlayersNum(PLAYERTYPE::Classic), 200);
  // MOST + 158 would overflow an int, so the sum stays at MOST; type 1 simply adds up to 158 + 42
  // = 200.
  EXPECT_EQ(rooms().getPlayersNum(PLAYERTYPE::BottomUp), MOST);
  EXPECT_EQ(RoomModel::getTotalOnlineCount({{.online_count = MOST}, {.online_count = 1}}), MOST);
}

TEST_F(UsersAndRooms, TheWebHostIsChosenOnceARun) {
  EXPECT_EQ(remote().getWebServerHost(), settings().webHost);
  // A saved host is only stored for the next run: reset() does not take it up, reopen() does.
  remote().saveNewNet("127.0.0.1:9");
  remote().reset();
  EXPECT_EQ(remote().getWebServerHost(), settings().webHost);
  reopen();
  EXPECT_EQ(remote().getWebServerHost(), "127.0.0.1:9");
}

TEST_F(UsersAndRooms, DailyOffersComeBackAfterADay) {
  // With nothing recorded yet the two questions answer differently: the fee offer is open, the cue
  // upgrade is not yet over a day.
  EXPECT_TRUE(remote().bOpenFeeTimeOver24Hours());
  EXPECT_FALSE(remote().isCueUpgradeOverDay());
  remote().setAutoStartOpenFeeTime();
  remote().saveTodayOpenCueUpgrade();
  EXPECT_FALSE(remote().isCueUpgradeOverDay());
  setTime(DAY - 1);
  EXPECT_FALSE(remote().bOpenFeeTimeOver24Hours());
  reopen(1);
  EXPECT_TRUE(remote().bOpenFeeTimeOver24Hours());
  // Without a record this would be false, so the answer also shows that the saved time outlives
  // reopen().
  EXPECT_TRUE(remote().isCueUpgradeOverDay());
}

TEST_F(UsersAndRooms, GuidesPointOnlyForANewAccountWithoutAGame) {
  users().setMyUserId(7);
  EXPECT_FALSE(remote().getReadyMenuNewUserGuide());
  remote().setNewUserInfo({.newuser = true});
  remote().setHallQuickEnterNewUserGuide(false);
  EXPECT_TRUE(remote().getReadyMenuNewUserGuide());
  // Switching off the hall's guide leaves the ready menu's guide pointing.
  EXPECT_FALSE(remote().getHallQuickEnterNewUserGuide());
  // One lost game is enough to end the guides, even though the update names no total of games.
  users().updateGameInfo({.userid = 7, .lose = 1});
  EXPECT_FALSE(remote().getReadyMenuNewUserGuide());
}

TEST_F(UsersAndRooms, TheNewUserChestIsTheTasksOrTheNoviceCourses) {
  models().getTaskModel()->setTaskList(
      {{.type = TaskList::NewUserChest, .total = 5, .num = 7, .rewardlist = {{.roomlist = {3}}}}});
  models().getGreenHandModel()->setGreenHandConfig({.has_chest = false, .games = 1, .game_for_chest = 4});
  EXPECT_FALSE(remote().bHaveNewUserBox());
  rooms().setCurrentRoomId(3);
  // The task's reward names room 3, so the chest appears only once that is the current room.
  EXPECT_TRUE(remote().bHaveNewUserBox());
  EXPECT_EQ(remote().CountNewUserTotalRounds(), 5);
  // 7 rounds played of 5 leave 0, not -2.
  EXPECT_EQ(remote().CountNewUserLeftRounds(), 0);

  models().setRoomType(ROOMTYPE::GreenHand);
  EXPECT_FALSE(remote().bHaveNewUserBox());
  // In a GreenHand room the novice course counts instead of the task: 4 games for the chest less 1
  // played.
  EXPECT_EQ(remote().CountNewUserLeftRounds(), 3);
}

TEST_F(UsersAndRooms, MyDecorationFollowsMyMembershipAndKeepsItsPrivileges) {
  UserShowInfoModel& decorations = *models().getUserShowInfoModel();
  users().setMyUserId(7);
  EXPECT_EQ(decorations.getUserNickColor(7), engine::Color::White);
  decorations.addUserShowInfo(7, {.privileges = {11}});
  models().getVIPModel()->setVIPInfo({.viplevel = 2, .viptype = VipType::Year});
  // The entry so far holds only privileges; the membership is filled in from the VIP model without
  // replacing the entry.
  decorations.updateMyUserShowInfo();
  EXPECT_TRUE(decorations.getUserVIPValid(7));
  EXPECT_EQ(decorations.getUserNickColor(7), engine::Color(255, 66, 0));
}

}  // namespace
