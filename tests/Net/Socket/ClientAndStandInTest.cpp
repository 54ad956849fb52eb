// The game's own connection and channels against the stand-in game server: whole hands, from the table's
// assignment to the result, each request sent by the game's services and each answer read by its channels.
#include "Net/Socket/Channels/MatchTableChannel.h"
#include "Net/Socket/Channels/OnlineGameChannel.h"
#include "Net/Socket/Services/OnlineGameService.h"
#include "Support/GameServerTest.h"
#include "Support/Servers/Game/GameStandIn.h"

namespace {

using namespace support;

// Joins the game's real services to a server in the same process. run() drives both sides by
// turns, actAsPlayer() answers for the local seat, and the calls the channels make on the game's
// flow are recorded as text for the tests to count.
class ClientAndStandInTest : public GameServerTest {
 protected:
  ClientAndStandInTest() {
    // Far less than the half second run() advances at a time, so a bot's thinking is over within
    // one step.
    server.options.thinkingSeconds = 0.05f;
    users().setMyUserId(PLAYER.id);
    remote().setGameSession(SESSION_KEY);
    remote().setConnectInfo({"127.0.0.1", static_cast<std::uint16_t>(server.port())});
    rooms().setListRoomInfo({{.roomid = 101, .roomtype = 1, .playtype = 1},
                             {.roomid = 104, .roomtype = 1, .playtype = 1, .main5_river = true},
                             {.roomid = 201, .roomtype = 1, .playtype = 2},
                             {.roomid = 301, .roomtype = 1, .playtype = 3}});
    onFlowCall = [this](const std::string& call) { calls.push_back(call); };
  }
  // Checked after every test, while the server member still exists: the session key stayed out of
  // the log, both sides could read each other, and the server counted no breach of the rules.
  ~ClientAndStandInTest() override {
    EXPECT_EQ(logged(SESSION_KEY), 0) << "the session key must never be logged";
    EXPECT_EQ(logged("Malformed Body"), 0);
    EXPECT_THAT(server.fouls(), IsEmpty());
  }

  /// Lets the server's time pass in steps, while the game takes no time at all, until `done`.
  void run(const std::function<bool()>& done) {
    until([&] {
      server.serve();
      server.advance(0.5f);
      actAsPlayer();
      return done();
    });
  }
  /// Sends what a bot would, once a turn, through the game's own requests.
  void actAsPlayer() {
    const HandState& hand = server.hand();
    // A turn stays open until the server has read the request, and run() may pass here several
    // times before that. The key tells such a repeat from a new turn of the same kind: leading
    // twice in a row changes the hand's size and the tricks played.
    const auto turnKey = std::tuple(hand.turn, hand.cards[server.options.playerSeat].size(), hand.tricksPlayed,
                                    hand.declarations.size(), hand.rivers, hand.burier);
    if (!server.awaitsPlayer(hand.turn) || turnKey == lastTurn_) return;
    lastTurn_ = turnKey;
    const CardIds cards = server.advice();
    OnlineGameService& requests = *app->gameService;
    switch (hand.turn) {
      case TOKEN_TYPE::Deal:
      case TOKEN_TYPE::Main:
        // The player ends the declaring at once, so the advised cards are not used here.
        return requests.SendShowMainEnd();
      case TOKEN_TYPE::Cover:
        return requests.SendCover(cards);
      case TOKEN_TYPE::BottomUp:
        return requests.SendButtomUp(cards);
      case TOKEN_TYPE::BottomUpCover:
        return requests.SendBottonUpCover(cards);
      case TOKEN_TYPE::River:
        // The first argument says whether a river is taken: 1 with exactly five cards, otherwise
        // 0. Giving cards back uses 2.
        return requests.SendMain5River(cards.size() == 5 ? 1 : 0, cards);
      case TOKEN_TYPE::RiverBack:
        return requests.SendMain5River(2, cards);
      case TOKEN_TYPE::Lead:
        return requests.SendPlayCards(cards);
      case TOKEN_TYPE::Follow:
        return requests.SendFollowCards(cards);
      default:
        return;
    }
  }
  int called(std::string_view operation) const {
    return static_cast<int>(std::count_if(calls.begin(), calls.end(), [&](const std::string& call) {
      // The space keeps an operation from matching a longer name that begins alike, while
      // arguments after it may vary.
      return call == operation || call.starts_with(std::string(operation) + " ");
    }));
  }
  void sitDownIn(int room) {
    const int formerTable = remote().getGameTableId();
    online().getMatchTableChannel()->doMatchTable(room);
    // The former table's id stays set, so from the second room on only a different id shows that a
    // new table was assigned.
    run([&] { return remote().getGameTableId() != formerTable; });
    ASSERT_EQ(rooms().getCurrentRoomId(), room);
    online().createOnlineGame();
    online().getOnlineGame()->DoJoinGame();
    run([&] { return called("connect true 0") > 0; });
  }

  // Must stand before the server, which is built with it: members are made in the order of
  // declaration.
  Account account;
  GameStandIn server{account};
  std::vector<std::string> calls;

 private:
  std::tuple<TOKEN_TYPE, std::size_t, int, std::size_t, int, int> lastTurn_;
};

TEST_F(ClientAndStandInTest, WholeHandsOfEveryVariantGoFromTheDealToTheResult) {
  connection().DoConnect();
  run([&] { return connection().isLogin(); });
  online().createMatchTableChannel();
  // Each pair holds a room and the number of cards dealt to a player there.
  for (const auto& [room, cards] : {std::pair{101, 25}, {104, 25}, {201, 25}, {301, 12}}) {
    SCOPED_TRACE(room);
    // Without this, the former room's "connect" and "result" calls would end the waits below at
    // once.
    calls.clear();
    sitDownIn(room);
    app->gameService->SendReady();
    run([&] { return called("result") > 0; });

    EXPECT_EQ(called("ready true 0"), 1);
    const auto dealt =
        std::find_if(calls.begin(), calls.end(), [](auto& call) { return call.starts_with("setDealCards"); });
    ASSERT_NE(dealt, calls.end());
    // The cards are listed with commas between them, so 24 commas mean 25 cards.
    EXPECT_EQ(std::count(dealt->begin(), dealt->end(), ',') + 1, cards) << *dealt;
    const int tricks = server.hand().tricksPlayed;
    // A trick is one lead and three follows: after 10 tricks, 10 and 30 calls.
    EXPECT_EQ(called("updatePlayed"), tricks);
    EXPECT_EQ(called("updateFollowed"), 3 * tricks);
    EXPECT_EQ(called("digOut"), 1);
    EXPECT_GE(called("coverEnd"), 1);
    EXPECT_EQ(called("trusteeship"), 0) << "the player took every turn in time";
  }
}

}  // namespace
