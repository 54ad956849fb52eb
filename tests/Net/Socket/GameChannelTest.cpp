// What the messages of a table do to the models, the hand flow and the event bus.
#include <regex>

#include "Models/Privy/PrivyModel.h"
#include "Models/SideGames/GuessCardsModel.h"
#include "Models/Social/ChatModel.h"
#include "Models/Store/VIPModel.h"
#include "Models/UserShowInfoModel.h"
#include "Net/Socket/Channels/CardReading.h"
#include "Net/Socket/Protocol/pelmarProtocol.pb.h"
#include "Records/Events/ConnectionEvents.h"
#include "Records/WireRanges.h"
#include "Support/GameServerTest.h"
#include "Support/TableModes.h"

namespace {

using testing::Contains;
using testing::Not;

constexpr std::uint32_t TABLE_EVENT = 0x0401000b, BOARD = 0x04010113, RESULT = 0x0401010f;

// Builds one item of a table event inside the repeated field 1. Protobuf adds up repeated fields,
// so joining results end to end gives one message with several items: event(6, 13) + event(18, 13)
// + event(1, 14) is a single message whose three items are handled in that order. What a type
// needs beyond the user goes into rest, beside fields 1 and 2 of the item.
std::string event(int type, std::int64_t user, const std::string& rest = {}) {
  return field(1, field(1, type) + field(2, user) + rest);
}

// One player of the list that event 16 carries in its field 6: the user, the real seat counted
// from 0, a field left at 0, and the state. The strings are joined in the same way as those of
// event().
std::string seated(std::int64_t user, int seat, int state) {
  return field(1, field(1, user) + field(2, seat) + field(3, 0) + field(4, state));
}

/// The player is in seat 1, with 10, 12 and 13 in the seats 0, 2 and 3.
class GameChannelTest : public GameServerTest {
 protected:
  // The channel has to exist before a message can be told to it, and the table is told which user
  // is the player before the seats come in. With ME in seat 1, user 13 in seat 3 is the partner,
  // and 10 and 12 are the opponents. The state 2 of the four players leaves the table joined but
  // not playing.
  GameChannelTest() {
    logIn();
    online().createOnlineGame();
    table().setMyTableUserId(ME);
    tell(TABLE_EVENT,
         event(16, 0, field(6, seated(10, 0, 2) + seated(ME, 1, 2) + seated(12, 2, 2) + seated(13, 3, 2))));
  }

  struct Case {
    std::uint32_t id;
    std::string body;
    Trace expected;
  };

  void expect(std::initializer_list<Case> cases) {
    // The cases run in order against one table, so what a case leaves behind is there for the
    // next. The whole trace is compared, so a surplus call or event fails a case just as a missing
    // one does. EXPECT lets the later cases run after a failure, and the hex id tells which
    // message it was.
    for (const Case& each : cases) EXPECT_EQ(tell(each.id, each.body), each.expected) << std::hex << each.id;
  }
};

TEST_F(GameChannelTest, AnswersReachTheHandFlow) {
  // Success has no common code. A connect succeeds with 0, but a reconnect and a private connect
  // succeed with 7, so a reconnect answered with 0 counts as failed. The time left to get ready
  // concerns the player alone: the same message for user 10 leaves no trace.
  expect({
      {0x02010120, field(1, 4), {"connect false 4"}},
      {0x02010120, field(1, 0), {"connect true 0"}},
      {0x02010122, field(1, 0), {"reconnect false 0"}},
      {0x02010122, field(1, 7), {"reconnect true 7"}},
      {0x02010123, field(1, 7), {"connectPrivy true 7"}},
      {0x02010124, field(1, 7), {"sitDown false 7"}},
      {0x02010125, field(1, 0), {"standUp true 0"}},
      {0x02010126, field(1, 8), {"exchangeSeat false 8"}},
      {0x02010121, field(1, 5), {"leave 5"}},
      {0x0201000a, field(1, 1), {"escape 1"}},
      {0x0401014d, field(1, 3), {"privyContinueNum 3"}},
      {0x04010148, field(1, 10) + field(2, 9), {}},
      {0x04010148, field(1, ME) + field(2, 9), {"updateWaitReadyLeftTime 9", "NTF_WAITREADY_LEFTTIME 9"}},
  });
  // None of these answers starts a hand, so the state is still Joined, even after the leave and
  // the escape.
  EXPECT_EQ(remote().getOnlineState(), ONLINE_STATE::Joined);
  EXPECT_EQ(hand().getProcess(), PROCESS::Joined);
}

TEST_F(GameChannelTest, TheMessagesOfAHandReachTheHandFlow) {
  const std::string aces = field(2, 0x20c) + field(2, 0x20c);
  // The order of the cases is part of the test. One and the same body of 0x04010105 reaches the
  // flow as cover before the bottom-up status and token 4, and as bottomUpCover after them. Mains,
  // plays and follows turn the user into a real seat, 12 giving 2 and 13 giving 3, while tokens
  // and money keep the user id. ME is user 5, so a token for 10, ME and 12 names 5, and one for 10
  // and 12 names 10. A main status without fields gives -1 for both suit and seat.
  expect({
      {0x040100ff, field(1, 3) + field(2, 4) + field(3, -1) + field(4, 1), {"initGame 3 4 -1 1"}},
      {0x04010102, field(1, 10) + field(1, ME) + field(1, 12) + field(2, 1) + field(3, 15), {"updateToken 1 5 15"}},
      {0x04010102, field(1, 10) + field(1, 12) + field(2, 2), {"updateToken 2 10 0"}},
      {0x04010104, field(1, 12) + aces + field(3, 1) + field(4, 2), {"updateMainStatus 2 1 2 [524, 524] 2"}},
      {0x04010104, "", {"updateMainStatus -1 0 -1 [] 0"}},
      {0x02010104, field(1, 2), {}},
      {0x02010104, field(1, 1), {"NTF_NOT_GRAB_FINISH"}},
      {0x04010147, field(1, 8), {"updateGrabMain 8"}},
      {0x04010105, field(1, 1) + field(2, 30), {"cover 30"}},
      {0x04010103, field(1, 10) + field(2, 1), {"coverEnd 0 [1]"}},
      {0x0401010b, field(1, 13) + aces + field(3, 6) + field(4, 4), {"updateBottomUpMainStatus 2 6 3 [524, 524] 4"}},
      {0x04010102, field(2, 4), {"updateToken 4 0 0"}},
      {0x04010105, field(1, 1) + field(2, 30), {"bottomUpCover 30"}},
      {0x0401010c, field(1, 10), {"coverEnd 0 []"}},
      {0x04010145, field(1, 1) + field(2, 0x103) + field(3, 7), {"showBottomCard"}},
      {0x04010146, field(1, 1), {"showCoverCard"}},
      {0x04010149, field(1, 1) + field(2, 10) + field(3, 12) + field(4, 7), {"updateMain5RiverInfo 1 10 12 [7]"}},
      {0x04010107, field(1, 13) + field(2, 1) + field(3, 2), {"updatePlayed [1] [2] 3"}},
      {0x04010108, field(1, 10) + field(2, 3) + field(3, 2), {"updateFollowed 0 2 [3]"}},
      {0x04010109, field(1, 1) + field(2, 5) + field(3, 45) + field(4, 3), {"updateScoreChange 1 5 45 [3]"}},
      {0x0401011e, field(1, 10) + field(2, 13) + field(3, 20) + field(4, 30), {"throwFail 10 13 20 30"}},
      {0x04010114, field(1, 12) + field(2, 1), {"trusteeship 2 1"}},
      {0x0401010a, field(1, 3) + field(2, 4), {"digOut"}},
      {0x0401011d, field(1, 10) + field(2, -3) + field(3, 2) + field(4, 1ll << 33), {"moneyChange 10 -3 2 8589934592"}},
      {0x0401011b,
       field(1, 10) + field(2, 2) + field(3, 3) + field(4, 4) + field(5, 1) + field(6, 6) + field(7, 7),
       {"freeCharge 10 2 3 4 true 6 7"}},
  });
  EXPECT_EQ(remote().getOnlineState(), ONLINE_STATE::Playing);
  // Two of the messages leave a value in the hand model besides their call: the bottom card that
  // was shown, 0x103, and the multiple of the dig-out, 4.
  EXPECT_EQ(hand().getBasedCardId(), 0x103);
  EXPECT_EQ(hand().getMultipleDigOut(), 4);

  // The leading seat decides whether a follow also clears the current cards. With seat 3 leading,
  // the follow of user 12 from seat 2 posts the clearing first and then reaches the flow, whereas
  // the follow from seat 0 in the list above posted nothing.
  hand().setSeatFst(3);
  EXPECT_THAT(tell(0x04010108, field(1, 12) + field(2, 3)),
              ElementsAre("NTF_CLEAR_CUR_CARD", "updateFollowed 2 0 [3]"));
}

// Where a frame is read, its cards, seats, counts and waits are read within what they mean, as the web's numbers are:
// the game server's ends of 32 bits reach nothing as they came.
TEST_F(GameChannelTest, TheGameServersCardsSeatsCountsAndWaitsAreReadWithinWhatTheyMean) {
  constexpr std::int64_t LOW = INT32_MIN, HIGH = INT32_MAX;
  const auto cards = [](int number, std::initializer_list<std::int64_t> ids) {
    std::string list;
    for (const std::int64_t id : ids) list += field(number, id);
    return list;
  };
  // Each list holds cards that are none, around the 2 of diamonds, the ace of hearts and the big joker.
  const std::initializer_list<std::int64_t> mixed = {LOW, 0x20c, HIGH, -1, 0x00d, 0x40e, 0x50e, 0x60f, 0};
  // An unfit card is dropped from its list and the others keep their order: of the nine mixed ids,
  // 0x20c, 0x50e and 0 remain, as 524, 1294 and 0. A seat outside 0 to 3 becomes -1, so 4 is
  // already none while 3 stands. Amounts and waits are not dropped but moved to the nearest end of
  // their range: the last figure of initGame stops at a thousand million either way, and a wait at
  // 0 or 120.
  expect({
      {0x04010100, cards(1, mixed) + field(2, ME), {"setDealCards [524, 1294, 0]", "deal"}},
      {0x04010104,
       field(1, 12) + cards(2, mixed) + field(3, 1) + field(4, 2),
       {"updateMainStatus 0 1 2 [524, 1294, 0] 2"}},
      {0x04010107, field(1, 13) + cards(2, mixed) + cards(3, {LOW, HIGH}), {"updatePlayed [524, 1294, 0] [] 3"}},
      {0x04010108, field(1, 10) + cards(2, mixed) + field(3, 2), {"updateFollowed 0 2 [524, 1294, 0]"}},
      {0x04010109, field(1, 1) + field(2, 5) + field(3, 45) + cards(4, {HIGH, 3}), {"updateScoreChange 1 5 45 [3]"}},
      {0x040100ff, field(1, 3) + field(2, 4) + field(3, HIGH) + field(4, HIGH), {"initGame 3 4 -1 1000000000"}},
      {0x040100ff, field(1, 3) + field(2, 4) + field(3, LOW) + field(4, LOW), {"initGame 3 4 -1 -1000000000"}},
      {0x040100ff, field(1, 3) + field(2, 4) + field(3, 4) + field(4, 2), {"initGame 3 4 -1 2"}},
      {0x040100ff, field(1, 3) + field(2, 4) + field(3, 3) + field(4, 2), {"initGame 3 4 3 2"}},
      {0x04010102, field(1, ME) + field(2, 1) + field(3, HIGH), {"updateToken 1 5 120"}},
      {0x04010102, field(1, ME) + field(2, 1) + field(3, LOW), {"updateToken 1 5 0"}},
      {0x04010148, field(1, ME) + field(2, HIGH), {"updateWaitReadyLeftTime 120", "NTF_WAITREADY_LEFTTIME 120"}},
  });
  EXPECT_EQ(remote().getOnlineState(), ONLINE_STATE::Playing) << "the table goes on";
}

// A field added to the protocol that holds a card, a seat or a wait cannot come in unread: the proto says what it
// means.
TEST(WireMeanings, EveryFieldNamedForACardASeatOrAWaitSaysWhatItMeans) {
  // The word has to end the field's name and to begin it or follow an underscore. So valid_card_id
  // is caught by its ending, while rivercards needs its own entry because no underscore stands
  // before its cards.
  const std::regex named("(^|_)(card_id|cards|rivercards|seat_id|seatid|token_time|lefttime|countdown)$");
  // Any one generated message leads to the descriptor of the file that defines it, and from there
  // the loop reaches the file's top-level messages without a list to keep up to date.
  const google::protobuf::FileDescriptor& file = *NTFDealCards::descriptor()->file();
  int marked = 0;
  for (int each = 0; each < file.message_type_count(); ++each) {
    const google::protobuf::Descriptor& type = *file.message_type(each);
    for (int at = 0; at < type.field_count(); ++at) {
      const google::protobuf::FieldDescriptor& field = *type.field(at);
      if (!std::regex_search(field.name(), named)) continue;
      EXPECT_NE(field.options().GetExtension(means), MEANS_NUMBER) << type.name() << "." << field.name();
      ++marked;
    }
  }
  // Guards against a test that passes because it looked at nothing: if the pattern stopped
  // matching, the loop would find no field to complain of.
  EXPECT_GT(marked, 40);
}

// A name is the id followed by suit and face in brackets. The big joker has a face but no suit, so
// one empty bracket is still a card; an id is no card when both are empty, as for 0x60f and -1.
// The form for several cards puts their count in front.
TEST(CardNames, WhatIsNoCardHasNoName) {
  EXPECT_EQ(game::getCardNamesByIds({0x20c, 0x50e}), "共2:524([红心][A])1294([][大王])");
  EXPECT_EQ(game::getCardNameById(0x60f), "1551([][])");
  EXPECT_EQ(game::getCardNameById(-1), "-1([][])");
}

TEST_F(GameChannelTest, TableEventsMoveThePlayers) {
  // Each case is one message, and the seats carry over from case to case: 13 leaves seat 3 and 14
  // then takes it. Events 18 and 1 add nothing to the trace. A kick names its target in field 5,
  // so the -1 in the item's own user field arrives as 0. When the player himself sits down, his
  // seat is refreshed first and then the four seats in turn.
  expect({
      {TABLE_EVENT, event(6, 13) + event(18, 13) + event(1, 14), {"updateSeatState 3", "NTF_USER_LEAVE"}},
      {TABLE_EVENT, event(2, 14, field(3, 3)), {"updateSeatState 3"}},
      {TABLE_EVENT,
       event(3, 14) + event(4, 14),
       {"updateSeatState 3", "NTF_USER_READY", "EVT_MENUOPT_UPDATE", "updateSeatState 3"}},
      {TABLE_EVENT, event(10, 14), {"offline 14"}},
      {TABLE_EVENT, event(9, -1, field(3, 3) + field(4, 8) + field(5, 14)), {"kick 0 14 8 3"}},
      {TABLE_EVENT, event(5, ME), {"clearSeat 1", "NTF_ENABLE_SITDOWN true", "NTF_MENUOPT_UPDATE", "NTF_MY_STANDUP"}},
      {TABLE_EVENT,
       event(2, ME, field(3, 1)),
       {"updateSeatState 1", "updateSeatState 0", "updateSeatState 1", "updateSeatState 2", "updateSeatState 3",
        "NTF_MENUOPT_UPDATE", "NTF_MY_SITDOWN"}},
  });
  // The kick above reached the flow but took nobody out of the table model: 14 still holds seat 3,
  // opposite the player in seat 1.
  EXPECT_EQ(table().getUserTopoSeat(14), ViewSeat::Partner);

  // In a private room the same sitting down refreshes just the player's own seat and announces the
  // private seats, and the private model learns the real seat.
  registry().room(support::roomRowOf(ROOMTYPE::Privy));
  models().setRoomType(ROOMTYPE::Privy);
  EXPECT_THAT(tell(TABLE_EVENT, event(2, ME, field(3, 1))),
              ElementsAre("updateSeatState 1", "NTF_PRIVY_SEATS", "NTF_MENUOPT_UPDATE", "NTF_MY_SITDOWN"));
  EXPECT_EQ(models().getPrivyModel()->getCurrRealSeat(), 1);
}

TEST_F(GameChannelTest, AWholeTableUpdateKeepsAnOfflinePlayerSeated) {
  // The two bytes announce a nested message of 127 bytes and then end, so the list cannot be
  // parsed. The update is dropped whole; taking it for an empty list would have cleared the table.
  EXPECT_THAT(tell(TABLE_EVENT, event(16, 0, field(6, hex("0a 7f")))), IsEmpty());
  EXPECT_EQ(table().getUserRealSeat(12), 2) << "a garbled list is not an empty one";

  // State 6 is offline and keeps its seat. State 1 has none, so user 13 loses seat 3 although the
  // list still names it, and user 12, whom the list leaves out, is gone from the table. The
  // player's own state 4 is enough to put the table into Playing.
  EXPECT_THAT(tell(TABLE_EVENT, event(16, 0, field(6, seated(10, 0, 6) + seated(ME, 1, 4) + seated(13, 3, 1)))),
              ElementsAre("NTF_MY_SITDOWN", "updateSeatState 0", "updateSeatState 1", "updateSeatState 3"));
  EXPECT_EQ(table().getUserRealSeat(10), 0);
  EXPECT_EQ(table().getUserState(10), USER_STATE::Offline);
  EXPECT_FALSE(table().inTable(12));
  EXPECT_EQ(table().getUserRealSeat(13), NO_SEAT);
  EXPECT_EQ(remote().getOnlineState(), ONLINE_STATE::Playing);
}

TEST_F(GameChannelTest, TableEventsDescribeThePlayers) {
  // Three items in one message, each with a nested message in field 6: 15 brings the nick, 14 the
  // figures of play, 17 the days signed in and the privileges. Items 14 and 17 both write to the
  // player's game info, so the later one must not wipe what the earlier one set; money 900 and
  // signdays 3 are therefore checked together.
  tell(TABLE_EVENT, event(15, 10, field(6, field(1, 1) + field(3, "阿柚"))) +
                        event(14, ME, field(6, field(2, 900) + field(3, 70) + field(8, 2) + field(20, 6))) +
                        event(17, ME, field(6, field(1, 3) + field(2, 4) + field(3, 2) + field(5, 11))));
  EXPECT_EQ(users().getUserInfo(10).nick, "阿柚");
  const ZZGAMEINFO mine = users().getMyGameInfo();
  EXPECT_EQ(std::tuple(mine.money, mine.score, mine.break_counter, mine.win_streak, mine.signdays),
            std::tuple(900, 70, 2, 6, 3));
  EXPECT_THAT(models().getUserShowInfoModel()->findUserShowInfo(ME).privileges, ElementsAre(11));
  EXPECT_EQ(models().getVIPModel()->getMyVIPType(), 2);
}

TEST_F(GameChannelTest, APlayersBeansAndFiguresFromTheServerAreReadIntoTheirRanges) {
  constexpr std::int64_t HUGE = std::numeric_limits<std::int64_t>::max(),
                         TINY = std::numeric_limits<std::int64_t>::min();
  struct Case {
    std::int64_t money, score, games;
    std::int64_t moneyAfter, scoreAfter;
    int gamesAfter;
  };
  // Beans have a floor of 0 and score and games do not: -1 beans become 0, while -5 points and -1
  // games stay. The value 1 << 40 shows that beans pass 32 bits unharmed. Score and games are held
  // to the same distance on both sides of zero.
  const Case cases[] = {
      {900, 70, 12, 900, 70, 12},
      {std::int64_t{1} << 40, -5, -1, std::int64_t{1} << 40, -5, -1},
      {-1, HUGE, std::numeric_limits<std::int32_t>::max(), 0, wire::MOST_BIG_AMOUNT, wire::MOST_COUNT},
      {TINY, TINY, std::numeric_limits<std::int32_t>::min(), 0, -wire::MOST_BIG_AMOUNT, -wire::MOST_COUNT},
  };
  for (const Case& each : cases) {
    tell(TABLE_EVENT, event(14, ME, field(6, field(2, each.money) + field(3, each.score) + field(4, each.games))));
    const ZZGAMEINFO mine = users().getMyGameInfo();
    EXPECT_EQ(std::tuple(mine.money, mine.score, mine.game),
              std::tuple(each.moneyAfter, each.scoreAfter, each.gamesAfter))
        << each.money;
  }
  // The beans in a money change follow the same rule, from 0 up to 1000000000000000, while the
  // change itself may be negative.
  expect({
      {0x0401011d, field(1, 10) + field(2, -3) + field(3, 2) + field(4, -1), {"moneyChange 10 -3 2 0"}},
      {0x0401011d,
       field(1, 10) + field(2, -3) + field(3, 2) + field(4, HUGE),
       {"moneyChange 10 -3 2 1000000000000000"}},
  });
}

TEST_F(GameChannelTest, AKickThatEndsTheTableEndsItsMessage) {
  // The hook destroys the online game from inside the kick, while the message still has an item to
  // handle. The channel must then stop: the second item would take user 10 out of the table, and
  // 10 is still there afterwards. With the game gone, a further message leaves no trace.
  onFlowCall = [](const std::string& call) {
    if (call.starts_with("kick")) online().destoryOnlineGame();
  };
  EXPECT_THAT(tell(TABLE_EVENT, event(9, 0, field(4, 7) + field(5, ME)) + event(6, 10)),
              ElementsAre("kick 0 5 7 0", "destory"));
  EXPECT_TRUE(table().inTable(10));
  EXPECT_THAT(tell(0x0401011f), IsEmpty());
}

TEST_F(GameChannelTest, ANewChannelReplacesTheOldAndAnUnknownRoomGivesNone) {
  // Creating a game while one exists destroys the old one first. That call is traced outside of
  // tell(), so the next tell() returns it ahead of its own abandon. The new room brings its own
  // number of decks, and the pending change of table is settled.
  online().setChangeTable(true);
  rooms().setCurrentRoomId(ONE_DECK_ROOM);
  online().createOnlineGame();
  EXPECT_THAT(tell(0x0401011f), ElementsAre("destory", "abandon"));
  EXPECT_EQ(hand().getPokerSet(), 1);
  EXPECT_FALSE(online().getChangeTable());

  // No room has the id 99. The old game is destroyed all the same and nothing takes its place, so
  // the message after it adds nothing to the trace and the table counts as not connected.
  rooms().setCurrentRoomId(99);
  online().createOnlineGame();
  EXPECT_THAT(tell(0x0401011f), ElementsAre("destory"));
  EXPECT_EQ(online().getOnlineGame(), nullptr);
  EXPECT_FALSE(online().getGameConnected());
}

TEST_F(GameChannelTest, ASnapshotRebuildsATrick) {
  hand().setMainFace(FACE_7);
  const std::string players =
      field(1, field(1, 10) + field(2, 1) + field(3, 7) + field(4, 8)) + field(1, field(1, ME) + field(3, 9));
  // Fields 1 to 21 of a board in the middle of a trick. Users stand for seats throughout: 12 as
  // declarer in field 5, 12 and 13 as holders of the token in field 10, 10 as leader in field 13.
  const std::string board = players + field(2, 5) + field(3, 1) + field(4, 2) + field(5, 12) + field(6, 2) +
                            field(7, 0) + field(8, 1) + field(9, 6) + field(10, 12) + field(10, 13) + field(11, 1) +
                            field(12, 2) + field(13, 10) + field(14, -1) + field(15, 10) + field(16, 35) +
                            field(17, 4) + field(18, 20) + field(19, field(1, 12) + field(2, 0x205)) + field(21, 3);
  // The current cards come from field 3 of each player and the last trick from field 4, keyed by
  // real seat: {0: [7], 1: [9]} and {0: [8]}. The trusteeship flag is turned round on its way:
  // user 10 has 1 on the board and reaches the flow as 0, and ME, without the flag, as 1.
  EXPECT_EQ(tell(BOARD, board), (Trace{"NTF_MATCH_SYNC", "initGame 5 1 2 4", "updateBoardProcess 6",
                                       "NTF_UPDATE_OPTIONLAYER_ATTACHED_STATUS", "updateBoardDeals [1] false",
                                       "NTF_SHOW_BOTTOM_CARD_STRAIGHT", "updateMainStatus 2 0 2 [517] 1",
                                       "initHandDeck", "updateBoardBottom [2] 13 6 20", "updateGivenCards []",
                                       "updateBoardCards {0: [7], 1: [9]} {0: [8]} 0 -1", "updateToken 6 13 20",
                                       "updateBoardScore 10 35", "trusteeship 0 0", "trusteeship 1 1"}));
  EXPECT_EQ(hand().getMultipleInfo().size(), 1u);
  EXPECT_THAT(hand().getGrabCard(), ElementsAre(3));
}

TEST_F(GameChannelTest, ASnapshotRebuildsTheStepsBeforeTheFirstLead) {
  // A board whose token type is -1 has no hand to rebuild, so it must not even announce a sync.
  EXPECT_THAT(tell(BOARD, field(9, -1)), IsEmpty());
  // Before a main is made there is no main status, and without a trick there are no board cards.
  // The token comes ahead of the deals here, and the deals are flagged true; in the middle of a
  // trick the deals come first and are flagged false.
  EXPECT_EQ(tell(BOARD, field(6, -1) + field(9, 0)),
            (Trace{"NTF_MATCH_SYNC", "initGame 0 0 0 0", "updateBoardProcess 0",
                   "NTF_UPDATE_OPTIONLAYER_ATTACHED_STATUS", "updateToken 0 0 0", "updateBoardDeals [] true",
                   "updateBoardBottom [] 0 0 0", "updateGivenCards []", "updateBoardScore 0 0"}));

  // The board names suit 4 but carries no declaring cards, so the pair is worked out from it: 1037
  // is 0x40d, twice. User 13 made the main and becomes the seat that went before, 3, and the first
  // holder of the token, 12, gives the current seat 2. As ME is among the holders, the token goes
  // to user 5.
  EXPECT_THAT(tell(BOARD, field(5, 13) + field(6, 4) + field(7, 6) + field(9, 3) + field(10, 12) + field(10, ME) +
                              field(10, 10)),
              testing::IsSupersetOf({"updateToken 3 5 0", "updateMainStatus 4 6 3 [1037, 1037] 0", "bottomUp"}));
  EXPECT_EQ(hand().getCurBottomUpId(), 2);
  EXPECT_EQ(hand().getBottomUpedId(), 3);

  // The indicator points at the partner of the one who holds the token, in seats as the player
  // sees them: ME holding it marks 2, and partner 13 holding it marks 0. When an opponent holds
  // it, the covering is announced as over and nothing is marked.
  EXPECT_THAT(tell(BOARD, field(9, 11) + field(10, ME)),
              Contains(R"(NTF_UPDATE_MAIN_5_INDICATOR {"seat":2,"visible":true})"));
  EXPECT_THAT(tell(BOARD, field(9, 11) + field(10, 13)),
              Contains(R"(NTF_UPDATE_MAIN_5_INDICATOR {"seat":0,"visible":true})"));
  EXPECT_THAT(tell(BOARD, field(9, 11) + field(10, 12)),
              testing::AllOf(Contains("NTF_COVER_END"), Not(Contains(testing::HasSubstr("INDICATOR")))));
}

TEST_F(GameChannelTest, AResultIsKeyedByRealSeatAndCountedIntoTheFigures) {
  // Prepares the total that the result works out: 60 points from tricks, and a bottom of a 10 and
  // a king worth 20, times the multiple 4, make 60 + 80 = 140. The player starts with 100 points,
  // 9 games and a streak of 5.
  hand().setBankerCurr(1);
  hand().updateScoreChange(SCORE_TYPE::Grabbed, 60, 60, {});
  hand().setBottomCard({FACE_10, FACE_K});
  hand().updateDigOut(4);
  users().updateGameInfo({.userid = ME, .score = 100, .money = 50, .game = 9, .win_streak = 5});
  const std::string mine =
      field(1, ME) + field(4, -800) + field(5, -3) + field(6, 1) + field(21, 6) + field(22, 6) + field(28, -20);
  const std::string message = field(1, mine) + field(1, field(1, 10) + field(21, 1)) + field(1, field(1, 77)) +
                              field(2, 0) + field(3, 2) + field(5, 4) + field(6, 7) + field(7, 2);
  // The player's own result goes into his figures before the flow hears of it: 100 - 3 gives 97
  // points and 9 + 1 gives 10 games. His beans stay at 50 in spite of the -800, because the result
  // does not change them.
  EXPECT_THAT(tell(RESULT, message), ElementsAre("NTF_MY_INFO_UPDATE", "EVT_GET_TASK_LIST", "result"));

  ZZGAMERESULT result = hand().getGameResult();
  EXPECT_EQ(std::tuple(result.bankerLost, result.bankerFace, result.otherFace, result.otherUpgrade, result.scoreTotal),
            std::tuple(1, 7, 4, 2, 140));
  // The items are keyed by real seat. User 77 sits nowhere at this table and lands under -1, where
  // the outcome stays at -1 instead of lost or won.
  EXPECT_EQ(std::tuple(result.items[1].lost, result.items[0].lost, result.items[-1].lost), std::tuple(1, 0, -1));
  EXPECT_EQ(std::tuple(result.items[1].moneyPlayChange, result.items[1].moneyRoomCostChange), std::tuple(-800, -20));
  EXPECT_TRUE(result.items[1].newBestStreak);
  EXPECT_FALSE(result.items[0].newBestStreak);
  const ZZGAMEINFO figures = users().getMyGameInfo();
  EXPECT_EQ(std::tuple(figures.score, figures.money, figures.game, figures.win_streak), std::tuple(97, 50, 10, 6));

  // The same message once more, now for a private practice room. It reaches the flow, but neither
  // the figures nor the tasks are touched, so the games stay at the 10 of the first result.
  rooms().setCurrentPrivyRoom({.roomid = 500, .costmode = 1});
  registry().room(support::roomRowOf(ROOMTYPE::Privy));
  models().setTableMode(registry().createTableMode(ROOMTYPE::Privy));
  EXPECT_THAT(tell(RESULT, message), ElementsAre("result"));
  EXPECT_EQ(users().getMyGameInfo().game, 10) << "a practice hand does not count";
}

TEST_F(GameChannelTest, PointsAndTheBottomsMultipleAreReadIntoTheirRanges) {
  constexpr std::int64_t MAX = std::numeric_limits<std::int32_t>::max(), MIN = std::numeric_limits<std::int32_t>::min();
  constexpr std::uint32_t SCORE_CHANGE = 0x04010109, DIG_OUT = 0x0401010a;
  // The change is held to a million either way and the total to two thousand million. A field that
  // is left out reads as 0, as the total in the last case does.
  expect({
      {SCORE_CHANGE, field(1, 1) + field(2, 5) + field(3, 45), {"updateScoreChange 1 5 45 []"}},
      {SCORE_CHANGE, field(1, 0) + field(2, -1) + field(3, MAX), {"updateScoreChange 0 -1 2000000000 []"}},
      {SCORE_CHANGE, field(1, 1) + field(2, MAX) + field(3, MIN), {"updateScoreChange 1 1000000 -2000000000 []"}},
      {SCORE_CHANGE, field(1, 1) + field(2, MIN), {"updateScoreChange 1 -1000000 0 []"}},
  });

  // Sixty points of tricks and a bottom of twenty: the total is exact up to the largest multiple that a hand makes.
  hand().setBankerCurr(1);
  hand().updateScoreChange(SCORE_TYPE::Grabbed, 60, 60, {});
  // The multiple is held between 0 and 1 << 24. At the top, 60 + 20 * 16777216 gives 335544380,
  // which still fits an int; the largest 32-bit multiple is cut to the same total, and negative
  // ones leave just the 60 points of the tricks.
  for (const auto& [multiple, total] : {std::pair<std::int64_t, int>{4, 140},
                                        {1 << 24, 60 + (20 << 24)},
                                        {MAX, 60 + (20 << 24)},
                                        {-1, 60},
                                        {MIN, 60}}) {
    EXPECT_THAT(tell(DIG_OUT, field(1, FACE_10) + field(1, FACE_K) + field(2, multiple)), ElementsAre("digOut"));
    tell(RESULT, field(2, 0));
    EXPECT_EQ(hand().getGameResult().scoreTotal, total) << multiple;
  }
}

TEST_F(GameChannelTest, AResultsChangesKeepTheFiguresInRange) {
  constexpr std::int64_t MAX = std::numeric_limits<std::int32_t>::max(), MIN = std::numeric_limits<std::int32_t>::min();
  constexpr std::int64_t BIG = wire::MOST_BIG_AMOUNT;
  struct Case {
    int games;
    std::int64_t change;
    int gamesAfter;
    std::int64_t score, scoreChange, scoreAfter;
  };
  // The sum is held in range, not only the change. The largest 64-bit change added to a score
  // already at the limit would overflow if it were added first and cut afterwards. The last row
  // starts within reach of both limits: one more game changes nothing, and one more point just
  // arrives at BIG.
  const Case cases[] = {
      {9, 1, 10, 100, -3, 97},
      {9, -1, 8, 100, std::int64_t{1} << 40, 100 + (std::int64_t{1} << 40)},
      {9, MAX, wire::MOST_COUNT, BIG, std::numeric_limits<std::int64_t>::max(), BIG},
      {-5, MIN, -wire::MOST_COUNT, -BIG, std::numeric_limits<std::int64_t>::min(), -BIG},
      {wire::MOST_COUNT, 1, wire::MOST_COUNT, BIG - 1, 1, BIG},
  };
  for (const Case& each : cases) {
    users().updateGameInfo({.userid = ME, .score = each.score, .game = each.games, .win = each.games});
    const std::string mine = field(1, ME) + field(5, each.scoreChange) + field(6, each.change) + field(7, each.change);
    tell(RESULT, field(1, mine) + field(2, 0));
    const ZZGAMEINFO figures = users().getMyGameInfo();
    EXPECT_EQ(std::tuple(figures.game, figures.win, figures.score),
              std::tuple(each.gamesAfter, each.gamesAfter, each.scoreAfter))
        << each.games << " " << each.change;
  }
}

TEST_F(GameChannelTest, SeriesChatPropsAndKicksAreAnnounced) {
  const std::string practiceLine = field(1, 10) + field(2, 9) + field(3, 2) + field(4, 1) + field(5, 0) + field(6, 3);
  // A series is toasted while the current hand is within its length, as the second of three; the
  // third of two only refreshes the display. Of the codes tried for a prop, 1 alone has a message,
  // and of those for a kick, 5 alone opens the dialog. A failed kick is told to its target and to
  // nobody else.
  expect({
      {0x0401013e,
       field(3, 2) + field(4, 2) + field(5, 3),
       {"toast 连打场连玩3局，当前第2局", "NTF_SHOW_ONEBYONE_INFO"}},
      {0x0401013e, field(3, 2) + field(4, 3) + field(5, 2), {"NTF_SHOW_ONEBYONE_INFO"}},
      {0x04010138, field(1, 5000000000) + field(2, 9999), {R"(NTF_PRESET_CHAT {"msgid":9999,"userid":5000000000})"}},
      {0x02010132, field(1, 0), {}},
      {0x02010132, field(1, 1), {"NTF_USE_EXPRESSION_FAIL 道具数量不足！"}},
      {0x02010132, field(1, 3), {}},
      {0x02010139, field(1, 0), {}},
      {0x02010139, field(1, 5), {R"(EVT_SHOW_KICK_DIALOG {"desc":"只有会员才能踢人，要先开通会员哦。","dialogid":2})"}},
      {0x02010139, field(1, 8), {}},
      {0x04010139, field(1, 2) + field(2, 10) + field(3, 12), {}},
      {0x04010139, field(1, 2) + field(2, 10) + field(3, ME), {"toast (星柚号)10想踢你离开，可惜没成功。"}},
  });
  // The lines of a practice table are formatted into an event and kept out of the chat model,
  // which stays empty until an ordinary chat message arrives.
  EXPECT_THAT(tell(0x0401014a, field(1, practiceLine) + field(2, support::START_TIME) + field(3, "桌")),
              ElementsAre(testing::EndsWith("12:00 桌 10 9 2 1 0 3")));
  EXPECT_THAT(models().getChatModel()->getChatInfo(), IsEmpty());
  tell(0x04010112, field(1, 10) + field(2, 1));
  EXPECT_EQ(models().getChatModel()->getChatInfo().size(), 1u);

  EventWrapper listener;
  ZZPROPTHROW thrown;
  listener.addEventListener(NTF_EXEC_EXPRESSION, [&](const ZZPROPTHROW& data) { thrown = data; });
  // Field 4, the count of props, is left out here and reads as 1, so that a single throw need not
  // state it.
  tell(0x04010132, field(1, 10) + field(2, 12) + field(3, 1002) + field(5, 7) + field(6, 1));
  EXPECT_EQ(std::tuple(thrown.fromUserId, thrown.toUserId, thrown.propId, thrown.propNum, thrown.superProp),
            std::tuple(10u, 12u, 1002, 1, 1));
  // A count of props is read into the range of counts, so that the charm that it multiplies cannot overflow.
  const struct {
    std::int64_t sent;
    int read;
  } counts[] = {{10, 10}, {INT32_MAX, wire::MOST_COUNT}, {INT32_MIN, -wire::MOST_COUNT}};
  for (const auto& count : counts) {
    tell(0x04010132, field(1, 10) + field(2, 12) + field(3, 1016) + field(4, count.sent));
    EXPECT_EQ(thrown.propNum, count.read) << count.sent;
  }
}

TEST_F(GameChannelTest, AGuessIsOfferedAndJudged) {
  const GuessCardsModel& guesses = *models().getGuessCardsModel();
  const std::string offer = field(1, field(1, 1) + field(2, 3) + field(3, "双王")) + field(2, 100) + field(4, 5);
  // This offer describes the current hand only, so nothing can be guessed for the next one. The
  // second message adds fields 5 to 7, and the same entry then becomes the next guess.
  tell(0x04010144, offer);
  EXPECT_EQ(guesses.getNextGuessCard().type, NO_GUESS);
  tell(0x04010144, offer + field(5, 1) + field(6, 100) + field(7, 5));
  EXPECT_EQ(std::tuple(guesses.getNextGuessCard().name, guesses.getNextGuessCard().mul), std::tuple("双王", 3));

  expect({{0x02010143, field(1, 2), {"RLT_GUESS_CARDS 2"}},
          {0x04010143,
           field(1, ME) + field(2, 1) + field(3, field(1, 1) + field(2, 4)) + field(4, 100),
           {"NTF_UPDATE_GUESS_CARDS"}}});
  // The result carries a type and a multiple but no name. The name is looked up in the offer by
  // type, while the multiple is the result's 4 and not the 3 that was offered.
  const ZZGUESSCARDS outcome = guesses.getGuessResult();
  EXPECT_EQ(std::tuple(outcome.name, outcome.mul, outcome.num, outcome.won), std::tuple("双王", 4, 100, true));
}

}  // namespace
