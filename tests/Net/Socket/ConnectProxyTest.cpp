// How the connection deals with servers that refuse, stall, hang up or fall silent.
#include <chrono>
#include <thread>

#include "Models/SideGames/AttachedGameModel.h"
#include "Models/Social/HornModel.h"
#include "Net/Socket/Channels/MatchTableChannel.h"
#include "Net/Socket/Channels/OnlineGameChannel.h"
#include "Net/Socket/Protocol/pelmarProtocol.pb.h"
#include "Net/Socket/Services/OnlineGameService.h"
#include "Support/GameServerTest.h"
#include "Support/NoThreadToSpare.h"

namespace {

// The scripted peer plays the server and wait() moves the game's time. happened() hands over each
// event once, so every check sees only what came since the last one, whereas logged() and
// attempts() count from the start of the test.
class ConnectProxyTest : public GameServerTest {
 protected:
  // The count is a total and must be met exactly, so a second call in one test has to ask for 2.
  void untilFailures(int count) {
    until([&] { return logged("ConnectProxy::ConnectFail") == count; });
  }

  void expectGivenUpAfter(int expectedAttempts) {
    untilFailures(1);
    EXPECT_THAT(happened(), ElementsAre("NTF_CONNECT_TIMEOUT", "EVT_DESTORY_ONLINE_CHANNEL"));
    EXPECT_FALSE(remote().isOnline());
    EXPECT_FALSE(connection().isLogin());
    // A whole minute without another attempt shows that the connection has been given up and is
    // not merely waiting to retry.
    wait(60);
    EXPECT_EQ(attempts(), expectedAttempts);
  }

  // At a table, connecting ends for good after a failed cycle; without this pattern the hall's
  // rule applies, which keeps on trying.
  void connectForTable() {
    remote().setConnectPattern(CONNECT_PATTERN::Table);
    connection().DoConnect();
  }

  // Listing a folder may itself hold a descriptor open, but it does so at each count, so two
  // counts can be compared.
  static long entriesOf(const char* folder) { return std::distance(std::filesystem::directory_iterator(folder), {}); }
};

TEST_F(ConnectProxyTest, ARefusingServerIsGivenUpAtATable) {
  // The peer does not listen here, so both attempts are refused.
  connectForTable();
  expectGivenUpAfter(2);
}

TEST_F(ConnectProxyTest, AMissingAddressIsGivenUpWhenTheWaitEnds) {
  remote().setConnectInfo({});
  connectForTable();
  // Two attempts of ten seconds each take 20 seconds, so the second wait has just ended.
  wait(21);
  expectGivenUpAfter(2);
}

TEST_F(ConnectProxyTest, ASilentServerGetsTenSecondsAnAttempt) {
  peer.listen();
  connectForTable();
  for (int attempt = 1; attempt <= 2; ++attempt) {
    accept();
    // Takes the login request, which stays unanswered.
    nextFrame();
    wait(9.5);
    EXPECT_EQ(attempts(), attempt);
    EXPECT_THAT(happened(), IsEmpty());
    // 9.5 + 0.6 seconds pass the limit of ten, so the next attempt begins, or after the second one
    // the giving up.
    wait(0.6);
  }
  expectGivenUpAfter(2);
}

// A server that answers a keep-alive while its login is under way is slow, not gone: its login may take longer.
TEST_F(ConnectProxyTest, AServerThatAnswersTheKeepAliveMayTakeLongerOverTheLogin) {
  peer.listen();
  connectForTable();
  accept();
  // The frame begins with its message id, lowest byte first: 0x00010001, the login request.
  EXPECT_EQ(nextFrame().substr(0, 4), hex("01 00 01 00"));
  wait(3.1);
  EXPECT_EQ(nextFrame(), frame(0x00010000)) << "the keep-alive that asks whether the server lives";
  EXPECT_THAT(tell(0x02010000, field(1, 0)), IsEmpty());
  // Twice the ten seconds that a silent server gets, and still the same attempt.
  wait(20);
  EXPECT_EQ(attempts(), 1);
  EXPECT_THAT(tell(0x02010001, field(1, 0)), ElementsAre("EVT_LOGIN_FINISH"));
  EXPECT_TRUE(connection().isLogin());
}

TEST_F(ConnectProxyTest, AServerThatAcceptsAndClosesIsNotHammered) {
  peer.listen();
  connectForTable();
  until([&] {
    // Stopping at a third attempt too keeps this loop from running on if the client never gives
    // up; the count below then fails.
    if (peer.accept()) peer.hangUp();
    return attempts() > 2 || logged("ConnectFail");
  });
  expectGivenUpAfter(2);
}

TEST_F(ConnectProxyTest, ARefusedLoginIsNotRepeatedAtATable) {
  peer.listen();
  connectForTable();
  // The peer answers the login with result 3, a refusal. The server was reached, so a second
  // attempt is not made.
  admit(3);
  expectGivenUpAfter(1);
}

TEST_F(ConnectProxyTest, AGarbledLoginAnswerIsNoSuccess) {
  peer.listen();
  connection().DoConnect();
  accept();
  // 08 announces field 1 as a varint, and the high bit of 83 promises a further byte that never
  // comes, so the body cannot be parsed.
  EXPECT_THAT(tell(0x02010001, hex("08 83")), IsEmpty());
  EXPECT_FALSE(connection().isLogin());
}

TEST_F(ConnectProxyTest, TheHallTriesEveryTenSecondsUntilItIsLetIn) {
  models().getAttachedGameModel()->setGameRunning(true);
  connection().DoConnect();
  untilFailures(1);
  // The notice comes because a side game is running; once that is switched off, later failures
  // bring no event.
  EXPECT_THAT(happened(), ElementsAre("NTF_CLOSE_ATTACHED_GAME 游戏服务已断开，请检查网络后重试"));
  models().getAttachedGameModel()->setGameRunning(false);
  wait(9.9);
  // The first cycle took two attempts. After it the hall makes single ones, ten seconds apart: the
  // third is refused, the fourth is turned away at the login, the fifth is let in.
  EXPECT_EQ(attempts(), 2);
  wait(0.2);
  untilFailures(2);
  EXPECT_EQ(attempts(), 3);

  peer.listen();
  wait(10.1);
  admit(3);
  wait(10.1);
  admit();
  EXPECT_EQ(attempts(), 5);
  EXPECT_THAT(happened(), ElementsAre("EVT_LOGIN_FINISH"));
  EXPECT_TRUE(models().getHornModel()->isBroadable());
}

TEST_F(ConnectProxyTest, SilenceBringsAWarningAndThenAReconnect) {
  logIn();
  online().createOnlineGame();
  online().createMatchChannel();
  wait(19.9);
  EXPECT_THAT(happened(), IsEmpty());
  // 29.9 seconds of silence have brought the warning but no new attempt; 0.2 more pass the limit
  // of 30, and the client reconnects.
  wait(10);
  EXPECT_THAT(happened(), ElementsAre("NTF_CONNECT_BAD"));
  EXPECT_EQ(attempts(), 1);
  wait(0.2);
  admit();
  // A reconnect announces these in place of the EVT_LOGIN_FINISH of a first login.
  EXPECT_THAT(happened(), ElementsAre("EVT_CHECK_INGAME", "EVT_CHECK_SCHEMES"));
  EXPECT_EQ(nextFrame().substr(0, 4), hex("6c000300"));
}

TEST_F(ConnectProxyTest, ALateAnswerAvertsTheReconnect) {
  logIn();
  wait(25);
  EXPECT_THAT(tell(0x02010000, field(1, 0)), ElementsAre("NTF_CONNECT_BAD"));
  // 39 seconds after the login the limit of 30 would be long past, had the answer not started the
  // count again. 14 seconds are also too few for a second warning.
  wait(14);
  EXPECT_THAT(happened(), IsEmpty());
  EXPECT_EQ(attempts(), 1);
}

TEST_F(ConnectProxyTest, RequestsWaitForAConnectionThatIsBeingMadeAndGoBeforeTheLogin) {
  // No connection exists or is being made, so this request is dropped and logged; it is not among
  // the frames below.
  app->gameService->SendEscape();
  EXPECT_EQ(logged("No Connection"), 1);

  connection().DoConnect();
  app->gameService->SendReady();
  std::this_thread::sleep_for(std::chrono::milliseconds(20));  // The attempt fails, but no frame has told of it.
  // The cycle has a second attempt left, so this request is kept behind the first one. Both then
  // go out in the order they were made, ahead of the login.
  app->gameService->SendLeaveGame();
  peer.listen();
  accept();
  EXPECT_EQ(nextFrame(), frame(0x00010004));
  EXPECT_EQ(nextFrame(), frame(0x00010121));
  EXPECT_EQ(nextFrame().substr(0, 4), hex("01000100"));
}

TEST_F(ConnectProxyTest, ARequestThatCannotBeWrittenIsNeitherSentNorKeptAndSaysSo) {
  const REQJoinGame incomplete;  // without its user, session key and table
  connection().DoConnect();
  // Sent once while connecting and once while logged in, so that both ways, keeping for later and
  // writing at once, must notice the missing required fields.
  connection().SendMsg(&incomplete, MsgId::REQJoinGame);
  // The attempts that nothing listens to end first: one still under way when the server starts to listen could be the
  // connection it accepts, which the client has already left.
  untilFailures(1);
  logIn();
  connection().SendMsg(&incomplete, MsgId::REQJoinGame);
  EXPECT_EQ(logged("Serialize Failed[ID=0x00010120]"), 2);
  EXPECT_EQ(logged("Standby Message[ID=0x00010120]") + logged("Send Complete[ID=0x00010120]"), 0);
}

TEST_F(ConnectProxyTest, AFailedCycleDropsTheWaitingRequests) {
  connection().DoConnect();
  app->gameService->SendReady();
  untilFailures(1);
  logIn();
  // A kept Ready would otherwise turn up on a connection made later, for a table it was not meant
  // for.
  EXPECT_THAT(peer.received(), IsEmpty());
}

TEST_F(ConnectProxyTest, AnUnansweredSearchForATableIsResumedAfterAReconnect) {
  logIn();
  models().setSceneType(SCENE_TYPE::Home);
  online().createMatchTableChannel();
  online().getMatchTableChannel()->doMatchTable(CLASSIC_ROOM);
  // The server leaves before answering the search, so the client has to take it up again after the
  // new login.
  peer.hangUp();
  admit();
  EXPECT_THAT(happened(), ElementsAre("EVT_CHECK_SCHEMES", "EVT_MATCH_TABLE"));
}

TEST_F(ConnectProxyTest, AfterALoginElsewhereOnlyANewRequestConnects) {
  logIn();
  online().setGameAutoReady(true);
  // The notice that the account has logged in elsewhere. A plain hang-up would be followed by a
  // reconnect; after this notice none may come, even in a minute.
  peer.send(frame(0x0401000d));
  peer.hangUp();
  std::this_thread::sleep_for(std::chrono::milliseconds(20));  // so that the close is queued behind the notice
  until([&] { return !connection().isLogin(); });
  wait(60);
  EXPECT_THAT(happened(), ElementsAre("NTF_MULTIPLE_LOGIN"));
  EXPECT_FALSE(online().getGameAutoReady());
  EXPECT_EQ(attempts(), 1);

  online().createOnlineGame();
  remote().setGameTableInfo({CLASSIC_ROOM, 7, 2});
  // Joining makes the connection by itself, and the request waits for it and goes first. Fields 4
  // and 5 carry the 7 and 2 set above.
  online().getOnlineGame()->DoJoinGame();
  accept();
  EXPECT_EQ(nextFrame(), frame(0x00010120, field(1, ME) + field(2, SESSION) + field(3, 0) + field(4, 7) + field(5, 2)));
}

TEST_F(ConnectProxyTest, HundredsOfReconnectsLeakNoThreadOrDescriptor) {
  logIn();
  // Taken while logged in, so the numbers include one live connection's own thread and
  // descriptors.
  const long threads = entriesOf("/proc/self/task"), descriptors = entriesOf("/proc/self/fd");
  for (int i = 0; i < 300; ++i) {
    // Odd rounds lose the connection from the server's side, even ones from the client's.
    if (i % 2) {
      letTheLinkHold();
      peer.hangUp();
    } else {
      connection().Reconnect();
    }
    admit();
  }
  // Threads of former connections may end a little later, so their number is waited for.
  until([&] { return entriesOf("/proc/self/task") <= threads; });
  EXPECT_EQ(entriesOf("/proc/self/fd"), descriptors);

  // Given up at once: refused, or not even resolved yet.
  remote().setConnectInfo({"127.0.0.1", ScriptedPeer().port()});
  for (int i = 0; i < 300; ++i) connection().DoConnect();
  connection().CloseConnect();
  // Strictly fewer than before, because the connection included in the first count is now gone as
  // well.
  until([&] { return entriesOf("/proc/self/task") < threads && entriesOf("/proc/self/fd") < descriptors; });
}

TEST_F(ConnectProxyTest, AConnectionThatCannotHaveAThreadFailsAsARefusedOneAndTheNextOneIsMade) {
  if (!support::CAN_REFUSE_THREADS) GTEST_SKIP() << support::WHY_THREADS_ARE_NOT_REFUSED;
  peer.listen();
  {
    // Lives only for the first attempt; threads can be had again before the second one, which must
    // succeed.
    const support::NoThreadToSpare starved;
    connection().DoConnect();
  }
  admit();
  EXPECT_EQ(logged("OnServiceConnected = false"), 1);
  EXPECT_EQ(attempts(), 2);
  EXPECT_TRUE(connection().isLogin());
}

TEST_F(ConnectProxyTest, ShuttingDownDoesNotWaitForAConnectThatHangs) {
  // With its queue full, the peer answers no further connection at all.
  peer.listen(0);
  connection().DoConnect();
  // This first connection is never accepted by the peer and so fills its queue; the next one gets
  // no answer.
  until([&] { return logged("OnServiceConnected = true"); });
  connection().DoConnect();
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  wait(1);
  // Still only the first connection has reported, neither success nor failure came from the
  // second, so it really hangs when the link is taken down.
  ASSERT_EQ(logged("OnServiceConnected = "), 1);

  // Measured in real time, since wait() moves only the game's own.
  const auto start = std::chrono::steady_clock::now();
  link.reset();
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
}

}  // namespace
