// The bytes on the wire, written out by hand so that the client's own code has no say in them.
#include <random>
#include <thread>

#include "Net/Socket/Services/AttachedService.h"
#include "Net/Socket/Services/BroadService.h"
#include "Net/Socket/Services/MatchService.h"
#include "Net/Socket/Services/MatchTableService.h"
#include "Net/Socket/Services/OnlineGameService.h"
#include "Net/Socket/Transport/GameSocketProxy.h"
#include "Support/GameServerTest.h"

namespace {

// The tests write frames byte by byte and check how the client cuts, bounds and delivers them, and
// what it sends itself. The fixture starts logged in with an online game, whose handlers leave the
// traces that the tests compare.
class WireTest : public GameServerTest {
 protected:
  WireTest() {
    logIn();
    online().createOnlineGame();
  }

  // Waits for the client to close first, since admit serves the connection that comes after. The
  // refusal at the end must arrive alone, which shows that the new link reads from a clean frame
  // boundary.
  void expectReconnect() {
    until([&] { return peer.clientHasClosed(); });
    admit();
    EXPECT_THAT(happened(), ElementsAre("EVT_CHECK_INGAME", "EVT_CHECK_SCHEMES"));
    EXPECT_THAT(tell(refusedReady), ElementsAre("ready false 5"));
  }

  // A header is three 32-bit numbers, low byte first: id 0x02010004, length 2, sequence number 0.
  // The body 08 05 is field 1 with the value 5.
  const std::string refusedReady = hex("04000102 02000000 00000000  08 05");
  // Built from refusedReady, so it must be declared after it. The last frame carries two cards as
  // varints: 8c 04 is 12 + 4 × 128 = 524, and 8e 0a is 14 + 10 × 128 = 1294. That frame causes two
  // calls, hence four traces for three frames.
  const std::string threeFrames =
      refusedReady + hex("1f010104 00000000 00000000") + hex("00010104 06000000 00000000  08 8c04 08 8e0a");
  const Trace threeCalls{"ready false 5", "abandon", "setDealCards [524, 1294]", "deal"};
};

// Built on the base fixture, because WireTest would already have logged in before the login bytes
// could be read.
TEST_F(GameServerTest, LogsInAndKeepsAliveWithTheAgreedBytes) {
  peer.listen();
  remote().setOnlineState(ONLINE_STATE::Playing);
  connection().DoConnect();
  accept();
  EXPECT_EQ(nextFrame(), hex("01000100 0e000000 00000000  08 05 12 06 733363723374 18 00 20 01"));
  EXPECT_THAT(tell(hex("01000102 02000000 00000000  08 00")), ElementsAre("EVT_LOGIN_FINISH"));
  wait(10);
  EXPECT_EQ(nextFrame(), hex("00000100 00000000 00000000"));
}

TEST_F(WireTest, EveryRequestHasTheAgreedBytes) {
  OnlineGameService& game = *app->gameService;
  // Fields that hold zero are still written, as the 18 00 shows, and a repeated field gets its tag
  // before each value. Numbers are varints: 300 is ac 02, that is 44 + 2 × 128. The kicked user 1
  // << 32 takes five bytes, so an id cut to 32 bits would show.
  const std::pair<std::function<void()>, const char*> requests[] = {
      {[&] { game.SendJoinGame(300, "k", 7, 2); }, "20010100 0c000000 00000000  08 ac02 12 01 6b 18 00 20 07 28 02"},
      {[&] { game.SendRejoinGame(5, "k", 7, 2); },
       "22010100 0d000000 00000000  08 05 12 01 6b 18 00 20 07 28 02 30 00"},
      {[&] { game.SendReady(); }, "04000100 00000000 00000000"},
      {[&] { game.SendLeaveGame(); }, "21010100 00000000 00000000"},
      {[&] { game.SendEscape(); }, "0a000100 00000000 00000000"},
      {[&] { game.SendPrivyJoinGame(5, "k", 7); }, "23010100 09000000 00000000  08 05 12 01 6b 18 00 20 07"},
      {[&] { game.SendPrivySitDown(0); }, "24010100 02000000 00000000  08 00"},
      {[&] { game.SendPrivyStandUp(); }, "25010100 00000000 00000000"},
      {[&] { game.SendPrivyExchangeSeat(3); }, "26010100 02000000 00000000  08 03"},
      {[&] {
         game.SendShowMain({0x20c, 1});
       },
       "04010100 05000000 00000000  08 8c04 08 01"},
      {[&] { game.SendShowMainEnd(); }, "06010100 00000000 00000000"},
      {[&] { game.SendCover({2}); }, "03010100 02000000 00000000  08 02"},
      {[&] { game.SendButtomUp({3}); }, "0b010100 02000000 00000000  08 03"},
      {[&] { game.SendBottonUpCover({4}); }, "0c010100 02000000 00000000  08 04"},
      {[&] {
         game.SendMain5River(1, {9, 8});
       },
       "49010100 06000000 00000000  08 01 10 09 10 08"},
      {[&] { game.SendPlayCards({5}); }, "07010100 02000000 00000000  08 05"},
      {[&] { game.SendFollowCards({6}); }, "08010100 02000000 00000000  08 06"},
      {[&] { game.SendTrusteeship(0); }, "14010100 02000000 00000000  08 00"},
      {[&] { game.SendChatMsg(7); }, "12010100 02000000 00000000  08 07"},
      {[&] { game.SendChatVipMsg(7); }, "38010100 02000000 00000000  10 07"},
      {[&] { game.SendInteractionMsg(1002, 10, 9, 1); }, "32010100 09000000 00000000  08 09 10 ea07 18 0a 28 01"},
      {[&] { game.SendKickUser(1ull << 32); }, "39010100 06000000 00000000  08 8080808010"},
      {[&] { game.SendGuessCards(2, 100, 3); }, "43010100 06000000 00000000  08 02 10 64 18 03"},
      {[] { app->matchService->JoinMatch(5, "k", 9); }, "64000300 09000000 00000000  08 05 12 01 6b 18 00 20 09"},
      {[] { app->matchService->SendRejoinMatch(5, "k", 9); },
       "6c000300 0b000000 00000000  08 05 12 01 6b 18 00 20 09 28 00"},
      {[] { app->matchService->doQuitMatch(); }, "66000300 00000000 00000000"},
      {[] { app->matchTableService->SendMatchTable(9); }, "00000600 02000000 00000000  08 09"},
      {[] { app->broadService->SendHorn(1, "a", 0, ""); }, "35010100 09000000 00000000  08 01 12 01 61 18 00 22 00"},
      {[] { app->attachedService->sendAttachedMsg(7, hex("00ff"), 3); },
       "00000200 08000000 00000000  08 07 12 02 00ff 18 03"},
  };
  for (const auto& [send, bytes] : requests) {
    send();
    EXPECT_EQ(nextFrame(), hex(bytes)) << bytes;
  }
}

TEST_F(WireTest, FramesMayBeSplitAtAnyByte) {
  // The 44 bytes are cut at 0 to 43, so a cut falls inside every header and body as well as
  // between frames. At 0 the first part is empty.
  for (std::size_t cut = 0; cut < threeFrames.size(); ++cut) {
    peer.send(threeFrames.substr(0, cut));
    std::this_thread::sleep_for(std::chrono::milliseconds(2));  // so that the two parts are received apart
    EXPECT_EQ(tell(threeFrames.substr(cut)), threeCalls) << cut;
  }
}

TEST_F(WireTest, JoinedFramesAreHandledOneAnEngineFrame) {
  // The last frame causes no trace; its sequence number 77 marks that everything before it has
  // been received.
  peer.send(threeFrames + frame(0x0401ffff, "", 77));
  // Sleeps instead of calling wait, which would run engine frames and handle the messages before
  // they have all arrived.
  for (int i = 0; i < 20000 && app->gameService->GetLastReceivedMsgSeqId() != 77; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  for (const Trace& expected :
       {Trace{threeCalls[0]}, Trace{threeCalls[1]}, Trace{threeCalls[2], threeCalls[3]}, Trace{}}) {
    wait(support::FRAME);
    EXPECT_EQ(happened(), expected);
  }
}

TEST_F(WireTest, TheLargestFrameIsRead) {
  // Two bytes for field 1, then one for the tag, three for the length and 65518 of text make
  // 65524. With the 12 bytes of the header the frame is 65536 bytes long.
  const std::string body = field(1, 5) + field(15, std::string(65518, 'x'));
  ASSERT_EQ(body.size(), 65524u);
  EXPECT_THAT(tell(0x02010004, body), ElementsAre("ready false 5"));
}

TEST_F(WireTest, AnOversizedFrameEndsTheConnectionAndANewOneWorks) {
  // 65525, one byte over the largest body, then the largest positive 32-bit number, then -12 and
  // -1 if read as signed. A length of -12 would cancel the header's 12 bytes, so a check on the
  // sum alone could miss it.
  for (const char* length : {"f5ff0000", "ffffff7f", "f4ffffff", "ffffffff"}) {
    letTheLinkHold();
    peer.send(hex("04000102") + hex(length) + hex("00000000") + refusedReady);
    expectReconnect();
  }
}

// The game handles a message an engine frame. A server that sends far more than that, in many small frames or fewer
// large ones, is cut off with what waits bounded, and the next connection works.
TEST_F(WireTest, AServerThatSendsFasterThanTheGameHandlesIsCutOffAndANewConnectionWorks) {
  const std::string marker = frame(0x040101ff), large = frame(0x040101ff, field(15, std::string(60'000, 'x')));
  for (const std::string* one : {&marker, &large}) {
    std::string flood;
    // Stops once either limit is reached twice over, so each size of frame overruns whichever
    // limit it meets first.
    while (flood.size() < 2 * GameSocketProxy::MOST_WAITING_BYTES &&
           flood.size() / one->size() < 2 * GameSocketProxy::MOST_WAITING_MESSAGES)
      flood += *one;
    // A link that drops soon after its login is made again only after a growing pause; one that
    // has held is replaced at once.
    letTheLinkHold();
    const int before = logged("OnNTFActivityInfo");
    // Offered as the connection takes it while the game handles nothing: once cut off, the game reads no more, and a
    // send that waited for it would wait for good.
    std::string_view rest = flood;
    for (int i = 0; i < 20000 && !rest.empty() && !peer.clientHasClosed(); ++i) {
      rest.remove_prefix(peer.offer(rest));
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // What waited when the server was cut off is handled, one a frame, before the game hears of the cut: under the
    // sanitizers on a busy machine that takes its while.
    const std::size_t least =
        std::min(GameSocketProxy::MOST_WAITING_MESSAGES, GameSocketProxy::MOST_WAITING_BYTES / one->size());
    until([&] { return static_cast<std::size_t>(logged("OnNTFActivityInfo") - before) >= least; },
          std::chrono::seconds(120));
    expectReconnect();
    // What came after the cut is not handled.
    EXPECT_LT(static_cast<std::size_t>(logged("OnNTFActivityInfo") - before), flood.size() / one->size());
  }
}

TEST_F(WireTest, HalfAFrameDoesNotReachTheNextConnection) {
  // Seven bytes end inside the 12-byte header. If they were kept, every frame of the next
  // connection would be read out of step.
  peer.send(refusedReady.substr(0, 7));
  peer.hangUp();
  admit();
  happened();
  EXPECT_EQ(tell(threeFrames), threeCalls);
}

TEST_F(WireTest, AGarbledBodyIsDroppedButAnIncompleteOneIsDelivered) {
  // In turn: a tag without its value, a varint that does not end, wire type 7, which does not
  // exist, a text of five bytes with only one present, and field number 0.
  for (const char* body : {"08", "08 80", "0f 00", "12 05 61", "00"})
    EXPECT_THAT(tell(frame(0x02010004, hex(body), 9)), IsEmpty()) << body;
  // The sequence number comes from the header, so it counts even though the body was dropped.
  EXPECT_EQ(app->gameService->GetLastReceivedMsgSeqId(), 9u);
  EXPECT_THAT(tell(0x02010004), ElementsAre("ready true 0"));
}

// An answer that the player waits for ends the wait when it cannot be read, or when it does not come in time.
TEST_F(WireTest, AnAwaitedAnswerThatIsGarbledOrLateEndsTheWait) {
  app->gameService->SendReady();
  nextFrame();
  // The same kind of garbage went unnoticed in the test above; here a request is waiting, so the
  // player gets the error. A readable answer that follows is still delivered.
  EXPECT_THAT(tell(frame(0x02010004, hex("08"), 9)), ElementsAre("EVT_COMMON_ERROR_CODE -10"));
  EXPECT_THAT(tell(0x02010004), ElementsAre("ready true 0"));

  app->gameService->SendLeaveGame();
  nextFrame();
  wait(14);
  EXPECT_THAT(happened(), IsEmpty());
  wait(2);
  EXPECT_THAT(happened(), ElementsAre("EVT_COMMON_ERROR_CODE -10"));
}

TEST_F(WireTest, RejoinsReportTheLastSequenceNumber) {
  // The second frame carries no sequence number of its own and must not wipe out the 5. The match
  // service keeps a separate count, so its rejoin still reports 0.
  tell(frame(0x0401ffff, "", 5) + frame(0x02010000));
  app->gameService->SendRejoinGame(5, "k", 7, 2);
  EXPECT_THAT(nextFrame(), testing::EndsWith(field(6, 5)));
  app->matchService->SendRejoinMatch(5, "k", 9);
  EXPECT_THAT(nextFrame(), testing::EndsWith(field(5, 0)));

  online().createOnlineGame();
  EXPECT_EQ(app->gameService->GetLastReceivedMsgSeqId(), 0u);
}

// Well-formed bodies of nonsense get past the parser and into every handler.
TEST_F(WireTest, NoMessageCrashesAChannel) {
  online().createBroadChannel();
  online().createMatchTableChannel();
  std::vector<std::uint32_t> ids{0x0401000b, 0x040100ff, 0x02060000, 0x04060000, 0x02010135, 0x02010132, 0x02010139};
  for (std::uint32_t code = 0x100; code <= 0x14d; ++code) ids.push_back(0x04010000 + code);
  for (std::uint32_t code = 0x65; code <= 0x6e; ++code) ids.push_back(0x04030000 + code);

  // The fixed seed gives the same nonsense on every run, so a crash can be repeated.
  std::mt19937 random(1);
  const std::function<std::string(int)> nonsense = [&](int depth) {
    constexpr std::int64_t values[] = {-1, 0, 1, 2, 3, 4, 5, 6, 7, 9, 11, 13, 14, 15, 16, 17, 99, 0x7f7f, -40000};
    std::string body;
    // About one field in three holds a nested body, to a depth of two; at depth 0 only numbers are
    // written, which ends the recursion.
    for (int number = 1; number <= 21; ++number)
      body += depth > 0 && random() % 3 == 0 ? field(number, nonsense(depth - 1))
                                             : field(number, values[random() % std::size(values)]);
    return body;
  };
  for (int round = 0; round < 10; ++round) {
    online().createMatchChannel();
    std::string frames;
    for (std::uint32_t id : ids) frames += frame(id, nonsense(2));
    tell(frames);
  }
  // Getting this far shows that nothing crashed; the answer shows that the link and the game's
  // channel still work.
  EXPECT_THAT(tell(refusedReady), ElementsAre("ready false 5"));
}

}  // namespace
