// The online hand flows against a scripted game server: what the player's requests carry, and how a hand is
// rebuilt after a rejoin.
#include "Game/Online/Flow/OnlineGame.h"
#include "Models/UserShowInfoModel.h"
#include "Net/Socket/Channels/OnlineGameChannel.h"
#include "Net/Socket/Protocol/pelmarProtocol.pb.h"
#include "Platform/Engine/Base/Clock.h"
#include "Records/Events/HandEvents.h"
#include "Records/MessageIds.h"
#include "Support/CardNotation.h"
#include "Support/GameServerTest.h"
#include "Support/TableModes.h"

namespace {

using support::cardIds;
using testing::Contains;
using testing::Not;
using testing::UnorderedElementsAreArray;

constexpr std::uint32_t TABLE_EVENT = 0x0401000b;
constexpr std::int64_t LEFT = 10, PARTNER = 12, RIGHT = 13;

std::string seated(std::int64_t user, int seat, int state) {
  return field(1, field(1, user) + field(2, seat) + field(3, 0) + field(4, state));
}

/// The table event of a kick.
std::string kick(std::int64_t kicker, std::int64_t kicked, int reason, int seat) {
  return field(1, field(1, 9) + field(2, kicker) + field(3, seat) + field(4, reason) + field(5, kicked));
}

/// The message id of the frame that starts at `at`.
MsgId idAt(const std::string& bytes, std::size_t at = 0) {
  std::uint32_t id = 0;
  for (int i = 3; i >= 0; --i) id = id << 8 | std::uint8_t(bytes[at + i]);
  return static_cast<MsgId>(id);
}

template <class Message>
std::string withCards(const CardIds& cards) {
  Message message;
  for (int card : cards) message.add_card_id(card);
  return message.SerializeAsString();
}

/// The player's 25 cards: no level card of hearts, a pair of club 2s.
const CardIds HAND = cardIds("SAAKKQJT98 HAKQJT DAKQ9 CAKQJ C22 x");
const CardIds BOTTOM = cardIds("S3 H3 D3 C3 S4 H4 D4 C4");
/// With one deck: 12 cards and a bottom of six.
const CardIds ONE_DECK_HAND = cardIds("SAKQJT9 HAKQ DAK C2");
const CardIds ONE_DECK_BOTTOM = cardIds("S3 H3 D3 C3 S4 H4");

/// The player sits in seat 1 of a classic table, between the three others.
class OnlineHandTest : public GameServerTest {
 protected:
  OnlineHandTest() {
    online().setHandFlowFactory(&OnlineGame::create);
    logIn();
    start(CLASSIC_ROOM);
  }

  void start(int room) {
    rooms().setCurrentRoomId(room);
    online().createOnlineGame();
    table().setMyTableUserId(ME);
    tell(TABLE_EVENT,
         field(1, field(1, 16) + field(2, 0) +
                      field(6, seated(LEFT, 0, 4) + seated(ME, 1, 4) + seated(PARTNER, 2, 4) + seated(RIGHT, 3, 4))));
    users().updateUserInfo({.id = LEFT, .nick = "左邻"});
    users().updateUserInfo({.id = RIGHT, .nick = "右舍"});
  }

  OnlineGame& flow() { return *dynamic_cast<OnlineGame*>(online().getOnlineGame()->getOnlineGame()); }

  void beginHand(int banker = -1) {
    NTFGameInit init;
    init.set_face_team_a(FACE_2);
    init.set_face_team_b(FACE_2);
    init.set_bank_seat_id(banker);
    tell(static_cast<std::uint32_t>(MsgId::NTFGameInit), init.SerializeAsString());
  }

  void token(TOKEN_TYPE type, std::int64_t user, int seconds) {
    NTFToken turn;
    turn.add_user_id(user);
    turn.set_token_type(static_cast<int>(type));
    turn.set_token_time(seconds);
    tell(static_cast<std::uint32_t>(MsgId::NTFToken), turn.SerializeAsString());
  }

  void dealAll() {
    tell(static_cast<std::uint32_t>(MsgId::NTFDealCards), withCards<NTFDealCards>(dealt));
    wait(6);
  }

  /// The cards of the next request of this kind; requests of other kinds are passed over.
  CardIds request(MsgId id) {
    for (;;) {
      const std::string next = nextFrame();
      if (idAt(next) != id) continue;
      REQCover cards;
      cards.ParseFromString(next.substr(12));
      return {cards.card_id().begin(), cards.card_id().end()};
    }
  }

  /// Whether the client has sent a request of this kind that nobody has read.
  bool sent(MsgId id) {
    until([] { return true; });
    const std::string& bytes = peer.received();
    for (std::size_t at = 0; at + 12 <= bytes.size();) {
      if (idAt(bytes, at) == id) return true;
      at += 12 + std::uint8_t(bytes[at + 4]) + 256 * std::uint8_t(bytes[at + 5]);
    }
    return false;
  }

  void bottomToMe(int seconds) {
    NTFBottom bottom;
    for (int card : bottomCards) bottom.add_card_id(card);
    bottom.set_token_time(seconds);
    bottom.set_user_id(ME);
    tell(static_cast<std::uint32_t>(MsgId::NTFBottom), bottom.SerializeAsString());
  }
  /// The server tells that the player, or another, has buried these cards.
  Trace tellBuried(const CardIds& cards, std::int64_t burier = ME) {
    NTFCover buried;
    buried.set_user_id(burier);
    for (int card : cards) buried.add_card_id(card);
    return tell(static_cast<std::uint32_t>(MsgId::NTFCover), buried.SerializeAsString());
  }

  /// The player is to bury, goes into trusteeship, and the turn's time runs out: the server buries.
  void expectTheBurialLeftToTheServerInTrusteeship() {
    beginHand(1);
    token(TOKEN_TYPE::Deal, 0, 10);
    dealAll();
    token(TOKEN_TYPE::Cover, ME, 5);
    bottomToMe(5);
    NTFTrusteeship trusteeship;
    trusteeship.set_user_id(ME);
    trusteeship.set_code(0);
    tell(static_cast<std::uint32_t>(MsgId::NTFTrusteeship), trusteeship.SerializeAsString());
    wait(6);
    EXPECT_FALSE(sent(MsgId::REQCover));
  }

  Seqs seqsOf(const CardIds& ids) const {
    return RuleSeq(hand().getMainSuit(), hand().getMainFace()).getMappedSeq(ids);
  }

  /// What the server deals to the player and gives to bury.
  CardIds dealt = HAND;
  CardIds bottomCards = BOTTOM;
};

TEST_F(OnlineHandTest, RevealsTheDealAndBuriesWhatThePlayerChose) {
  beginHand();
  token(TOKEN_TYPE::Deal, 0, 10);
  dealAll();
  EXPECT_THAT(hand().getDealCards(1).cardIds, UnorderedElementsAreArray(HAND));
  EXPECT_EQ(flow().dealIndex(), 25);

  token(TOKEN_TYPE::Cover, ME, 30);
  bottomToMe(30);
  // Seven cards are no burial: the button comes back, and nothing goes out.
  const Seqs chosen = seqsOf(BOTTOM);
  dispatchEvent(EVT_COVER, {0, Seqs(chosen.begin(), chosen.end() - 1)});
  EXPECT_FALSE(sent(MsgId::REQCover));
  dispatchEvent(EVT_COVER, {0, chosen});
  EXPECT_THAT(request(MsgId::REQCover), UnorderedElementsAreArray(BOTTOM));

  tellBuried(BOTTOM);
  EXPECT_EQ(hand().getHandDeck(1).count, 25);
  EXPECT_THAT(hand().getDealCards(1).cardIds, UnorderedElementsAreArray(HAND));
  // The burial time-out is over with the burial.
  wait(31);
  EXPECT_FALSE(sent(MsgId::REQCover));
}

// A turn that names nobody at the table is a spoilt message: the hand keeps its banker and waits for a seat's turn.
TEST_F(OnlineHandTest, ATurnOfNobodyAtTheTableLeavesTheHandAsItWas) {
  beginHand(2);
  token(TOKEN_TYPE::Deal, 0, 10);
  dealAll();
  for (const TOKEN_TYPE type : {TOKEN_TYPE::Cover, TOKEN_TYPE::Lead, TOKEN_TYPE::Follow}) {
    SCOPED_TRACE(int(type));
    token(type, 987654321, 30);
    EXPECT_EQ(hand().getBankerCurr(), 2);
    EXPECT_NE(hand().getProcess(), PROCESS::Cover);
  }
  token(TOKEN_TYPE::Cover, ME, 30);
  EXPECT_EQ(hand().getBankerCurr(), 1);
  EXPECT_EQ(hand().getProcess(), PROCESS::Cover);
}

// A table of one deck offline, played while this table's channel was kept, has left its number in the shared game
// model: the hand takes the table's own, and the burial swaps the bottom in.
TEST_F(OnlineHandTest, ABurialSwapsTheBottomInWhateverTableWasPlayedBefore) {
  hand().setPokerSet(card::kOneDeck);
  beginHand(1);
  token(TOKEN_TYPE::Deal, 0, 10);
  dealAll();
  EXPECT_EQ(hand().getPokerSet(), card::kTwoDecks);
  token(TOKEN_TYPE::Cover, ME, 30);
  bottomToMe(30);
  const CardIds buried = cardIds("SAAKKQJT9");
  tellBuried(buried);
  CardIds kept = cardIds("S8 HAKQJT DAKQ9 CAKQJ C22 x");
  kept.insert(kept.end(), BOTTOM.begin(), BOTTOM.end());
  EXPECT_THAT(hand().getDealCards(1).cardIds, UnorderedElementsAreArray(kept));
}

// A deal or a burial of the player that does not fit the table's decks is no hand to play on: the player is told
// and the table is left. Another seat's burial, of which the player is told no cards, is no such burial.
TEST_F(OnlineHandTest, ADealOrAPlayersBurialOfTheWrongSizeLeavesTheTable) {
  struct Case {
    const char* what;
    CardIds deal;
    CardIds buried;
    std::int64_t burier;
    bool leaves;
  };
  const Case cases[] = {
      {"a deal of one deck", ONE_DECK_HAND, {}, ME, true},
      {"a burial of six", HAND, cardIds("SAAKKQJ"), ME, true},
      {"a burial of eight", HAND, BOTTOM, ME, false},
      {"another's burial", HAND, {}, LEFT, false},
  };
  for (const Case& each : cases) {
    online().destoryOnlineGame();
    start(CLASSIC_ROOM);
    beginHand(each.burier == ME ? 1 : 0);
    token(TOKEN_TYPE::Deal, 0, 10);
    Trace trace = tell(static_cast<std::uint32_t>(MsgId::NTFDealCards), withCards<NTFDealCards>(each.deal));
    wait(6);
    if (each.deal == HAND) {
      bottomToMe(30);
      const Trace burial = tellBuried(each.buried, each.burier);
      trace.insert(trace.end(), burial.begin(), burial.end());
    }
    EXPECT_EQ(std::ranges::count(trace, "NTF_GAME_BUG"), each.leaves ? 1 : 0) << each.what;
    EXPECT_EQ(std::ranges::count(trace, "EVT_DESTORY_ONLINE_CHANNEL"), each.leaves ? 1 : 0) << each.what;
    if (!each.leaves) {
      EXPECT_EQ(hand().getHandDeck(1).count, 25) << each.what;
    }
  }
}

TEST_F(OnlineHandTest, ARefusedLeadKeepsItsTimeOutAndTheTimeOutAsksForTrusteeship) {
  beginHand(1);
  token(TOKEN_TYPE::Deal, 0, 10);
  dealAll();
  token(TOKEN_TYPE::Cover, ME, 30);
  bottomToMe(30);
  dispatchEvent(EVT_COVER, {0, seqsOf(BOTTOM)});
  request(MsgId::REQCover);
  tellBuried(BOTTOM);

  token(TOKEN_TYPE::Lead, ME, 5);
  // A spade and a heart together are no lead.
  dispatchEvent(EVT_PLAY, {0, seqsOf(cardIds("SA HA"))});
  EXPECT_FALSE(sent(MsgId::REQPlayCards));
  wait(6);
  EXPECT_TRUE(sent(MsgId::REQTrusteeship));
}

TEST_F(OnlineHandTest, InTrusteeshipTheBurialTimeOutLeavesTheBurialToTheServer) {
  expectTheBurialLeftToTheServerInTrusteeship();
}

TEST_F(OnlineHandTest, TheLastCardThatTheServerPlayedForThePlayerIsNotPlayedAgain) {
  beginHand(1);
  token(TOKEN_TYPE::Deal, 0, 10);
  dealAll();
  // The end of the hand: one card is left, which goes by itself a moment later unless the server plays it first.
  hand().initHandDeck(1, {.count = 1});
  token(TOKEN_TYPE::Lead, ME, 20);
  NTFPlayCards played;
  played.set_user_id(ME);
  played.add_valid_card_id(HAND.front());
  tell(static_cast<std::uint32_t>(MsgId::NTFPlayCards), played.SerializeAsString());
  wait(2);
  EXPECT_FALSE(sent(MsgId::REQPlayCards));
}

TEST_F(OnlineHandTest, ARejoinDuringTheBurialShowsTheHandOnceAndBuriesOnlyHeldCards) {
  beginHand(1);
  // The board of a hand whose deal is over: the player buries.
  NTFBoardInfo board;
  board.set_face_team_a(FACE_2);
  board.set_face_team_b(FACE_2);
  board.set_bank_seat_id(1);
  board.set_main_suit(SUIT_SPADE);
  board.set_main_status(MAIN_PAIR);
  board.set_main_user_id(ME);
  board.set_curr_token_type(static_cast<int>(TOKEN_TYPE::Cover));
  board.add_curr_token_user_id(ME);
  board.set_token_time(2);
  for (int card : HAND) board.add_remain_card_id(card);
  for (int card : BOTTOM) board.add_bottom_card_id(card);
  for (std::int64_t user : {LEFT, ME, PARTNER, RIGHT}) board.add_info_item()->set_user_id(user);
  tell(static_cast<std::uint32_t>(MsgId::NTFBoardInfo), board.SerializeAsString());

  EXPECT_EQ(hand().getDealCards(1).cardIds.size(), 25u);
  EXPECT_EQ(flow().dealIndex(), 25);
  EXPECT_EQ(flow().dealCount(), 25);
  // The burial of the time-out takes only what the player holds.
  wait(3);
  CardIds held = HAND;
  held.insert(held.end(), BOTTOM.begin(), BOTTOM.end());
  const CardIds buried = request(MsgId::REQCover);
  ASSERT_EQ(buried.size(), 8u);
  for (int card : buried) EXPECT_THAT(held, Contains(card));
  EXPECT_EQ(hand().getDealCards(1).cardIds.size(), 25u);
}

TEST_F(OnlineHandTest, ARejoinSendsThePendingChoiceAgain) {
  struct Case {
    ZZMYOPTION::Kind kind;
    MsgId request;
    RIVER_CHOICE river = RIVER_CHOICE::Decline;
  };
  const Case cases[] = {
      {ZZMYOPTION::Declare, MsgId::REQShowMain},
      {ZZMYOPTION::Bury, MsgId::REQCover},
      {ZZMYOPTION::Fry, MsgId::REQButtomUp},
      {ZZMYOPTION::FryPass, MsgId::REQButtomUp},
      {ZZMYOPTION::FryBury, MsgId::REQButtomUpCover},
      {ZZMYOPTION::Lead, MsgId::REQPlayCards},
      {ZZMYOPTION::LastLead, MsgId::REQPlayCards},
      {ZZMYOPTION::Follow, MsgId::REQFollowCards},
      {ZZMYOPTION::LastFollow, MsgId::REQFollowCards},
      {ZZMYOPTION::River, MsgId::REQMain5River, RIVER_CHOICE::Give},
      {ZZMYOPTION::NoRiver, MsgId::REQMain5River, RIVER_CHOICE::Decline},
      {ZZMYOPTION::GiveBack, MsgId::REQMain5River, RIVER_CHOICE::GiveBack},
  };
  for (const Case& each : cases) {
    hand().setMyOption(each.kind, 0, {});
    flow().reconnect(true, 0);
    const std::string again = nextFrame();
    EXPECT_EQ(idAt(again), each.request) << each.kind;
    if (each.request != MsgId::REQMain5River) continue;
    REQMain5River river;
    river.ParseFromString(again.substr(12));
    EXPECT_EQ(river.opt(), static_cast<int>(each.river)) << each.kind;
  }
  // Nothing is pending once the choice has been confirmed.
  hand().clearMyOption();
  flow().reconnect(true, 0);
  EXPECT_FALSE(sent(MsgId::REQShowMain));
}

TEST_F(OnlineHandTest, KicksKeepTheNamesAndEndTheTableSafely) {
  EXPECT_THAT(tell(TABLE_EVENT, kick(RIGHT, LEFT, 8, 0)), Contains("toast 右舍不想与左邻同桌游戏，左邻被请出桌子。"));
  EXPECT_EQ(table().getUserRealSeat(LEFT), NO_SEAT);

  // The last kick of a run of hands ends the table, and the result is still marked as the last.
  ZZGAMERESULT result;
  result.temporary = 1;
  hand().setGameResult(result);
  const Trace trace = tell(TABLE_EVENT, kick(RIGHT, ME, 14, 1));
  EXPECT_THAT(trace, Contains("EVT_DESTORY_ONLINE_CHANNEL"));
  EXPECT_THAT(trace, Contains("toast 有玩家逃跑，连打结束"));
  EXPECT_EQ(hand().getGameResult().temporary, 0);
}

TEST_F(OnlineHandTest, RefusedSeatsAndJoinsSayWhy) {
  struct Case {
    void (OnlineGame::*answer)(bool, int);
    int result;
    const char* shown;
  };
  const Case cases[] = {
      {&OnlineGame::sitDown, 4, "toast 游戏已经开始，不允许坐下！"},
      {&OnlineGame::sitDown, 7, "toast 哎呀！慢了一步，被人抢座了！"},
      {&OnlineGame::sitDown, 8, "toast 坐下失败请重试！"},
      {&OnlineGame::standUp, 3, "toast 游戏已经开始不允许站起！"},
      {&OnlineGame::standUp, 4, "toast 站起失败请重试！"},
      {&OnlineGame::exchangeSeat, 7, "toast 您当前没有坐下，不可以换座！"},
      {&OnlineGame::exchangeSeat, 8, "toast 哎呀！慢了一步，被人抢座了！"},
      {&OnlineGame::exchangeSeat, 3, "toast 换座失败请重试！"},
      {&OnlineGame::connect, 2, "NTF_GAME_LOW_VERSION"},
      {&OnlineGame::connect, 6, "NTF_MULTIPLE_LOGIN"},
      {&OnlineGame::connect, 200, "NTF_GAME_NO_MATCHINFO"},
      {&OnlineGame::connect, 12, "NTF_GAME_BUG"},
      {&OnlineGame::connectPrivy, 4, "NTF_GAME_JOIN_FAILED"},
      {&OnlineGame::connectPrivy, 12, "toast 来晚了，房间已经爆满了。"},
      {&OnlineGame::connectPrivy, 14, "NTF_GAME_MONEY_TOO_MUCH"},
      {&OnlineGame::connectPrivy, 5, "NTF_GAME_BUG"},
  };
  for (const Case& each : cases) {
    happened();
    (flow().*each.answer)(false, each.result);
    EXPECT_THAT(happened(), Contains(each.shown)) << each.result;
  }

  // Too little money is told again in the room list only after a join from it.
  flow().connect(false, 13);
  EXPECT_THAT(happened(), Contains("NTF_GAME_MONEY_NOT_ENOUGH"));
  EXPECT_TRUE(remote().getTipInEnterRoom());
  flow().connectPrivy(false, 13);
  EXPECT_THAT(happened(), Contains("NTF_GAME_MONEY_NOT_ENOUGH"));
  EXPECT_FALSE(remote().getTipInEnterRoom());
  // A join that the link itself dropped says nothing.
  flow().connect(false, -1);
  EXPECT_THAT(happened(), Not(Contains("NTF_GAME_BUG")));
}

TEST_F(OnlineHandTest, ARefusedReadySaysWhyAndLeavesTheTable) {
  struct Case {
    ROOMTYPE room;
    int reason;
    const char* shown;
  };
  const Case cases[] = {
      {ROOMTYPE::Online, 5, "NTF_GAME_MONEY_NOT_ENOUGH"},
      {ROOMTYPE::Online, 9, "NTF_SERVER_CLOSE"},
      {ROOMTYPE::Online, 10, "EVT_GET_FREECHARGE_INFO"},
      {ROOMTYPE::Online, 7, "NTF_GAME_BUG"},
      {ROOMTYPE::Privy, 6, "EVT_BACK_TO_ROOM 土豪，您的豆太多了，更高场次才符合您的身份！"},
      {ROOMTYPE::Privy, 8, "EVT_BACK_TO_ROOM 您的账号已被冻结，请联系客服。"},
      {ROOMTYPE::Privy, 10, "EVT_GET_FREECHARGE_INFO"},
      {ROOMTYPE::Privy, 7, "EVT_BACK_TO_ROOM 哎呀游戏出问题了，快向客服报告吧！"},
  };
  for (const Case& each : cases) {
    online().destoryOnlineGame();
    start(CLASSIC_ROOM);
    models().setRoomType(each.room);
    models().setTableMode(support::tableModeOf(each.room));
    remote().setTipInEnterRoom(false);
    happened();
    flow().ready(false, each.reason);
    const Trace trace = happened();
    EXPECT_THAT(trace, Contains(each.shown)) << each.reason;
    EXPECT_THAT(trace, Contains("EVT_DESTORY_ONLINE_CHANNEL")) << each.reason;
    EXPECT_EQ(remote().getTipInEnterRoom(), each.room == ROOMTYPE::Online && each.reason == 5) << each.reason;
  }
}

class FryingHandTest : public OnlineHandTest {
 protected:
  FryingHandTest() {
    online().destoryOnlineGame();
    start(FRYING_ROOM);
  }
};

TEST_F(FryingHandTest, AFryWithoutAPairKeepsTheTurnAndTheFryingBurialTakesTheHandAsItIs) {
  rooms().setListRoomInfo({{.roomid = FRYING_ROOM, .roomtype = 1, .playtype = 2, .bottomup_time = 5}});
  beginHand(1);
  token(TOKEN_TYPE::Deal, 0, 10);
  dealAll();
  // The player buries first as the banker, giving up eight cards of the deal.
  const CardIds given = cardIds("SAAKKQJT9");
  token(TOKEN_TYPE::Cover, ME, 30);
  bottomToMe(30);
  dispatchEvent(EVT_COVER, {0, seqsOf(given)});
  request(MsgId::REQCover);
  tellBuried(given);

  token(TOKEN_TYPE::BottomUp, ME, 5);
  // One heart 2 does not fry: nothing goes, and the turn still ends in a pass.
  dispatchEvent(EVT_BOTTOMUP, {.suit = SUIT_HEART, .seatId = 0});
  EXPECT_FALSE(sent(MsgId::REQButtomUp));
  wait(6);
  ASSERT_TRUE(sent(MsgId::REQButtomUp));
  EXPECT_THAT(request(MsgId::REQButtomUp), IsEmpty());

  // Fried again later, the player buries from what it holds now and the new bottom.
  const CardIds newBottom = cardIds("D5678 C5678");
  token(TOKEN_TYPE::BottomUpCover, ME, 2);
  NTFBottom bottom;
  for (int card : newBottom) bottom.add_card_id(card);
  bottom.set_token_time(2);
  bottom.set_user_id(ME);
  tell(static_cast<std::uint32_t>(MsgId::NTFBottom), bottom.SerializeAsString());
  // A card raised in the hand view that the player no longer holds is not buried again.
  hand().getDeckModel()->setSelectSeqs(seqsOf(cardIds("SA")));
  wait(3);
  ASSERT_TRUE(sent(MsgId::REQButtomUpCover));
  const CardIds reburied = request(MsgId::REQButtomUpCover);
  ASSERT_EQ(reburied.size(), 8u);
  for (int card : reburied) EXPECT_THAT(given, Not(Contains(card))) << card;
}

TEST_F(FryingHandTest, AFryingTurnSendsOneAnswerAndNoneOnceItHasMovedOnWithoutThePlayer) {
  rooms().setListRoomInfo({{.roomid = FRYING_ROOM, .roomtype = 1, .playtype = 2, .bottomup_time = 5}});
  beginHand(1);
  token(TOKEN_TYPE::Deal, 0, 10);
  dealAll();
  token(TOKEN_TYPE::BottomUp, ME, 5);
  // The server passes for the player in trusteeship, and gives the turn to the next.
  token(TOKEN_TYPE::BottomUp, PARTNER, 5);
  wait(6);
  EXPECT_FALSE(sent(MsgId::REQButtomUp));

  // Two quick taps on the pass button: one pass.
  token(TOKEN_TYPE::BottomUp, ME, 5);
  dispatchEvent(EVT_BOTTOMUP, {.suit = SUIT_NONE, .seatId = 0});
  dispatchEvent(EVT_BOTTOMUP, {.suit = SUIT_NONE, .seatId = 0});
  request(MsgId::REQButtomUp);
  wait(6);
  EXPECT_FALSE(sent(MsgId::REQButtomUp));
}

TEST_F(OnlineHandTest, ARiverTurnSendsOneChoiceAndNoneOnceTheServerHasChosenForThePlayer) {
  beginHand(1);
  token(TOKEN_TYPE::Deal, 0, 10);
  dealAll();
  const Seqs river = seqsOf(cardIds("SAAKK Q"));
  // Two quick taps on the river button.
  token(TOKEN_TYPE::River, ME, 5);
  dispatchEvent(EVT_FIVECARDS_EXCHANGE, {RIVER_CHOICE::Give, river});
  dispatchEvent(EVT_FIVECARDS_EXCHANGE, {RIVER_CHOICE::Give, river});
  request(MsgId::REQMain5River);
  wait(6);
  EXPECT_FALSE(sent(MsgId::REQMain5River));

  // The game was away while its time ran: the server, with the seat in trusteeship, declines for the player.
  token(TOKEN_TYPE::River, ME, 5);
  NTFMain5River declined;
  declined.set_type(static_cast<int>(RIVER_CHOICE::Decline));
  declined.set_userid(ME);
  tell(static_cast<std::uint32_t>(MsgId::NTFMain5River), declined.SerializeAsString());
  token(TOKEN_TYPE::River, PARTNER, 5);
  wait(6);
  EXPECT_FALSE(sent(MsgId::REQMain5River));
}

TEST_F(OnlineHandTest, ATurnThatRanOutWhileTheGameWasAwayIsLeftToTheServer) {
  beginHand(1);
  token(TOKEN_TYPE::Deal, 0, 10);
  dealAll();
  // In the background the clock goes on, and the game's timers stand still.
  const auto awayFor = [](double seconds) { engine::clock().advance(seconds); };
  token(TOKEN_TYPE::Cover, ME, 5);
  bottomToMe(5);
  awayFor(8);
  wait(6);
  EXPECT_FALSE(sent(MsgId::REQCover));

  token(TOKEN_TYPE::River, ME, 5);
  awayFor(8);
  wait(6);
  EXPECT_FALSE(sent(MsgId::REQMain5River));
  // In time, the game chooses for the player.
  token(TOKEN_TYPE::River, ME, 5);
  wait(6);
  EXPECT_TRUE(sent(MsgId::REQMain5River));
}

class OneDeckHandTest : public OnlineHandTest {
 protected:
  OneDeckHandTest() {
    online().destoryOnlineGame();
    start(ONE_DECK_ROOM);
    dealt = ONE_DECK_HAND;
    bottomCards = ONE_DECK_BOTTOM;
  }
};

TEST_F(OneDeckHandTest, ABurialMustBeSixCardsOfAtMostTwentyFivePoints) {
  beginHand(1);
  token(TOKEN_TYPE::Deal, 0, 10);
  dealAll();
  token(TOKEN_TYPE::Cover, ME, 30);
  bottomToMe(30);
  const std::pair<const char*, bool> cases[] = {
      {"SK ST S9 S3 H3 D3", true},   // 25 points
      {"SK ST HK S3 H3 D3", false},  // 30 points
      {"S9 S3 H3 D3 C3", false},     // five cards
      {"S9 S3 H3 D3 C3 S4 H4", false},
  };
  for (const auto& [cards, accepted] : cases) {
    const Trace trace = (dispatchEvent(EVT_COVER, {0, seqsOf(cardIds(cards))}), tell(frame(0x040101ff)));
    EXPECT_EQ(sent(MsgId::REQCover), accepted) << cards;
    EXPECT_EQ(std::ranges::count(trace, "NTF_SCORE_EXCEEDS_LIMIT") == 0, accepted) << cards;
    if (accepted) request(MsgId::REQCover);
  }
}

TEST_F(OneDeckHandTest, InTrusteeshipTheBurialTimeOutLeavesTheBurialToTheServer) {
  expectTheBurialLeftToTheServerInTrusteeship();
}

}  // namespace
