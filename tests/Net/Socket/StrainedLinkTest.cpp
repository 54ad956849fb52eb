// The link under a server that stops reading what the game sends, or that lets the login in and hangs up.
#include <chrono>

#include "Net/Socket/Services/AttachedService.h"
#include "Net/Socket/Services/OnlineGameService.h"
#include "Net/Socket/Transport/NwSocketX.h"
#include "Support/GameServerTest.h"
#include "Support/Hostile.h"

namespace {

using Clock = std::chrono::steady_clock;

/// Far below the second that a send used to wait for a full connection, and above a busy machine's hiccups.
constexpr auto LONGEST_SEND = std::chrono::milliseconds(100);

class StrainedLinkTest : public GameServerTest {
 protected:
  /// Sends as a side game and a hand do, and gives what the server should read of it.
  std::string sendOne(int index) {
    switch (index % 3) {
      case 0: {
        const std::string bytes(32'000, static_cast<char>('a' + index % 26));
        app->attachedService->sendAttachedMsg(7, bytes, 3);
        return frame(0x00020000, field(1, 7) + field(2, bytes) + field(3, 3));
      }
      case 1:
        app->gameService->SendChatMsg(index % 100);
        return frame(0x00010112, field(1, index % 100));
      default:
        app->gameService->SendPlayCards({index % 100});
        return frame(0x00010107, field(1, index % 100));
    }
  }

  /// Sends while `more` allows it, told what went out so far; fails the test if any send held the game up.
  std::string sendWhile(const std::function<bool(std::size_t)>& more) {
    std::string sent;
    Clock::duration longest{};
    for (int index = 0; more(sent.size()); ++index) {
      const auto before = Clock::now();
      sent += sendOne(index);
      longest = std::max(longest, Clock::now() - before);
    }
    EXPECT_LT(longest, LONGEST_SEND * support::SANITIZED_TIME);
    return sent;
  }

  /// Hangs up, and gives the seconds of game time from when the game heard of it to its next attempt, in tenths.
  float hangUpAndTimeTheNextAttempt() {
    const int closes = logged("ConnectProxy::OnServiceClosed"), before = attempts();
    peer.hangUp();
    until([&] { return logged("ConnectProxy::OnServiceClosed") > closes; });
    int frames = 0;
    for (; attempts() == before && frames < 60 * 60; ++frames) wait(support::FRAME);
    return std::round(frames * support::FRAME * 10) / 10;
  }

  /// Logs in, and lets the link drop right after its login until the next attempt waits 2 s, which has just begun.
  void dropIntoAPause() {
    logIn();
    for (const float pause : {0, 1}) {
      EXPECT_EQ(hangUpAndTimeTheNextAttempt(), pause);
      admit();
    }
    const int closes = logged("ConnectProxy::OnServiceClosed");
    peer.hangUp();
    until([&] { return logged("ConnectProxy::OnServiceClosed") > closes; });
  }
};

// The connection of this machine holds some megabytes by itself; the rest waits in the game for the server, which
// gets it all in order once it reads.
TEST_F(StrainedLinkTest, NoSendWaitsForAServerThatDoesNotReadAndItGetsAllInOrderOnceItReads) {
  peer.narrowWindow();
  logIn();
  const std::string sent = sendWhile([](std::size_t bytes) { return bytes + 32'100 <= NwSocketX::MOST_UNSENT_BYTES; });
  until([&] { return peer.received().size() >= sent.size(); });
  EXPECT_TRUE(peer.take(sent.size()) == sent) << "what the server read is not what was sent";
  EXPECT_EQ(logged("Send Failed"), 0);
  EXPECT_EQ(attempts(), 1);
  EXPECT_TRUE(connection().isLogin());
}

// A server that reads nothing answers no keep-alive either: the game warns and reconnects when it would have for a
// server fallen silent, and its sends meanwhile wait for nothing.
TEST_F(StrainedLinkTest, AServerThatDoesNotReadIsGivenUpByTheKeepAlive) {
  peer.narrowWindow();
  logIn();
  sendWhile([](std::size_t bytes) { return bytes + 32'100 <= NwSocketX::MOST_UNSENT_BYTES; });
  wait(19.9);
  EXPECT_THAT(happened(), IsEmpty());
  EXPECT_EQ(attempts(), 1);
  wait(10);
  EXPECT_THAT(happened(), ElementsAre("NTF_CONNECT_BAD"));
  wait(0.2);
  admit();
  EXPECT_EQ(attempts(), 2);
}

// Past what may wait, the link ends as a broken one does, and the game makes another at once, which works.
TEST_F(StrainedLinkTest, PastWhatMayWaitTheLinkIsCutAndANewOneWorks) {
  peer.narrowWindow();
  logIn();
  sendWhile([&](std::size_t bytes) {
    EXPECT_LT(bytes, 64u << 20) << "the sends were never refused";
    return logged("Send Failed") == 0 && bytes < 64u << 20;
  });
  until([&] { return logged("ConnectProxy::OnServiceClosed") == 1; });
  admit();
  EXPECT_THAT(happened(), ElementsAre("EVT_CHECK_SCHEMES"));
  EXPECT_EQ(attempts(), 2);
  EXPECT_EQ(nextFrame(), sendOne(1));
}

// The first reconnection after a drop is made at once; after that, a server that keeps hanging up once the login is
// in waits longer and longer, up to half a minute, and the player is not told that the connection is lost.
TEST_F(StrainedLinkTest, ALinkThatDropsRightAfterEveryLoginIsMadeAgainLessAndLessOften) {
  peer.listen();
  remote().setConnectPattern(CONNECT_PATTERN::Table);
  connection().DoConnect();
  admit();
  std::vector<float> pauses;
  for (int drop = 1; drop <= 8; ++drop) {
    pauses.push_back(hangUpAndTimeTheNextAttempt());
    admit();
  }
  EXPECT_THAT(pauses, ElementsAre(0, 1, 2, 4, 8, 16, 30, 30));
  EXPECT_EQ(attempts(), 9);
  EXPECT_EQ(logged("ConnectFail"), 0);
  for (const std::string& event : happened()) EXPECT_NE(event, "NTF_CONNECT_TIMEOUT");
}

TEST_F(StrainedLinkTest, ALinkThatHeldIsMadeAgainAtOnceAndThePausesStartAfresh) {
  logIn();
  for (const float pause : {0, 1, 2}) {
    EXPECT_EQ(hangUpAndTimeTheNextAttempt(), pause);
    admit();
  }
  wait(10.1);
  EXPECT_EQ(hangUpAndTimeTheNextAttempt(), 0) << "after a link that held";
  admit();
  EXPECT_EQ(hangUpAndTimeTheNextAttempt(), 1);
}

// The pause belongs to the reconnection: what the player asks for meanwhile waits for it, as it would for a
// reconnection made at once, and goes out ahead of the login.
TEST_F(StrainedLinkTest, ARequestMadeInThePauseWaitsForTheNextLink) {
  dropIntoAPause();
  app->gameService->SendReady();
  wait(2.1);
  accept();
  EXPECT_EQ(nextFrame(), frame(0x00010004));
  EXPECT_EQ(nextFrame().substr(0, 4), hex("01000100"));
  EXPECT_EQ(logged("No Connection"), 0);
}

TEST_F(StrainedLinkTest, AConnectionMadeInThePauseIsTheOnlyOne) {
  dropIntoAPause();
  const int before = attempts();
  wait(0.5);
  connection().ConnectIfLoggedOut();
  admit();
  wait(5);
  EXPECT_EQ(attempts(), before + 1);
  EXPECT_TRUE(connection().isLogin());
}

// A pause of 16 s outlasts the wait for an answer: the player is told that none came, and when it comes on the next
// link, to which the request was held, that message goes.
TEST_F(StrainedLinkTest, AnAnswerOnTheNextLinkAfterALongPauseWithdrawsTheMessageThatItHadNotCome) {
  logIn();
  for (const float pause : {0, 1, 2, 4, 8}) {
    EXPECT_EQ(hangUpAndTimeTheNextAttempt(), pause);
    admit();
  }
  const int closes = logged("ConnectProxy::OnServiceClosed");
  peer.hangUp();
  until([&] { return logged("ConnectProxy::OnServiceClosed") > closes; });
  happened();
  app->gameService->SendReady();
  wait(15.1);
  EXPECT_THAT(happened(), ElementsAre("EVT_COMMON_ERROR_CODE -10"));
  wait(1);
  accept();
  EXPECT_EQ(nextFrame(), frame(0x00010004)) << "the request held for this link, ahead of the login";
  EXPECT_EQ(nextFrame().substr(0, 4), hex("01000100"));
  peer.send(frame(0x02010001, field(1, 0)));
  until([&] { return connection().isLogin(); });
  happened();
  EXPECT_THAT(tell(0x02010004), testing::Contains("EVT_COMMON_ERROR_WITHDRAWN -10"));
}

}  // namespace
