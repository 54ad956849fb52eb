// The stand-in game server, driven over a real socket by a client that takes the bots' advice. Its frames are
// written with the hand-made framing, so that the stand-in and the game share no code on the wire.
#include <gmock/gmock.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <ranges>
#include <set>
#include <thread>

#include "Models/Replay/ReplayPackage.h"
#include "Net/Socket/Protocol/pelmarProtocol.pb.h"
#include "Records/PropIds.h"
#include "Records/Seats.h"
#include "Support/ReplayPackages.h"
#include "Support/ScriptedPeer.h"
#include "Support/Servers/Game/GameStandIn.h"

using namespace support;
using testing::IsEmpty;

namespace {

constexpr int CLASSIC = 101, HIGH = 103, RIVER = 104, FRYING = 201, ONE_DECK = 301;

struct Received {
  MsgId id;
  std::string body;

  // A body that cannot be parsed fails the test but still returns a message, so the caller goes on
  // with whatever was read. The hex id in the failure tells which message it was.
  template <class Message>
  Message as() const {
    Message message;
    EXPECT_TRUE(message.ParseFromString(body)) << std::hex << static_cast<std::uint32_t>(id);
    return message;
  }
};

template <class Message>
Message as(const ZZPLAYFRAME& frame) {
  Message message;
  EXPECT_TRUE(message.ParseFromString(frame.msgcontent)) << std::hex << static_cast<std::uint32_t>(frame.msgtype);
  return message;
}

template <class Field>
CardIds idsOf(const Field& field) {
  return CardIds(field.begin(), field.end());
}

/// Takes each of the cards out of the hand once; false when one is missing.
bool takeOut(CardIds& hand, const CardIds& cards) {
  for (const int card : cards) {
    // Takes one copy for each card asked for, since two decks hold every card twice. When a card
    // is missing, those taken before it stay taken.
    const auto found = std::ranges::find(hand, card);
    if (found == hand.end()) return false;
    hand.erase(found);
  }
  return true;
}

/// Follows the cards through the frames that a replay plays: each hand from its deal, the bottom taken up and buried,
/// the river's cards passed over, and every card played. Complains of a card that leaves a seat which lacks it.
struct CardsOnRecord {
  // Goes through the frames once, in order, as the hands depend on what came before. Frames that
  // are not for playing are passed over: a river message is recorded once for each seat, and
  // counting the copies would move its cards more than once.
  explicit CardsOnRecord(const ZZPLAYBACKPACKAGE& replay) {
    for (const ZZPLAYFRAME& frame : replay.frames) {
      if (!frame.play) continue;
      switch (frame.msgtype) {
        case MsgId::NTFGameInit:
          hands.clear();
          break;
        case MsgId::NTFDealCards: {
          const auto dealt = as<NTFDealCards>(frame);
          hands[dealt.user_id()] = idsOf(dealt.card_id());
          break;
        }
        // The bottom joins the hand of the one who takes it up. Its size is remembered, because
        // the burial that follows must put back just as many cards.
        case MsgId::NTFBottom: {
          const auto bottom = as<NTFBottom>(frame);
          CardIds& hand = hands[bottom.user_id()];
          hand.insert(hand.end(), bottom.card_id().begin(), bottom.card_id().end());
          bottomSize = bottom.card_id_size();
          break;
        }
        case MsgId::NTFCover:
        case MsgId::NTFButtomUpCover: {
          // Both kinds of burial are read as NTFCover, which holds as long as the two messages
          // keep user and cards in the same fields. A later burial replaces the earlier one, so in
          // the end buried holds the bottom that is dug out.
          const auto cover = as<NTFCover>(frame);
          buried = idsOf(cover.card_id());
          EXPECT_EQ(std::ssize(buried), bottomSize);
          leave(cover.user_id(), buried);
          break;
        }
        case MsgId::NTFMain5River: {
          const auto river = as<NTFMain5River>(frame);
          // The cards have to leave the giver before they reach the partner. Both ways across the
          // river come through here, and each counts as one pass.
          leave(river.userid(), idsOf(river.rivercards()));
          CardIds& to = hands[river.to_userid()];
          to.insert(to.end(), river.rivercards().begin(), river.rivercards().end());
          ++riverPasses;
          break;
        }
        case MsgId::NTFPlayCards:
          // What leaves the hand is the list of valid cards.
          leave(as<NTFPlayCards>(frame).user_id(), idsOf(as<NTFPlayCards>(frame).valid_card_id()));
          break;
        case MsgId::NTFFollowCards:
          leave(as<NTFFollowCards>(frame).user_id(), idsOf(as<NTFFollowCards>(frame).card_id()));
          break;
        case MsgId::NTFDigOut:
          dugOut = idsOf(as<NTFDigOut>(frame).card_id());
          break;
        default:
          break;
      }
    }
  }
  void leave(std::int64_t user, const CardIds& cards) {
    // A user who was never dealt to gets an empty hand here, so any card he plays is reported, and
    // the number of hands grows past the four that the tests expect.
    EXPECT_TRUE(takeOut(hands[user], cards)) << user << " lacks " << fmt::format("{}", fmt::join(cards, " "));
  }

  std::map<std::int64_t, CardIds> hands;
  int bottomSize = 0;
  CardIds buried, dugOut;
  int riverPasses = 0;
};

// A client on the loopback that never waits for data. The test drives client and server from one
// thread, so a read that blocked would wait for a server that cannot run. The connection is opened
// in the constructor and closed in the destructor; replacing the client therefore hangs up the old
// one.
class Client {
 public:
  explicit Client(int port) : socket_(::socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
    if (connect(socket_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
      throw std::runtime_error("no game server");
  }
  ~Client() { close(socket_); }

  /// Whether the server has hung up, once what it sent has been read.
  bool isClosed() {
    char byte;
    // Looks at one byte without taking it. Zero means an orderly end of the stream; unread data
    // gives 1 and an open but quiet connection gives -1, so both count as not closed.
    return recv(socket_, &byte, 1, MSG_DONTWAIT | MSG_PEEK) == 0;
  }

  void send(MsgId id, const google::protobuf::MessageLite& message = REQReady()) {
    // The body defaults to an empty REQReady, which also serves for requests such as KeepAlive
    // whose body does not matter to the tests. MSG_NOSIGNAL turns a write to a closed connection
    // into a failed assertion instead of a signal that ends the whole test program.
    const std::string bytes = wire::frame(static_cast<std::uint32_t>(id), message.SerializeAsString());
    ASSERT_EQ(::send(socket_, bytes.data(), bytes.size(), MSG_NOSIGNAL), static_cast<ssize_t>(bytes.size()));
  }
  std::vector<Received> take() {
    std::array<char, 65536> buffer;
    // Reads until nothing is waiting or the server has hung up. A frame that has arrived in part
    // stays in incoming_ and is completed by a later call.
    for (ssize_t count; (count = recv(socket_, buffer.data(), buffer.size(), MSG_DONTWAIT)) > 0;)
      incoming_.append(buffer.data(), count);
    std::vector<Received> frames;
    auto word = [&](std::size_t at) {
      std::uint32_t value = 0;
      // Puts four bytes together with the lowest first: 0b 00 01 04 gives 0x0401000b. The step
      // through uint8_t keeps a byte of 0x80 or more from being extended by its sign into the
      // higher bytes.
      for (int i = 0; i < 4; ++i) value |= std::uint32_t{std::uint8_t(incoming_[at + i])} << 8 * i;
      return value;
    };
    // A frame is a header of twelve bytes, with id, body length and sequence number, and then the
    // body. The length may be read only once twelve bytes are there, which the first condition
    // sees to. With a length of 5, the frame is taken when 17 bytes have come.
    while (incoming_.size() >= 12 && incoming_.size() >= 12 + word(4)) {
      const std::uint32_t length = word(4);
      frames.push_back({MsgId{word(0)}, incoming_.substr(12, length)});
      lastSeq = word(8);
      incoming_.erase(0, 12 + length);
    }
    return frames;
  }

  // The sequence number of the newest frame that was taken, which a rejoin reports to the server.
  // A new client starts again at 0.
  std::uint32_t lastSeq = 0;

 private:
  int socket_;
  std::string incoming_;
};

class GameStandInTest : public testing::Test {
 protected:
  GameStandInTest() { server.options.thinkingSeconds = 0.1f; }

  /// Lets the server hear the client and time pass, and keeps what the client receives.
  std::vector<Received> pump(float seconds = 0) {
    // Requests are heard before the time passes, so an answer sent before its turn runs out counts
    // as in time. With no seconds given, requests are answered and the clock stands still.
    server.serve();
    server.advance(seconds);
    std::vector<Received> frames = client->take();
    seen.insert(seen.end(), frames.begin(), frames.end());
    return frames;
  }
  void sendLogin(const std::string& sessionKey = SESSION_KEY) {
    REQUserLogin login;
    login.set_user_id(static_cast<std::int64_t>(PLAYER.id));
    login.set_session_key(sessionKey);
    login.set_client_version(0);
    client->send(MsgId::REQUserLogin, login);
  }
  void connect() {
    // Replaces any earlier client, which closes its connection, so a test may connect again in the
    // middle of its course.
    client.emplace(server.port());
    sendLogin();
    pump();
    ASSERT_TRUE(server.isLoggedIn());
  }
  // Goes through the two steps of taking a seat: the match assigns table and seat, and the join
  // confirms them. A table event must have come before the join is sent. Each call opens a new
  // connection, and the table's number is kept for a rejoin and for the name of the recording.
  void sitDown(int room) {
    connect();
    REQMatchTable match;
    match.set_roomid(room);
    client->send(MsgId::REQMatchTable, match);
    pump();
    const auto found = last(MsgId::NTFMatchTable).as<NTFMatchTable>();
    ASSERT_EQ(found.resultid(), 0);
    ASSERT_EQ(last(MsgId::NTFTableEvent).id, MsgId::NTFTableEvent) << "the assignment itself seats the player";
    REQJoinGame join;
    join.set_user_id(static_cast<std::int64_t>(PLAYER.id));
    join.set_session_key(SESSION_KEY);
    join.set_client_version(0);
    join.set_table_id(found.tableid());
    join.set_seat_id(found.seatid());
    client->send(MsgId::REQJoinGame, join);
    pump();
    ASSERT_EQ(last(MsgId::ACKJoinGame).as<ACKJoinGame>().result_id(), 0);
    tableId = found.tableid();
  }
  /// Sends a request and lets the server hear it.
  void deliver(MsgId id, const google::protobuf::MessageLite& message) {
    // Bytes on a real socket may arrive a moment after they were sent, so one look by the server
    // can miss them. This waits until the server has noted one more request of this kind, up to
    // 1000 times for at least 100 microseconds. The table's clock stands still meanwhile, which
    // the tests of late declarations rely on.
    const std::size_t before = server.requests(id).size();
    client->send(id, message);
    for (int tries = 0; tries < 1000 && server.requests(id).size() == before; ++tries) {
      std::this_thread::sleep_for(std::chrono::microseconds(100));
      pump();
    }
  }
  Received last(MsgId id) const {
    // Searches from the newest frame back. When there is none, the test fails and an empty frame
    // comes back, so a caller that reads it sees default values.
    for (auto frame = seen.rbegin(); frame != seen.rend(); ++frame)
      if (frame->id == id) return *frame;
    ADD_FAILURE() << "never received " << std::hex << static_cast<std::uint32_t>(id);
    return {};
  }
  int count(MsgId id) const {
    return static_cast<int>(std::count_if(seen.begin(), seen.end(), [&](const Received& r) { return r.id == id; }));
  }

  /// Takes the player's turn as a bot would.
  void act() {
    // Does nothing unless the server waits for the player, so it can be called at every step. The
    // cards are the server's own advice, sent back through the socket as the request that fits the
    // turn.
    const TOKEN_TYPE turn = server.hand().turn;
    if (!server.awaitsPlayer(turn)) return;
    const CardIds cards = server.advice();
    auto withCards = [&](auto message) {
      for (const int card : cards) message.add_card_id(card);
      return message;
    };
    switch (turn) {
      // The player never declares a main in this way of playing; he only tells that he has
      // finished with the declaring, which keeps the table from waiting for him.
      case TOKEN_TYPE::Deal:
      case TOKEN_TYPE::Main:
        return client->send(MsgId::REQShowMainEnd, REQShowMainEnd());
      case TOKEN_TYPE::Cover:
        return client->send(MsgId::REQCover, withCards(REQCover()));
      case TOKEN_TYPE::BottomUp:
        return client->send(MsgId::REQButtomUp, withCards(REQButtomUp()));
      case TOKEN_TYPE::BottomUpCover:
        return client->send(MsgId::REQButtomUpCover, withCards(REQButtomUpCover()));
      case TOKEN_TYPE::River:
      case TOKEN_TYPE::RiverBack: {
        REQMain5River river;
        // In the way back the option is always 2. In the way out, five advised cards mean that the
        // player passes them across, 1, and any other number that he declines, 0.
        river.set_opt(turn == TOKEN_TYPE::RiverBack ? 2 : cards.size() == 5 ? 1 : 0);
        for (const int card : cards) river.add_cards(card);
        return client->send(MsgId::REQMain5River, river);
      }
      case TOKEN_TYPE::Lead:
        return client->send(MsgId::REQPlayCards, withCards(REQPlayCards()));
      case TOKEN_TYPE::Follow:
        return client->send(MsgId::REQFollowCards, withCards(REQFollowCards()));
      default:
        return;
    }
  }
  /// Plays until `hands` more have ended. The player acts unless `idle`.
  void play(int hands, bool idle = false) {
    // The goal is counted from the hands finished so far, so calls can follow one another at one
    // table. Between hands the player says that he is ready, even when idle, as no new hand would
    // begin otherwise. A step is a quarter of a second on the table's clock, and the limit on
    // steps ends a hand that hangs. When the player loses his seat, it returns without checking
    // the goal.
    const int goal = server.handsFinished() + hands;
    for (int step = 0; step < 100'000 && server.handsFinished() < goal; ++step) {
      if (!server.isSeated()) return;
      if (server.hand().turn == TOKEN_TYPE::None && server.handsFinished() < goal) client->send(MsgId::REQReady);
      if (!idle) act();
      pump(0.25f);
    }
    ASSERT_EQ(server.handsFinished(), goal) << "the hands did not end";
  }

  /// The replay of the latest recording, as the game reads it.
  ZZPLAYBACKPACKAGE latestReplay() const {
    const std::vector<Recording> recordings = account.recordings.newestFirst();
    if (recordings.empty()) {
      ADD_FAILURE() << "nothing recorded";
      return {};
    }
    // The package is unpacked with a limit on its size and then parsed as the game does it. If
    // either fails, the test is marked as failed and an empty replay comes back, so the caller
    // needs no check of its own.
    const auto bytes = inflated(recordings.front().package, MAX_REPLAY_PACKAGE_BYTES);
    const auto replay = bytes ? parsePlayBackPackage(*bytes) : std::nullopt;
    EXPECT_TRUE(replay) << "the package cannot be read";
    return replay.value_or(ZZPLAYBACKPACKAGE());
  }

  /// What the player was told of the defenders' points, the bottom included.
  int toldPoints() const {
    // The last running total counts, not the sum of the totals, and the bottom is added with its
    // multiple: 60 told and a bottom of 20 points at a multiple of 2 make 100. The frames of an
    // earlier hand would mix in, so seen is cleared before the hand.
    int points = 0;
    for (const Received& frame : seen)
      if (frame.id == MsgId::NTFScoreChange) points = frame.as<NTFScoreChange>().score_total();
    const auto digOut = last(MsgId::NTFDigOut).as<NTFDigOut>();
    return points + digOut.multiple() * card::points(CardIds(digOut.card_id().begin(), digOut.card_id().end()));
  }

  Account account;
  GameStandIn server{account};
  std::optional<Client> client;
  std::vector<Received> seen;
  int tableId = 0;
};

TEST_F(GameStandInTest, WholeHandsOfEachVariantEndInAResult) {
  // A fresh seat for each room, with seen cleared first so that the count of results and the
  // points told belong to one hand. The single deck deals 12 cards to a seat and the double decks
  // 25.
  for (const auto& [room, cards] : {std::pair{CLASSIC, 25}, {FRYING, 25}, {ONE_DECK, 12}}) {
    SCOPED_TRACE(room);
    seen.clear();
    sitDown(room);
    play(1);
    ASSERT_EQ(last(MsgId::NTFDealCards).as<NTFDealCards>().card_id_size(), cards);
    EXPECT_EQ(count(MsgId::NTFResult), 1);
    EXPECT_FALSE(server.isInTrusteeship()) << "the player took every turn in time";
    EXPECT_EQ(toldPoints(), server.hand().totalPoints());
    // Each seat played all that it held.
    for (int seat = 0; seat < SEAT_COUNT; ++seat) EXPECT_THAT(server.hand().cards[seat], IsEmpty());
  }
  EXPECT_THAT(server.fouls(), IsEmpty());
  EXPECT_EQ(account.player().games(), PLAYER.games() + 3);
  // Each room keeps its own tally of the hands, for the chests whose tasks name it.
  for (const int room : {CLASSIC, FRYING, ONE_DECK}) EXPECT_EQ(account.player().handsIn.at(room).played, 1) << room;
}

TEST_F(GameStandInTest, TheBeansThatHandsGainAreCountedForTheTasksAndTheirLossesAreNot) {
  sitDown(CLASSIC);
  std::int64_t gained = 0;
  bool lost = false;
  // Who wins depends on the cards, so the hands go on until there was a gain and a loss, with
  // twenty as the limit.
  for (int hand = 0; hand < 20 && (gained == 0 || !lost); ++hand) {
    play(1);
    const ResultItem mine = last(MsgId::NTFResult).as<NTFResult>().result_list(server.options.playerSeat);
    ASSERT_EQ(static_cast<std::uint64_t>(mine.user_id()), PLAYER.id);
    // Losses count as 0 here: gains of 300 and 100 with a loss of 200 between them make 400, not
    // 200. The account must have the same sum.
    gained += std::max<std::int64_t>(mine.money_play_chg(), 0);
    lost = lost || mine.money_play_chg() < 0;
  }
  ASSERT_TRUE(gained > 0 && lost) << "no hand of each in twenty";
  EXPECT_EQ(account.player().beansWon, gained);
  // The room's tally of the hands won is the record's.
  const RoomHands classic = account.player().handsIn.at(CLASSIC);
  EXPECT_EQ(classic.won, account.player().wins - PLAYER.wins);
  EXPECT_EQ(classic.played, account.player().games() - PLAYER.games());
}

// The record tab adds up what each result tells, and a table tells it whole as the player sits down: both are the
// books' record.
TEST_F(GameStandInTest, TheResultsAndTheTableTellTheRecordThatTheBooksKeep) {
  sitDown(CLASSIC);
  HandRecord before = account.player().record;
  bool won = false, lost = false;
  for (int hand = 0; hand < 20 && !(won && lost); ++hand) {
    SCOPED_TRACE(hand);
    play(1);
    const ResultItem mine = last(MsgId::NTFResult).as<NTFResult>().result_list(server.options.playerSeat);
    const HandRecord after = account.player().record;
    (mine.win_chg() ? won : lost) = true;
    // A win adds one to the streak and a loss sets it back to 0. The record is read after the hand
    // and compared with the one from before it, so a figure booked twice would show at once.
    EXPECT_EQ(after.streak, mine.win_chg() ? before.streak + 1 : 0);
    EXPECT_EQ(mine.cur_win_streak(), after.streak);
    EXPECT_EQ(mine.win_streak_max(), std::max(before.longestStreak, after.streak));
    EXPECT_EQ(mine.banker_chg(), server.hand().banker == server.options.playerSeat ? 1 : 0);
    // On the left is what the result tells of this hand alone, on the right how far the books
    // moved during it.
    const std::pair<int, int> counted[] = {
        {mine.banker_chg(), after.banked - before.banked},
        {mine.succ_main_chg(), after.declared - before.declared},
        {mine.no_score_win_chg(), after.noScoreWins - before.noScoreWins},
        {mine.less_score_win_chg(), after.lessScoreWins - before.lessScoreWins},
        {mine.digout_chg(), after.digOuts - before.digOuts},
        {mine.break_chg(), after.breaks - before.breaks},
    };
    for (const auto& [told, booked] : counted) EXPECT_EQ(told, booked);
    EXPECT_EQ(mine.single_score_max(), after.mostPoints);
    // The next hand is measured from here; without this step the differences would add up over the
    // hands.
    before = after;
  }
  ASSERT_TRUE(won && lost) << "no hand of each in twenty";

  // Sits down anew with an empty seen, so that the figures found below come from the new table and
  // not from the first one.
  seen.clear();
  sitDown(CLASSIC);
  std::optional<PelmarGameInfo> told;
  for (const Received& frame : seen) {
    if (frame.id != MsgId::NTFTableEvent) continue;
    const auto event = frame.as<NTFTableEvent>();
    // One event may describe several players, so the items are filtered by type and by user. If
    // the figures are told more than once, the last ones stand.
    for (const TableEventItem& item : event.event_list())
      if (item.event_type() == static_cast<int>(TABLE_EVENT::GameInfoChange) &&
          item.user_id() == static_cast<std::int64_t>(PLAYER.id))
        told.emplace().ParseFromString(item.pb_buffer());
  }
  ASSERT_TRUE(told);
  const HandRecord record = account.player().record;
  EXPECT_EQ(told->wins(), account.player().wins);
  EXPECT_EQ(told->win_streak_max(), record.longestStreak);
  EXPECT_EQ(told->bankers(), record.banked);
  EXPECT_EQ(told->succ_mains(), record.declared);
  EXPECT_EQ(told->no_score_wins(), record.noScoreWins);
  EXPECT_EQ(told->less_score_wins(), record.lessScoreWins);
  EXPECT_EQ(told->digouts(), record.digOuts);
  EXPECT_EQ(told->single_score_max(), record.mostPoints);
}

TEST_F(GameStandInTest, EveryHandIsRecordedForAllFourSeats) {
  for (const int room : {CLASSIC, FRYING, ONE_DECK, RIVER}) {
    SCOPED_TRACE(room);
    seen.clear();
    sitDown(room);
    client->send(MsgId::REQReady);
    // Plays up to the end of the first trick, so that the bot's chat falls in the middle of a hand
    // and has to turn up in its recording. The amulet is given in the first room for 600 seconds
    // and is still expected in the recordings of the later rooms.
    for (int step = 0; step < 1000 && server.hand().tricksPlayed == 0; ++step) {
      act();
      pump(0.25f);
    }
    server.botChat(0, 3);
    if (room == CLASSIC) account.change([](Person& player) { player.hold(PropId::Amulet).seconds = 600; });
    play(1);
    // Whether cards cross the river depends on the deal, so in that room hands are played until a
    // recording shows it, twelve more at most. What follows looks at the newest recording.
    for (int hand = 0; room == RIVER && hand < 12 && CardsOnRecord(latestReplay()).riverPasses == 0; ++hand) play(1);

    const Recording recording = account.recordings.newestFirst().front();
    EXPECT_THAT(recording.playbackid, testing::MatchesRegex(fmt::format("{}_[0-9]+_[0-9]+", tableId)));
    const ZZPLAYBACKPACKAGE replay = latestReplay();
    EXPECT_EQ(replay.playbackid, recording.playbackid);
    const auto result = last(MsgId::NTFResult).as<NTFResult>();
    ASSERT_EQ(replay.users.size(), 4u);
    for (int seat = 0; seat < SEAT_COUNT; ++seat) {
      const ZZVIDEOUSER& user = replay.users[seat];
      EXPECT_EQ(user.seatid, seat);
      EXPECT_EQ(user.userid, static_cast<std::uint64_t>(result.result_list(seat).user_id()));
      EXPECT_EQ(user.moneychg, result.result_list(seat).money_play_chg());
      EXPECT_EQ(user.scorechg, result.result_list(seat).score_chg());
    }
    EXPECT_EQ(recording.players.at(server.options.playerSeat).id, PLAYER.id);
    EXPECT_EQ(replay.users[server.options.playerSeat].propid, std::vector{PropId::Amulet}) << "it runs on";
    EXPECT_THAT(replay.users[0].propid, IsEmpty());

    // Who sits there first, then the deal of every hand.
    ASSERT_GE(replay.frames.size(), 6u);
    const auto people = as<NTFTableEvent>(replay.frames[0]);
    ASSERT_EQ(people.event_list_size(), 3 * SEAT_COUNT);
    // The people frame has three items for each seat, in this order: nick, days and privileges,
    // figures. Item 4 is the second item of seat 1, since 4 % 3 is 1, and so has type 17.
    constexpr std::array PER_PLAYER{15, 17, 14};
    for (int item = 0; item < people.event_list_size(); ++item)
      EXPECT_EQ(people.event_list(item).event_type(), PER_PLAYER[item % 3]);
    EXPECT_EQ(replay.frames[1].msgtype, MsgId::NTFGameInit);
    for (int seat = 0; seat < SEAT_COUNT; ++seat)
      EXPECT_EQ(static_cast<std::uint64_t>(as<NTFDealCards>(replay.frames[2 + seat]).user_id()),
                replay.users[seat].userid);
    EXPECT_EQ(replay.frames.back().msgtype, MsgId::NTFResult);
    EXPECT_EQ(replay.frames.front().timebase, 0);
    // A player of the recording goes forward through the frames by their time, so the times may
    // repeat but never fall back.
    EXPECT_TRUE(std::ranges::is_sorted(replay.frames, {}, &ZZPLAYFRAME::timebase));
    EXPECT_GT(replay.frames.back().timebase, 10);
    EXPECT_TRUE(std::ranges::any_of(replay.frames, [](const ZZPLAYFRAME& f) { return f.msgtype == MsgId::NTFChat; }));

    // Every card that moves is where the recording says, to the last trick; the burials are no secret in it.
    const CardsOnRecord cards(replay);
    // Empty hands at the end mean that the recording balances: what was dealt, taken up and passed
    // over equals what was buried and played. The burial has to be in it openly for that.
    for (const auto& [user, hand] : cards.hands) EXPECT_THAT(hand, IsEmpty()) << user;
    EXPECT_EQ(cards.hands.size(), 4u);
    EXPECT_EQ(cards.dugOut, cards.buried);
    EXPECT_EQ(cards.dugOut, server.hand().bottom);
    EXPECT_TRUE(room != RIVER || cards.riverPasses > 0) << "no river in twelve hands";
  }
  EXPECT_THAT(server.fouls(), IsEmpty());
}

TEST_F(GameStandInTest, ARiverMessageIsRecordedOnceForEachSeat) {
  sitDown(RIVER);
  play(1);
  for (int hand = 1; hand < 12 && CardsOnRecord(latestReplay()).riverPasses == 0; ++hand) play(1);
  const ZZPLAYBACKPACKAGE replay = latestReplay();
  for (std::size_t at = 0; at < replay.frames.size(); ++at) {
    if (replay.frames[at].msgtype != MsgId::NTFMain5River) continue;
    // Four copies, in the order of the seats, and cards only in the copies of the two partners.
    ASSERT_LE(at + 4, replay.frames.size());
    const auto river = as<NTFMain5River>(replay.frames[at]);
    // The replay lists its users by seat, so the position of the giver is his seat.
    const int giver = static_cast<int>(
        std::ranges::find(replay.users, static_cast<std::uint64_t>(river.userid()), &ZZVIDEOUSER::userid) -
        replay.users.begin());
    int played = 0;
    for (int viewer = 0; viewer < SEAT_COUNT; ++viewer) {
      const ZZPLAYFRAME& copy = replay.frames[at + viewer];
      ASSERT_EQ(copy.msgtype, MsgId::NTFMain5River);
      // Type 0 is a refusal and shows cards to nobody. Otherwise the giver and his partner see the
      // five cards, and the copies for the other two seats are empty.
      const bool sees = river.type() != 0 && (viewer == giver || viewer == partnerSeat(giver));
      EXPECT_EQ(as<NTFMain5River>(copy).rivercards_size(), sees ? 5 : 0) << viewer;
      played += copy.play;
    }
    // Just one copy of a pass is marked to be played, so the cards move once when the recording
    // runs. A refusal moves nothing and none of its copies is played.
    EXPECT_EQ(played, river.type() == 0 ? 0 : 1);
    // Together with the loop's own step this skips the four copies of one message.
    at += 3;
  }
  // What the player heard of it has the cards only where the player may see them.
  for (const Received& frame : seen) {
    if (frame.id != MsgId::NTFMain5River) continue;
    const auto river = frame.as<NTFMain5River>();
    const bool partners = river.userid() == static_cast<std::int64_t>(PLAYER.id) ||
                          river.to_userid() == static_cast<std::int64_t>(PLAYER.id);
    EXPECT_TRUE(partners || river.rivercards_size() == 0);
  }
}

TEST_F(GameStandInTest, ASeedRepeatsARecordingOnTheTablesClock) {
  // Both tables shuffle from the same seed; the player lets the server take every turn.
  std::vector<ZZPLAYBACKPACKAGE> replays;
  for (int table = 0; table < 2; ++table) {
    seen.clear();
    // The seed is set again for each table, because a table otherwise deals on from where the last
    // one left it. Idle play keeps the client's answers out of the comparison.
    server.options.seed = 1;
    sitDown(FRYING);
    play(1, /*idle=*/true);
    replays.push_back(latestReplay());
    // Real time passes between the two tables and must not show in the frames. If their times came
    // from the system's clock instead of the table's, the two lists could differ.
    if (table == 0) std::this_thread::sleep_for(std::chrono::milliseconds(20));
  }
  const auto framesOf = [](const ZZPLAYBACKPACKAGE& replay) {
    // Behind the players' figures, which the first hand has changed, and but for the beans that a hand leaves.
    std::vector<std::tuple<int, MsgId, std::string>> frames;
    // The first frame tells the players' figures, which the first table's hand has moved, and
    // money changes name what is left of the beans. Both depend on the account and not on the
    // seed, so they are left out.
    for (const ZZPLAYFRAME& frame : replay.frames | std::views::drop(1))
      if (frame.msgtype != MsgId::NTFMoneyChange) frames.emplace_back(frame.timebase, frame.msgtype, frame.msgcontent);
    return frames;
  };
  EXPECT_EQ(framesOf(replays[0]), framesOf(replays[1]));
  EXPECT_NE(replays[0].playbackid, replays[1].playbackid);
  EXPECT_TRUE(
      std::ranges::any_of(replays[0].frames, [](const ZZPLAYFRAME& f) { return f.msgtype == MsgId::NTFTrusteeship; }));
  // The player is told nothing of another seat's burial.
  for (const Received& frame : seen) {
    if (frame.id != MsgId::NTFCover) continue;
    const auto cover = frame.as<NTFCover>();
    EXPECT_TRUE(cover.user_id() == static_cast<std::int64_t>(PLAYER.id) || cover.card_id().empty());
  }
}

TEST_F(GameStandInTest, AFryingHandOffersEverySeatTheBottom) {
  sitDown(FRYING);
  play(2);
  EXPECT_GE(count(MsgId::NTFButtomUp), 3 * 2) << "each hand goes round the table at least once";
  EXPECT_THAT(server.fouls(), IsEmpty());
}

TEST_F(GameStandInTest, PartnersPassCardsAcrossTheRiver) {
  sitDown(RIVER);
  for (int hand = 0; hand < 12 && count(MsgId::NTFMain5River) == 0; ++hand) play(1);
  ASSERT_GT(count(MsgId::NTFMain5River), 0) << "no river in twelve hands";
  EXPECT_THAT(server.fouls(), IsEmpty());
}

TEST_F(GameStandInTest, ATurnThatRunsOutIsPlayedInTrusteeshipToTheEndOfTheHand) {
  sitDown(CLASSIC);
  client->send(MsgId::REQReady);
  // The player says he is ready and then nothing more, until one of his turns has run out on the
  // table's clock. A quarter of a second at a time is enough, as no exact moment matters here.
  for (int step = 0; step < 10'000 && !server.isInTrusteeship(); ++step) pump(0.25f);
  ASSERT_TRUE(server.isInTrusteeship());
  EXPECT_EQ(last(MsgId::NTFTrusteeship).as<NTFTrusteeship>().code(), 0);

  REQTrusteeship back;
  back.set_code(1);
  client->send(MsgId::REQTrusteeship, back);
  pump();
  EXPECT_FALSE(server.isInTrusteeship());
  EXPECT_EQ(last(MsgId::NTFTrusteeship).as<NTFTrusteeship>().code(), 1);

  // The next turn runs out as well; the trusteeship that it brings lasts to the hand's end, and no further.
  play(1, /*idle=*/true);
  // Three messages in all: trusteeship begins, the player comes back, and it begins again in the
  // idle hand. Its end with the hand is not told by a fourth.
  EXPECT_EQ(count(MsgId::NTFTrusteeship), 3);
  EXPECT_FALSE(server.isInTrusteeship());
}

TEST_F(GameStandInTest, ARejoinSeesTheHandAsItStands) {
  sitDown(CLASSIC);
  client->send(MsgId::REQReady);
  for (int step = 0; step < 10'000 && server.hand().tricksPlayed < 3; ++step) {
    act();
    pump(0.25f);
  }
  ASSERT_EQ(server.hand().tricksPlayed, 3);
  // Has to be read before connect(), which puts a new client with a number of 0 in place of this
  // one.
  const std::uint32_t lastSeq = client->lastSeq;
  server.cut();
  pump(3);  // the hand goes on without the player for a while
  connect();
  REQRejoinGame rejoin;
  rejoin.set_user_id(static_cast<std::int64_t>(PLAYER.id));
  rejoin.set_session_key(SESSION_KEY);
  rejoin.set_client_version(0);
  rejoin.set_table_id(tableId);
  rejoin.set_seat_id(server.options.playerSeat);
  rejoin.set_seq_id(static_cast<std::int32_t>(lastSeq));
  client->send(MsgId::REQRejoinGame, rejoin);
  pump();
  // A rejoin that succeeds is answered with 7, the same code that the game takes for a successful
  // reconnect; 0 would be a failure there.
  EXPECT_EQ(last(MsgId::ACKRejoinGame).as<ACKRejoinGame>().result_id(), 7);

  const auto board = last(MsgId::NTFBoardInfo).as<NTFBoardInfo>();
  // Refers to the live hand and not to a copy. No time passes between the board and the
  // comparisons, so both describe the same moment.
  const HandState& hand = server.hand();
  EXPECT_EQ(board.curr_token_type(), static_cast<int>(hand.turn));
  EXPECT_EQ(CardIds(board.remain_card_id().begin(), board.remain_card_id().end()),
            hand.cards[server.options.playerSeat]);
  EXPECT_EQ(board.main_suit(), hand.main.suit);
  EXPECT_EQ(board.score_total(), hand.grabbedPoints() + hand.throwPoints);
  // In the order of the seats.
  ASSERT_EQ(board.info_item_size(), SEAT_COUNT);
  for (int seat = 0; seat < SEAT_COUNT; ++seat) {
    const BoardInfoItem& item = board.info_item(seat);
    EXPECT_EQ(CardIds(item.curr_card_id().begin(), item.curr_card_id().end()), hand.trick[seat]);
    EXPECT_EQ(CardIds(item.last_card_id().begin(), item.last_card_id().end()), hand.lastTrick[seat]);
  }
  // The hand is played to its end after the rejoin, which shows that the new connection can take
  // turns and that the board was enough to go on with.
  play(1);
  EXPECT_THAT(server.fouls(), IsEmpty());
}

TEST_F(GameStandInTest, PlaysAgainstTheRulesAreNotedAndChangeNothing) {
  sitDown(CLASSIC);
  // The player has not even said that he is ready, so no turn is open. The request is noted as one
  // foul, and no play is sent to the table.
  REQPlayCards outOfTurn;
  outOfTurn.add_card_id(0x10c);
  client->send(MsgId::REQPlayCards, outOfTurn);
  pump();
  EXPECT_EQ(server.fouls().size(), 1u);
  EXPECT_EQ(count(MsgId::NTFPlayCards), 0);
}

TEST_F(GameStandInTest, ADeclarationThatCrossedABotsOnTheWayIsNoFoul) {
  sitDown(CLASSIC);
  for (int hand = 0; hand < 20; ++hand) {
    seen.clear();
    client->send(MsgId::REQReady);
    // Small steps stop the clock close behind a bot's declaration, before it has aged. The loop
    // also ends when the turn goes beyond Main, which works because the turns are ordered by their
    // course.
    for (int step = 0; step < 400 && count(MsgId::NTFShowMain) == 0 && server.hand().turn <= TOKEN_TYPE::Main; ++step)
      pump(0.05f);
    const auto dealt = last(MsgId::NTFDealCards).as<NTFDealCards>();
    const CardIds mine(dealt.card_id().begin(), dealt.card_id().end());
    // A single level card, which a bot's declaration leaves too weak, but which stood against no declaration.
    const auto single = std::ranges::find_if(mine, [&](int card) {
      return card::face(card) == FACE_2 && card::suit(card) <= SUIT_SPADE && std::ranges::count(mine, card) == 1;
    });
    // This hand is of no use when no bot declared or the player has no such card. It is played
    // out, and the next one is tried.
    if (count(MsgId::NTFShowMain) == 0 || single == mine.end()) {
      play(1);
      continue;
    }
    REQShowMain declaration;
    declaration.add_card_id(*single);
    // deliver() lets no time pass on the table's clock, so the request arrives as if it had been
    // sent before the bot's declaration was seen.
    deliver(MsgId::REQShowMain, declaration);
    EXPECT_THAT(server.fouls(), IsEmpty());
    // Sent long after the bots' last declaration came, it is a fault of the player's.
    for (float quiet = 0; quiet < 1.5f; quiet += 0.05f) {
      if (std::ranges::any_of(pump(0.05f), [](const Received& r) { return r.id == MsgId::NTFShowMain; })) quiet = 0;
    }
    ASSERT_LE(server.hand().turn, TOKEN_TYPE::Main) << "the declaring is still open";
    deliver(MsgId::REQShowMain, declaration);
    EXPECT_EQ(server.fouls().size(), 1u);
    return;
  }
  FAIL() << "no bot declared first in twenty hands";
}

TEST_F(GameStandInTest, ADeclarationThatCrossedTheEndOfTheDeclaringIsNoFoul) {
  sitDown(CLASSIC);
  client->send(MsgId::REQReady);
  for (int step = 0; step < 2000 && server.hand().turn != TOKEN_TYPE::Cover; ++step) pump(0.05f);
  ASSERT_EQ(server.hand().turn, TOKEN_TYPE::Cover) << "the declaring has ended";
  deliver(MsgId::REQShowMain, REQShowMain());
  EXPECT_THAT(server.fouls(), IsEmpty());
  // Sent well after the end was told, it is a fault of the player's.
  for (float waited = 0; waited < 1.5f; waited += 0.05f) pump(0.05f);
  deliver(MsgId::REQShowMain, REQShowMain());
  EXPECT_EQ(server.fouls().size(), 1u);
}

TEST_F(GameStandInTest, RequestsBeforeTheLoginWaitForIt) {
  // connect() would log in at once, so the client is made by hand. The request for a table is
  // already with the server when the login comes, and it must be answered after it and not be
  // lost.
  client.emplace(server.port());
  REQMatchTable match;
  match.set_roomid(CLASSIC);
  client->send(MsgId::REQMatchTable, match);
  pump();
  EXPECT_EQ(count(MsgId::ACKMatchTable), 0);
  sendLogin();
  pump();
  EXPECT_EQ(count(MsgId::ACKMatchTable), 1);
  EXPECT_LT(std::find_if(seen.begin(), seen.end(), [](const Received& r) { return r.id == MsgId::ACKUserLogin; }),
            std::find_if(seen.begin(), seen.end(), [](const Received& r) { return r.id == MsgId::ACKMatchTable; }));
}

TEST_F(GameStandInTest, EachFaultIsWhatItSays) {
  sitDown(CLASSIC);
  // A garbled frame keeps its header and its length, so the client can still cut it out of the
  // stream; only the body has become unreadable.
  server.misbehave(GameFault::Garble);
  client->send(MsgId::KeepAlive);
  pump();
  ASSERT_EQ(seen.back().id, MsgId::ACKIsTimeout);
  EXPECT_FALSE(ACKIsTimeout().ParseFromString(seen.back().body)) << "a garbled body is no message";

  client->send(MsgId::REQReady);
  pump();
  server.misbehave(GameFault::Stall);
  // Counted after the stall has begun, so that the answers to the ready do not disturb it. Half a
  // minute on the table's clock then brings nothing, although the turns go on inside the server.
  const std::size_t before = seen.size();
  client->send(MsgId::KeepAlive);
  pump(30);
  EXPECT_EQ(seen.size(), before) << "a stalled server says nothing";
  EXPECT_GT(server.hand().turn, TOKEN_TYPE::Main) << "but the hand goes on";

  server.misbehave(GameFault::Refuse);
  pump();
  EXPECT_TRUE(client->isClosed());
  client.emplace(server.port());
  // The connection can be opened before the server has looked at it. Only when the server runs
  // does it hang up, so the check needs this step.
  pump();
  EXPECT_TRUE(client->isClosed()) << "every new connection is hung up as well";
}

TEST_F(GameStandInTest, AMutatingServerSendsUnfitValuesAsItsSeedDecides) {
  sitDown(CLASSIC);
  NTFResult result;
  result.set_win_team(1);
  result.set_face_team_a(5);
  for (int seat = 0; seat < 4; ++seat) {
    ResultItem& item = *result.add_result_list();
    item.set_user_id(1000 + seat);
    item.set_game_chg(1);
    item.set_score_chg(seat % 2 ? -3 : 3);
    item.set_user_name("玩家");
    item.add_props(7);
  }
  // Sends one and the same result with a given share of struck values and returns what arrived,
  // written out again. Reading it with as() demands that it still parses: mutation changes values
  // but not the form of the message. Without a result among the frames the text is empty.
  const auto sendMutated = [&](int percent, std::uint64_t seed) {
    server.misbehave(GameFault::Mutate, percent, seed);
    server.send(MsgId::NTFResult, result);
    const std::vector<Received> frames = pump();
    const auto sent = std::ranges::find(frames, MsgId::NTFResult, &Received::id);
    return sent == frames.end() ? std::string() : sent->as<NTFResult>().SerializeAsString();
  };
  const std::string plain = result.SerializeAsString();
  EXPECT_EQ(sendMutated(0, 3), plain) << "none struck";
  const std::string struck = sendMutated(25, 3);
  EXPECT_NE(struck, plain) << "it still parses, but differs";
  EXPECT_EQ(sendMutated(25, 3), struck) << "the same seed strikes alike";
  EXPECT_NE(sendMutated(25, 4), struck);
}

TEST_F(GameStandInTest, ARoomTakesOnlyPlayersWithinItsBeans) {
  connect();
  // The first room takes 1000 to 100000 beans: one less is answered with 3, one more with 4, and
  // 1000 itself is let in. The river room accepts a million. An unknown room is answered with 12,
  // whatever the beans are.
  for (const auto& [room, beans, result] :
       {std::tuple{CLASSIC, 999, 3}, {CLASSIC, 100'001, 4}, {CLASSIC, 1000, 0}, {RIVER, 1'000'000, 0}, {7, 5000, 12}}) {
    account.setBeans(beans);
    REQMatchTable match;
    match.set_roomid(room);
    client->send(MsgId::REQMatchTable, match);
    pump();
    EXPECT_EQ(last(MsgId::ACKMatchTable).as<ACKMatchTable>().resultid(), result) << room << " " << beans;
  }
}

TEST_F(GameStandInTest, EachTableDealsAnew) {
  std::set<std::vector<int>> deals;
  // The first room comes twice, so a deal that depended on the room alone would repeat and leave
  // two entries in the set instead of three.
  for (const int room : {CLASSIC, FRYING, CLASSIC}) {
    seen.clear();
    sitDown(room);
    client->send(MsgId::REQReady);
    for (int step = 0; step < 100 && count(MsgId::NTFDealCards) == 0; ++step) pump(0.25f);
    const auto dealt = last(MsgId::NTFDealCards).as<NTFDealCards>();
    deals.emplace(dealt.card_id().begin(), dealt.card_id().end());
    play(1);
  }
  EXPECT_EQ(deals.size(), 3u);
}

TEST_F(GameStandInTest, TheBotsHaveTheBeansThatTheirRoomTakesAndEachTableMayDrawOthers) {
  // The player needs enough beans for the high room himself, whose bots are expected to have at
  // least 100000.
  account.setBeans(200'000);
  for (const bool drawn : {false, true}) {
    SCOPED_TRACE(drawn);
    server.options.drawCompany = drawn;
    std::set<std::set<std::int64_t>> companies;
    for (int table = 0; table < 4; ++table) {
      seen.clear();
      sitDown(HIGH);
      std::set<std::int64_t> company;
      for (const Received& frame : seen) {
        if (frame.id != MsgId::NTFTableEvent) continue;
        const auto event = frame.as<NTFTableEvent>();
        for (const TableEventItem& item : event.event_list()) {
          if (item.event_type() != static_cast<int>(TABLE_EVENT::GameInfoChange)) continue;
          if (item.user_id() == static_cast<std::int64_t>(PLAYER.id)) continue;
          PelmarGameInfo figures;
          ASSERT_TRUE(figures.ParseFromString(item.pb_buffer()));
          EXPECT_GE(figures.moneys(), 100'000) << item.user_id();
          company.insert(item.user_id());
        }
      }
      EXPECT_EQ(company.size(), 3u);
      companies.insert(company);
      play(1);
    }
    // A company is the set of the three bots' ids. Without drawing, four tables give one and the
    // same set; with drawing, at least two different ones must turn up.
    EXPECT_EQ(companies.size() > 1, drawn);
  }
}

TEST_F(GameStandInTest, AWrongSessionKeyIsRefused) {
  client.emplace(server.port());
  sendLogin("guessed");
  pump();
  EXPECT_FALSE(server.isLoggedIn());
  EXPECT_NE(last(MsgId::ACKUserLogin).as<ACKUserLogin>().result_id(), 0);
}

// ---- The tournament ----

constexpr int MATCH_ROOM = 401, MATCH_PLAYERS = 12;
/// The first stage's points put eight into the final, as its line says.
constexpr int FINAL_PLAYERS = 8;

// Adds the course of a match to the table tests: sign up, wait for a start, join the table that it
// names, play, and wait for the next start or the end. The waiting runs on the server's clock, and
// the frames in seen tell where the match stands.
class TournamentStandInTest : public GameStandInTest {
 protected:
  // Connects anew and sends the request, but leaves the answer unchecked, because some tests sign
  // up to be refused.
  void signUp(int room = MATCH_ROOM) {
    connect();
    REQJoinMatch join;
    join.set_user_id(static_cast<std::int64_t>(PLAYER.id));
    join.set_session_key(SESSION_KEY);
    join.set_client_version(0);
    join.set_room_id(room);
    deliver(MsgId::REQJoinMatch, join);
  }
  /// Waits for the next start, joins its table and plays the hand to its result as a bot would.
  void playMatchHand() {
    // A start that came after the last result is the next hand's.
    const auto startPending = [&] {
      // Reads back from the newest frame, and whichever of start and result comes first decides. A
      // start may already have arrived before this call, so waiting for a new one would miss it.
      for (auto frame = seen.rbegin(); frame != seen.rend(); ++frame) {
        if (frame->id == MsgId::NTFMatchStart) return true;
        if (frame->id == MsgId::NTFMatchGameResult) return false;
      }
      return false;
    };
    for (int step = 0; step < 2000 && !startPending(); ++step) pump(0.25f);
    ASSERT_TRUE(startPending()) << "no start";
    const auto start = last(MsgId::NTFMatchStart).as<NTFMatchStart>();
    EXPECT_EQ(start.roomid(), MATCH_ROOM);
    REQJoinGame join;
    join.set_user_id(static_cast<std::int64_t>(PLAYER.id));
    join.set_session_key(SESSION_KEY);
    join.set_client_version(0);
    join.set_table_id(start.tableid());
    join.set_seat_id(start.seatid());
    deliver(MsgId::REQJoinGame, join);
    ASSERT_EQ(last(MsgId::ACKJoinGame).as<ACKJoinGame>().result_id(), 0);
    deliver(MsgId::REQReady, REQReady());
    // Counted before the first turn, so that results of earlier hands in seen do not end the loop.
    const int results = count(MsgId::NTFMatchGameResult);
    for (int step = 0; step < 100'000 && count(MsgId::NTFMatchGameResult) == results; ++step) {
      act();
      pump(0.25f);
    }
    ASSERT_GT(count(MsgId::NTFMatchGameResult), results) << "the hand did not end";
  }
  void runUntil(const std::function<bool()>& done) {
    // The condition is tried before the clock moves, so nothing passes when it already holds. The
    // limit is 500 seconds on the table's clock.
    for (int step = 0; step < 2000 && !done(); ++step) pump(0.25f);
    ASSERT_TRUE(done());
  }
  std::vector<NTFSyncMatch> syncs() const {
    std::vector<NTFSyncMatch> found;
    for (const Received& frame : seen)
      if (frame.id == MsgId::NTFSyncMatch) found.push_back(frame.as<NTFSyncMatch>());
    return found;
  }
};

// The hands of the stages and the players of the final are those that the tournament's lines tell the player.
TEST_F(TournamentStandInTest, AMatchFillsThenPlaysItsStagesToTheFinalRankAndItsPrize) {
  // The plan fixes the player's place at the second, whatever cards are dealt, so the standings
  // and the prize can be stated beforehand.
  server.matchPlan = {.rank = 2};
  signUp();
  EXPECT_EQ(last(MsgId::ACKJoinMatch).as<ACKJoinMatch>().result_id(), 0);
  EXPECT_EQ(syncs().back().match_token(), 0) << "signing up";
  EXPECT_EQ(last(MsgId::NTFMatchMoneyChange).as<NTFMatchMoneyChange>().curr_money(), account.player().beans);
  runUntil([&] { return count(MsgId::NTFMatchStart) > 0; });
  std::vector<int> counts;
  for (const Received& frame : seen)
    if (frame.id == MsgId::NTFCurPlays) counts.push_back(frame.as<NTFCurPlays>().player_num());
  EXPECT_EQ(counts.front(), 1);
  EXPECT_EQ(counts.back(), MATCH_PLAYERS);
  EXPECT_TRUE(std::ranges::is_sorted(counts));

  const std::int64_t beansBefore = account.player().beans;
  std::int64_t points = 0;
  for (int hand = 0; hand < 3; ++hand) {
    SCOPED_TRACE(hand);
    // The start of the first hand is already in seen and would be lost by clearing. For the later
    // hands the old results have to go, so that the syncs found belong to one hand.
    if (hand > 0) seen.clear();
    playMatchHand();
    const auto before = syncs();
    ASSERT_FALSE(before.empty());
    EXPECT_EQ(before.back().user_state(), 2) << "a sync before the hand";
    // Two hands of the first stage and then the final: the token goes from 1 to 4 and the process
    // from 0 to 1. The twelve players fill three tables, the eight finalists two.
    EXPECT_EQ(before.back().match_token(), hand < 2 ? 1 : 4);
    EXPECT_EQ(before.back().match_process(), hand < 2 ? 0 : 1);
    EXPECT_EQ(before.back().play_info_size(), hand < 2 ? MATCH_PLAYERS : FINAL_PLAYERS);
    EXPECT_EQ(before.back().table_num(), (hand < 2 ? MATCH_PLAYERS : FINAL_PLAYERS) / SEAT_COUNT);
    EXPECT_EQ(before.back().play_info(1).user_id(), static_cast<std::int64_t>(PLAYER.id)) << "second";
    const auto result = last(MsgId::NTFMatchGameResult).as<NTFMatchGameResult>();
    ASSERT_EQ(result.result_list_size(), SEAT_COUNT);
    for (int seat = 0; seat < SEAT_COUNT; ++seat) {
      const ResultItem& item = result.result_list(seat);
      EXPECT_EQ(item.score_chg(), item.money_play_chg());
      EXPECT_EQ(item.is_out(), 1);
      // The score in the match result is the sum over the hands, not the points of the last one,
      // so the player's changes are added up here.
      if (seat == 1) points += item.score_chg();
    }
    EXPECT_EQ(result.rank(), 2);
    EXPECT_EQ(result.score(), points);
    EXPECT_EQ(count(MsgId::NTFResult), 0) << "in place of the ordinary result";
  }
  EXPECT_EQ(account.player().beans, beansBefore) << "no beans at stake in the hands";
  runUntil([&] { return !server.isInMatch(); });
  EXPECT_EQ(last(MsgId::NTFMatchOut).as<NTFMatchOut>().rank(), 2);
  const auto prize = last(MsgId::NTFMatchMoneyChange).as<NTFMatchMoneyChange>();
  EXPECT_EQ(prize.money_chg(), 5000);
  EXPECT_EQ(prize.curr_money(), account.player().beans);
  EXPECT_EQ(account.player().beans, beansBefore + 5000);
  EXPECT_THAT(server.fouls(), IsEmpty());
}

// Every stage's table deals on from the seed where the last table left it: a hand in a room, the match's first stage
// and its final each deal the player other cards.
TEST_F(TournamentStandInTest, EachStagesTableDealsAnew) {
  // One hand for each stage, and a planned first place so that the player is sure to reach the
  // final. seen is never cleared, so it holds the deals of the three tables at the end.
  server.matchPlan = {.hands = {1, 1}, .rank = 1};
  sitDown(CLASSIC);
  play(1);
  signUp();
  playMatchHand();
  playMatchHand();
  std::set<std::vector<int>> deals;
  int dealt = 0;
  for (const Received& frame : seen) {
    if (frame.id != MsgId::NTFDealCards) continue;
    const auto deal = frame.as<NTFDealCards>();
    deals.emplace(deal.card_id().begin(), deal.card_id().end());
    ++dealt;
  }
  EXPECT_EQ(dealt, 3) << "a room's hand and two stages";
  EXPECT_EQ(deals.size(), 3u) << "each dealt other cards";
}

TEST_F(TournamentStandInTest, BetweenHandsTheOtherTablesFinishOneByOneAndAPassedStagePromotes) {
  server.matchPlan = {.hands = {1, 1}, .rank = 1};
  signUp();
  playMatchHand();
  seen.clear();
  runUntil([&] { return count(MsgId::NTFMatchStart) > 0; });
  std::vector<int> tables;
  for (const NTFSyncMatch& sync : syncs()) {
    EXPECT_EQ(sync.user_state(), 1);
    tables.push_back(sync.table_num());
  }
  // Twelve players sit at three tables. When the player's own is done, two are still playing, and
  // a sync comes as each of them ends. State 1 stands for this waiting, where a sync before a hand
  // has 2.
  EXPECT_THAT(tables, testing::ElementsAre(2, 1, 0));
  EXPECT_EQ(count(MsgId::NTFPromotion), 1);
}

// Each stage has one hand, and the others of the match sit at tables that the player never sees: they stand at 0.
TEST_F(TournamentStandInTest, WithoutAPlannedRankThePlayerStandsWhereHisPointsPutHimAndIsPaidForThatPlace) {
  const std::map<int, std::int64_t> prizes{{1, 10000}, {2, 5000}, {3, 3000}};
  // The standings agree with the place.
  const auto expectStandings = [&](int players, int rank) {
    const NTFSyncMatch standings = syncs().back();
    ASSERT_EQ(standings.play_info_size(), players);
    EXPECT_EQ(standings.play_info(rank - 1).user_id(), static_cast<std::int64_t>(PLAYER.id));
    for (int place = 1; place < players; ++place)
      EXPECT_GE(standings.play_info(place - 1).score(), standings.play_info(place).score());
  };
  bool lostAndOut = false, wonAndPromoted = false;
  // Seeds are tried until one match was lost in the first stage and one led to the final, so both
  // branches below are reached. Each seed fixes its match, and a failure can be repeated by its
  // number.
  for (std::uint64_t seed = 1; seed <= 12 && !(lostAndOut && wonAndPromoted); ++seed) {
    SCOPED_TRACE(seed);
    server.options.seed = seed;
    server.matchPlan.hands = {1, 1};
    seen.clear();
    signUp();
    const std::int64_t beans = account.player().beans;
    int rank = 0;
    for (int stage = 0; stage < 2; ++stage) {
      SCOPED_TRACE(stage);
      playMatchHand();
      const auto result = last(MsgId::NTFMatchGameResult).as<NTFMatchGameResult>();
      const std::int64_t mine = result.score();
      std::map<std::uint64_t, std::int64_t> met;
      for (const auto& frame : seen) {
        if (frame.id != MsgId::NTFMatchGameResult) continue;
        // The message needs a name of its own: the list belongs to it, and looping over the list
        // of a temporary would use it after its end.
        const auto earlier = frame.as<NTFMatchGameResult>();
        for (const ResultItem& item : earlier.result_list())
          if (static_cast<std::uint64_t>(item.user_id()) != PLAYER.id)
            met[static_cast<std::uint64_t>(item.user_id())] += item.score_chg();
      }
      const int players = stage == 0 ? MATCH_PLAYERS : FINAL_PLAYERS;
      // Players who were never met stand at 0, so they are above the player just when he is below
      // 0. In the first stage with -100 points and three players met, that is 12 - 1 - 3 = 8; two
      // opponents with 100 make 10 above him and rank 11. A partner with the same points does not
      // count as above.
      int above = mine < 0 ? players - 1 - static_cast<int>(met.size()) : 0;
      for (const auto& [id, points] : met) above += points > mine;
      rank = above + 1;
      EXPECT_EQ(result.rank(), rank) << "points " << mine;
      const ResultItem& own = result.result_list(server.options.playerSeat);
      ASSERT_EQ(static_cast<std::uint64_t>(own.user_id()), PLAYER.id);
      // Rank 9 and worse is out after the first stage. The flag in the result reads the other way
      // round than its name: 0 is knocked out and 1 stays in.
      if (stage == 0 && rank > FINAL_PLAYERS) {
        EXPECT_LT(mine, 0);
        EXPECT_EQ(own.is_out(), 0) << "a place past the final's eight is knocked out";
        runUntil([&] { return !server.isInMatch(); });
        expectStandings(players, rank);
        lostAndOut = true;
        break;
      }
      EXPECT_EQ(own.is_out(), 1);
      if (stage == 1) break;
      runUntil([&] { return count(MsgId::NTFPromotion) > 0; });
      wonAndPromoted = true;
      expectStandings(players, rank);
    }
    runUntil([&] { return !server.isInMatch(); });
    EXPECT_EQ(last(MsgId::NTFMatchOut).as<NTFMatchOut>().rank(), rank);
    // The first three places are paid and the others get nothing. The beans were read after
    // signing up, so the difference is the prize alone.
    EXPECT_EQ(account.player().beans, beans + (prizes.contains(rank) ? prizes.at(rank) : 0));
  }
  EXPECT_TRUE(lostAndOut);
  EXPECT_TRUE(wonAndPromoted);
}

// The first stage's notice bar names its knock-out points: falling below them ends the match at once, and the stage's
// second hand comes only to those above them.
TEST_F(TournamentStandInTest, BelowTheKnockOutPointsTheFirstStageEndsAtOnce) {
  bool outAtOnce = false, playsOn = false;
  for (std::uint64_t seed = 1; seed <= 16 && !(outAtOnce && playsOn); ++seed) {
    SCOPED_TRACE(seed);
    server.options.seed = seed;
    seen.clear();
    signUp();
    playMatchHand();
    const int outScore = syncs().back().out_score();
    EXPECT_EQ(outScore, -200) << "twice the base, lost";
    const auto result = last(MsgId::NTFMatchGameResult).as<NTFMatchGameResult>();
    // Only less than the limit knocks out: with exactly -200 points the player still gets his
    // second hand.
    const bool below = result.score() < outScore;
    EXPECT_EQ(result.result_list(server.options.playerSeat).is_out(), below ? 0 : 1) << "points " << result.score();
    if (below) {
      runUntil([&] { return !server.isInMatch(); });
      EXPECT_EQ(count(MsgId::NTFMatchStart), 1) << "no second hand";
      EXPECT_EQ(last(MsgId::NTFMatchOut).as<NTFMatchOut>().rank(), result.rank());
      outAtOnce = true;
    } else {
      playMatchHand();
      EXPECT_EQ(count(MsgId::NTFMatchGameResult), 2);
      playsOn = true;
      // To the match's end, through the final when the stage promotes.
      runUntil([&] { return !server.isInMatch() || count(MsgId::NTFPromotion) > 0; });
      if (server.isInMatch()) playMatchHand();
      runUntil([&] { return !server.isInMatch(); });
    }
  }
  EXPECT_TRUE(outAtOnce);
  EXPECT_TRUE(playsOn);
}

TEST_F(TournamentStandInTest, AKnockedOutPlayerIsToldHisRankAndWinsNothingPastThePrizes) {
  // Rank 9 is the first place behind the eight of the final and lies beyond the prizes, so the
  // player leaves after one hand with the beans he had.
  server.matchPlan = {.hands = {1}, .outAfterStage = 0, .rank = 9};
  signUp();
  const std::int64_t beans = account.player().beans;
  playMatchHand();
  const auto result = last(MsgId::NTFMatchGameResult).as<NTFMatchGameResult>();
  EXPECT_EQ(result.result_list(1).is_out(), 0) << "the player's seat";
  EXPECT_EQ(result.result_list(0).is_out(), 1);
  runUntil([&] { return !server.isInMatch(); });
  EXPECT_EQ(last(MsgId::NTFMatchOut).as<NTFMatchOut>().rank(), 9);
  EXPECT_EQ(count(MsgId::NTFPromotion), 0);
  EXPECT_EQ(account.player().beans, beans);
  EXPECT_FALSE(server.isSeated());
}

TEST_F(TournamentStandInTest, QuitsRefusalsKicksAndRejoins) {
  // Three others and the player make four of the twelve that are needed, so the match stays in its
  // sign-up and can be left.
  server.matchPlan = {.signUps = 3};
  signUp(7);
  EXPECT_NE(last(MsgId::ACKJoinMatch).as<ACKJoinMatch>().result_id(), 0) << "an unknown room";
  // The refusal holds for one request: the sign-up after it goes through with no further setting.
  server.refuse(MsgId::REQJoinMatch, 9);
  signUp();
  EXPECT_EQ(last(MsgId::ACKJoinMatch).as<ACKJoinMatch>().result_id(), 9);
  signUp();
  ASSERT_TRUE(server.isInMatch());
  pump(10);
  EXPECT_EQ(server.match().signedUp, 4) << "only the planned sign up, and the match never starts";
  const std::int64_t beans = account.player().beans;
  deliver(MsgId::REQQuitMatch, REQQuitMatch());
  EXPECT_EQ(last(MsgId::ACKQuitMatch).as<ACKQuitMatch>().result_id(), 0);
  EXPECT_FALSE(server.isInMatch());
  EXPECT_EQ(account.player().beans, beans) << "no fee was taken here, and none comes back";

  // The default plan fills the match, which then starts. From there on, quitting is refused with 5
  // and the player stays in it.
  server.matchPlan = {};
  signUp();
  runUntil([&] { return server.match().started(); });
  deliver(MsgId::REQQuitMatch, REQQuitMatch());
  EXPECT_EQ(last(MsgId::ACKQuitMatch).as<ACKQuitMatch>().result_id(), 5) << "not while it runs";

  server.cut();
  connect();
  REQRejoinMatch rejoin;
  rejoin.set_user_id(static_cast<std::int64_t>(PLAYER.id));
  rejoin.set_session_key(SESSION_KEY);
  rejoin.set_client_version(0);
  rejoin.set_roomid(MATCH_ROOM);
  rejoin.set_seq_id(0);
  // Cleared after the new login, so that the one sync counted below is the answer to the rejoin.
  seen.clear();
  deliver(MsgId::REQRejoinMatch, rejoin);
  EXPECT_EQ(last(MsgId::ACKRejoinMatch).as<ACKRejoinMatch>().result_id(), 0);
  EXPECT_EQ(static_cast<std::uint32_t>(last(MsgId::ACKRejoinMatch).id), 0x0403006cu);
  EXPECT_EQ(syncs().size(), 1u);

  // The flight of another player is told to the table as well, but must not be taken for the
  // player's own.
  server.otherFleesMatch();
  pump();
  EXPECT_TRUE(server.isInMatch()) << "another player's flight";
  server.kickFromMatch(4);
  pump();
  const auto kick = last(MsgId::NTFMatchTableEvent).as<NTFTableEvent>();
  EXPECT_EQ(kick.event_list(0).kicked_user_id(), static_cast<std::int64_t>(PLAYER.id));
  EXPECT_EQ(kick.event_list(0).kick_reason(), 4);
  EXPECT_FALSE(server.isInMatch());
  // The same request as before, on the same connection. It fails now because the kick has taken
  // the player out of the match.
  deliver(MsgId::REQRejoinMatch, rejoin);
  EXPECT_NE(last(MsgId::ACKRejoinMatch).as<ACKRejoinMatch>().result_id(), 0) << "no match to come back to";
}

}  // namespace
