/*
 * Plays short practice hands against computer players from fixed cards, and checks which deals may
 * be played at all. The fixture puts a room, a deal and a scripted computer in place, creates the
 * game and readies the player; a test then steps the clock, sends the player's moves as events and
 * compares the log of what the game sent. Each take() empties that log, so an expected list holds
 * just what came since the last one, and the order of waits, moves and takes matters. The last
 * test needs no game and runs a table of deals through one check.
 */
#include <gmock/gmock.h>

#include "Core/EventWrapper.h"
#include "Features/Novice/Hand/GreenHandGame.h"
#include "Features/Novice/Hand/NoviceDeal.h"
#include "Models/AppModel.h"
#include "Models/GameModel.h"
#include "Models/Novice/GreenHandModel.h"
#include "Models/TableModel.h"
#include "Models/UserModel.h"
#include "Net/Web/Api/Readers.h"
#include "Records/Events/HandEvents.h"
#include "Records/Events/NoviceEvents.h"
#include "Support/CardNotation.h"
#include "Support/EventLog.h"
#include "Support/RunTest.h"

namespace {

using support::cardIds;
using support::cardText;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* kBottom = "D3456789T";
// Wider than 32 bits (the largest there is 4294967295), so an id cut short on its way to a seat or
// a result would no longer match.
constexpr std::uint64_t kMe = 5'000'000'001;

/// Declares and fries only what it is told to, leaves the bottom as it lies and leads its last card.
class MeekComputer : public ComputerPlayer {
 public:
  using ComputerPlayer::ComputerPlayer;

  // Seat to suit. deal() makes a new computer, so a test fills this in after deal() and before the
  // clock runs.
  std::map<int, CARD_SUIT> declares;

 private:
  CARD_SUIT declare(int seat, int) override {
    // extract() takes the entry out of the map, so a seat declares its suit once and answers
    // SUIT_NONE when asked again. A seat without an entry gives an empty node, which counts as
    // false.
    const auto order = declares.extract(seat);
    return order ? order.mapped() : SUIT_NONE;
  }
  CARD_SUIT fry(int) override { return SUIT_NONE; }
  std::vector<int> bury(int) override { return models().getGameModel()->getEight(); }
  // back() needs at least one group in the hand, so this must not be called for an empty one.
  Seqs lead(int seat) override { return {models().getGameModel()->getHandSeqs(seat).seqs.back()}; }
};

/// A room whose clocks are short, each of its own length.
PKROOM practiceRoom(PLAYTYPE type) {
  PKROOM room;
  room.playtype = static_cast<int>(type);
  room.base_point = 10;
  room.money_max = -1;
  room.deal_time = 1;
  // The offer to declare shows one second less than this: 3 here appears as "5 2s" in the log.
  // abandon_time is 2 as well, so it is the step number in front that tells the two apart.
  room.main_make_time = 3;
  room.abandon_time = 2;
  // Differs from the 11 for burying after a fry, so the seconds in an offer show which of the two
  // times was taken.
  room.cover_common_time = 12;
  room.bottomup_time = 7;
  room.cover_bottomup_time = 11;
  room.play_time = 9;
  room.follow_time = 8;
  room.result_time = 6;
  return room;
}

// Writes step, seconds, view seat and buttons as numbers: "13 9s at 0: 4 2" is a lead of 9 seconds
// at the player's own place with buttons 4 and 2. An offer without buttons ends at the colon.
std::string describe(const ZZOPTIONS& offer) {
  std::string buttons;
  for (OPTION_TYPE option : offer.options) buttons += fmt::format(" {}", static_cast<int>(option));
  return fmt::format("{} {}s at {}:{}", static_cast<int>(offer.process.process), offer.process.seconds,
                     static_cast<int>(offer.process.seatId), buttons);
}

class NoviceHandTest : public support::RunTest {
 protected:
  NoviceHandTest() {
    models().initialize();
    models().getUserModel()->setMyUserId(kMe);
  }

  static GameModel& model() { return *models().getGameModel(); }
  static PROCESS process() { return model().getProcess(); }

  /// Seats the players and has the player ready for the deal.
  void deal(PLAYTYPE type, const std::vector<const char*>& hands, const char* bottom = kBottom,
            std::optional<PKROOM> room = std::nullopt) {
    models().setPlayType(type);
    // The decks have to suit the play type, since a bottom has eight cards with two decks and six
    // with one.
    model().setPokerSet(type == PLAYTYPE::OneSet ? card::kOneDeck : card::kTwoDecks);
    models().getGreenHandModel()->setGreenHandConfig(
        {.has_rookie_room = true, .rooms = {room.value_or(practiceRoom(type))}, .total = 10, .games = 2});
    // Twos are the main rank in every hand of this fixture, which is why the hands meant to
    // declare hold one.
    GreenHandGameInfo info{.last_cards = cardIds(bottom), .main_card = FACE_2};
    for (const char* hand : hands) info.cardinfo.push_back(cardIds(hand));
    models().getGreenHandModel()->setGreenHandGameInfo(info);
    auto meek = std::make_unique<MeekComputer>(type == PLAYTYPE::BottomUp);
    // A borrowed pointer, taken before the move: from the next line on the game owns the computer,
    // and the pointer is good only while the game keeps it.
    computer = meek.get();
    game = create<GreenHandGame>(type, std::move(meek));
    // Sent last, since the game has to exist to hear it and starts from the deal and the room
    // stored above.
    dispatchEvent(EVT_READY);
  }

  static void send(Event<ZZHANDSEQS> request, const char* cards) {
    // The notation is read with the main suit and rank of this moment, so call this once the
    // declaring has settled them.
    dispatchEvent(request, {LOCAL_SEAT, support::cardSeqs(cards, model().getMainSuit(), model().getMainFace())});
  }
  static void declare(CARD_SUIT suit) { dispatchEvent(EVT_GRAB_MAIN, {.suit = suit, .seatId = LOCAL_SEAT}); }

  // Steps frame by frame until the hand reaches the step, and returns at once if it is already
  // there. A negative seat accepts anybody's turn. FAIL() leaves only this helper, so after a
  // timeout the test goes on and its later checks may fail as well.
  void waitFor(PROCESS step, int seat = -1) {
    for (int frame = 0; frame < 6000; ++frame) {
      if (process() == step && (seat < 0 || model().getSeatCur() == seat)) return;
      wait(0);
    }
    FAIL() << "never came to step " << static_cast<int>(step);
  }

  /// The player declares hearts and banks.
  void dealAndBury(const std::vector<const char*>& hands) {
    deal(PLAYTYPE::Classic, hands);
    wait(1.2f);
    // Works only if the heart 2 is among the player's cards, so the hands passed in have to give
    // it to the first seat.
    declare(SUIT_HEART);
    waitFor(PROCESS::Cover);
    // Buries the very eight cards just picked up, which leaves the hand as it was dealt.
    send(EVT_COVER, kBottom);
    waitFor(PROCESS::Lead);
  }

  RefPtr<GreenHandGame> game;
  // Owned by the game; null until deal() has run.
  MeekComputer* computer = nullptr;
  support::EventLog events;
};

TEST_F(NoviceHandTest, TheRoomPacesTheDealAndTheTurnsAndAnIdleTurnHandsThePlayerToTheComputer) {
  // Watched before deal(), so that an offer made while the game is being created would show up in
  // the first check.
  events.watchData(NTF_OPTIONS, &describe);
  deal(PLAYTYPE::Classic, {"H2 S345", "C3456", "C789T", "DJQKA"});
  EXPECT_THAT(events.take(), IsEmpty()) << "the start button is the controller's";
  wait(0.6f);
  EXPECT_EQ(process(), PROCESS::Main);
  wait(1);
  EXPECT_EQ(model().getDealCards(LOCAL_SEAT).cardIds.size(), 4u) << "four cards in a second";
  declare(SUIT_HEART);
  wait(0.3f);
  EXPECT_THAT(events.take(), ElementsAre("NTF_OPTIONS 5 2s at 0: 0"));
  // Passes the rest of the declaring time, after which the burial is offered with
  // cover_common_time, 12 s.
  wait(2);
  EXPECT_THAT(events.take(), ElementsAre("NTF_OPTIONS 7 12s at 0: 1"));
  send(EVT_COVER, kBottom);
  EXPECT_THAT(events.take(), ElementsAre("NTF_OPTIONS 13 9s at 0: 4 2"));
  EXPECT_FALSE(model().getTrusteeShip(LOCAL_SEAT));

  // These add to the watch on NTF_OPTIONS. EVT_CUE_OVERTIME is absent from the list expected
  // below, so the check fails if it is sent.
  events.watch(NTF_CLEAR_OPTION, NTF_TRUSTEESHIP_UPDATE, EVT_CUE_OVERTIME);
  // Just over the 9 s of play_time: the player's lead runs out, while the 8 s of the next seat's
  // follow have barely begun.
  wait(9.1f);
  EXPECT_THAT(events.take(), ElementsAre("NTF_CLEAR_OPTION", "NTF_TRUSTEESHIP_UPDATE", "NTF_OPTIONS 14 8s at 1:"));
  EXPECT_TRUE(model().getTrusteeShip(LOCAL_SEAT));
  EXPECT_EQ(model().getDealCards(LOCAL_SEAT).cardIds.size(), 4u) << "the computer led one card for the player";

  // The player's follows now go at once, until the player takes over again.
  waitFor(PROCESS::Lead);
  dispatchEvent(EVT_TRUSTEESHIP_CANCEL);
  EXPECT_FALSE(model().getTrusteeShip(LOCAL_SEAT));
}

TEST_F(NoviceHandTest, TrusteeshipPlaysAnOpenLeadOrFollowOnceAndOtherTurnsOnlyLoseTheirButtons) {
  deal(PLAYTYPE::Classic, {"H2 S3456", "C34567", "C89TJQ", "DJQKA D2"});
  wait(1);
  declare(SUIT_HEART);
  waitFor(PROCESS::Cover);
  // Only updates are logged here; the full offers go out as NTF_OPTIONS and stay out of the lists
  // below. An update carries -1 as its seconds.
  events.watchData(NTF_OPTIONS_UPDATE, &describe);
  dispatchEvent(EVT_TRUSTEESHIP);
  EXPECT_THAT(events.take(), ElementsAre("NTF_OPTIONS_UPDATE 7 -1s at 0:"));
  EXPECT_EQ(process(), PROCESS::Cover) << "the burial waits for its time";
  dispatchEvent(EVT_TRUSTEESHIP_CANCEL);
  EXPECT_THAT(events.take(), ElementsAre("NTF_OPTIONS_UPDATE 7 -1s at 0: 1"));

  send(EVT_COVER, kBottom);
  ASSERT_EQ(process(), PROCESS::Lead);
  dispatchEvent(EVT_TRUSTEESHIP);
  EXPECT_EQ(process(), PROCESS::Follow) << "led at once";
  EXPECT_THAT(events.take(), ElementsAre("NTF_OPTIONS_UPDATE 13 -1s at 0:"));
  // Counted after the computer's lead. No frame passes from here to the end of the test, so the
  // turn stays with the others and a change could only come from the events sent below.
  const std::size_t left = model().getHandSeqs(LOCAL_SEAT).seqs.size();

  // Off and on again while the others follow: nobody plays for the player twice.
  dispatchEvent(EVT_TRUSTEESHIP_CANCEL);
  dispatchEvent(EVT_TRUSTEESHIP);
  send(EVT_PLAY, "S3");
  // Both events that put cards down are tried, as either could slip through while another seat is
  // to follow.
  send(EVT_FOLLOW, "S3");
  EXPECT_EQ(model().getHandSeqs(LOCAL_SEAT).seqs.size(), left);
  EXPECT_THAT(events.take(), IsEmpty()) << "not the player's turn";
}

TEST_F(NoviceHandTest, AHandNobodyDeclaresAsksForANewDealAndAReadyInMidHandIsIgnored) {
  events.watch(NTF_GAME_START, EVT_GET_PLAYER_CARDS);
  events.watchData(NTF_OPTIONS, &describe);
  // No hand holds a 2 or a joker, and the computer has no suit to declare, so the deal ends
  // without a banker.
  deal(PLAYTYPE::Classic, {"S345", "C345", "C678", "C9TJ"});
  wait(0.7f);
  // The hand began within the 0.7 s before this. A second start would add another NTF_GAME_START
  // to the list below.
  dispatchEvent(EVT_READY);
  waitFor(PROCESS::Abandon);
  EXPECT_THAT(events.take(), ElementsAre("NTF_GAME_START", "NTF_OPTIONS 5 2s at 0: 0", "NTF_OPTIONS 6 2s at 0:"));
  // Just past the 2 s of abandon_time, when the game asks for new cards by itself.
  wait(2.1f);
  EXPECT_THAT(events.take(), ElementsAre("EVT_GET_PLAYER_CARDS"));

  // No deal came.
  game->offerStart();
  EXPECT_EQ(process(), PROCESS::None);
  EXPECT_EQ(models().getTableModel()->getUserState(kMe), USER_STATE::Seated);
  EXPECT_THAT(events.take(), ElementsAre("NTF_OPTIONS 0 10s at 0: 10"));
  // Five of the ten seconds offered pass with nothing sent: the game waits for a ready.
  wait(5);
  EXPECT_THAT(events.take(), IsEmpty());
  // This ready counts, unlike the one in mid-hand, because the step is None again.
  dispatchEvent(EVT_READY);
  wait(0.6f);
  EXPECT_THAT(events.take(), ElementsAre("NTF_GAME_START"));
}

TEST_F(NoviceHandTest, ARoomWhoseTimesAreAbsurdStillEndsItsLastCallWithinWhatATableWaits) {
  // As the web server's configuration would bring it: every time of the room far past 32 bits or below nothing.
  const auto reply = parseReply(R"({"playtype":1,"base_point":10,"money_max":-1,"deal_time":1,
      "main_make_time":2147483648,"abandon_time":-9223372036854775808,"cover_common_time":9223372036854775807,
      "play_time":4294967297,"follow_time":-1,"result_time":2147483647})");
  const PKROOM room = readRoom(*reply);
  // play_time is 2^32 + 1 in the reply and would be 1 if cut to 32 bits; main_make_time is 2^31,
  // one past the largest 32-bit int. Such values have to be clamped before they are narrowed.
  for (int seconds : {room.main_make_time, room.cover_common_time, room.play_time, room.result_time})
    EXPECT_EQ(seconds, wire::LONGEST_WAIT);
  // Negative times become 0. The step still comes but passes at once, and its offer below reads "6
  // 0s".
  EXPECT_EQ(room.abandon_time + room.follow_time, 0);

  events.watchData(NTF_OPTIONS, &describe);
  deal(PLAYTYPE::Classic, {"S345", "C345", "C678", "C9TJ"}, kBottom, room);
  // The 1.2 s cover the start and the deal, the rest the longest call a room can ask for.
  wait(1.2f + wire::LONGEST_WAIT);
  EXPECT_THAT(events.take(),
              ElementsAre(fmt::format("NTF_OPTIONS 5 {}s at 0: 0", wire::LONGEST_WAIT - 1), "NTF_OPTIONS 6 0s at 0:"))
      << "the last call ends, and nobody having declared, the hand is dealt again";
  wait(1);
  EXPECT_NE(process(), PROCESS::Main);
}

TEST_F(NoviceHandTest, AfterTheResultThreeNewComputerPlayersSitDownAndTheRewardIsAskedFor) {
  TableModel* table = models().getTableModel();
  events.watchData(EVT_GET_GREEN_HAND_REWARD,
                   [](const GreenHandRewardRequest& reward) { return fmt::format("{} {}", reward.type, reward.num); });
  dealAndBury({"H2 S3", "C34", "C89", "DJQ"});
  // Taken before the result, since that is when the three seats change hands. Index 0 is seat 1.
  const std::array before{table->getUserInRealSeat(1), table->getUserInRealSeat(2), table->getUserInRealSeat(3)};
  EXPECT_EQ(table->getUserInRealSeat(0), kMe);
  // Lets the computer play the player's cards, so the hand runs to its result without further
  // moves.
  dispatchEvent(EVT_TRUSTEESHIP);
  events.watch(NTF_SEAT_STATUS);
  waitFor(PROCESS::Result);
  // The course was set up with games = 2, and the request carries 3. NTF_SEAT_STATUS is watched as
  // well, so one sent for the newcomers would break this list.
  EXPECT_THAT(events.take(), ElementsAre("EVT_GET_GREEN_HAND_REWARD 1 3")) << "no ready marks over the last trick";
  EXPECT_FALSE(model().getTrusteeShip(LOCAL_SEAT));

  for (int seat = 1; seat < SEAT_COUNT; ++seat) {
    const std::uint64_t earlier = before[seat - 1];
    EXPECT_NE(table->getUserInRealSeat(seat), earlier);
    EXPECT_FALSE(table->inTable(earlier));
    // The seats no longer tell who played, so the result has to keep the ids and names from before
    // the change. at() throws if a seat is missing from it.
    EXPECT_EQ(model().getGameResult().items.at(seat).userId, earlier) << "the result names who played";
    EXPECT_EQ(model().getGameResult().items.at(seat).userName, fmt::format("玩家{}", earlier));
  }
  // The player and three newcomers. If those who left were still listed, there would be seven.
  EXPECT_EQ(table->getUsers().size(), 4u);
}

TEST_F(NoviceHandTest, FryingLocksThePlayersCardsOnlyWhileThePlayerChooses) {
  deal(PLAYTYPE::BottomUp, {"S22 C3", "D2 C45", "H3 C67", "C89T"});
  // Seat 1 holds the diamond 2, so it can declare, and it is the first to bury.
  computer->declares[1] = SUIT_DIAMOND;
  events.watchData(NTF_DECK_TOUCH_ENABLE);
  events.watchData(NTF_OPTIONS, &describe);
  waitFor(PROCESS::BottomUp, -1);
  // The frying begins with seat 2, so the step alone does not tell when the player's turn has
  // come. The loop is bounded; if the turn never came, the list below would not match.
  for (int frame = 0; frame < 3000 && model().getCurBottomUpId() != LOCAL_SEAT; ++frame) wait(0);
  EXPECT_THAT(events.take(),
              ElementsAre("NTF_OPTIONS 7 12s at 1: 1", "NTF_OPTIONS 8 7s at 2: 0 18", "NTF_OPTIONS 8 7s at 3: 0 18",
                          "NTF_OPTIONS 8 7s at 0: 0 18", "NTF_DECK_TOUCH_ENABLE false"));

  dispatchEvent(EVT_BOTTOMUP, {.suit = SUIT_HEART, .seatId = 0});
  EXPECT_THAT(events.take(), IsEmpty()) << "hearts the player cannot fry";
  // The player holds both spade 2s, a pair against seat 1's single diamond 2. The fry unlocks the
  // cards because the player now has to bury, within the 11 s of cover_bottomup_time.
  dispatchEvent(EVT_BOTTOMUP, {.suit = SUIT_SPADE, .seatId = 0});
  EXPECT_THAT(events.take(), ElementsAre("NTF_DECK_TOUCH_ENABLE true", "NTF_OPTIONS 9 11s at 0: 1"));
  // One club and seven diamonds make eight again: the club 3 goes down and the diamond ten stays
  // in the hand in its place.
  send(EVT_BOTTOM_COVER, "C3 D3456789");
  waitFor(PROCESS::Lead);
  // After a fry the other three are asked once more, from seat 1 on. With no further fry, the hand
  // goes on to the lead.
  EXPECT_THAT(events.take(), ElementsAre("NTF_OPTIONS 8 7s at 1: 0 18", "NTF_OPTIONS 8 7s at 2: 0 18",
                                         "NTF_OPTIONS 8 7s at 3: 0 18", "NTF_OPTIONS 13 9s at 1:"));
  // The fry changes the main suit and the number of cards behind it, here two spades, but seat 1,
  // which declared first, still leads.
  EXPECT_EQ(std::tuple(model().getSeatFst(), model().getMainSuit(), model().getMultipleMain()),
            std::tuple(1, SUIT_SPADE, 2));
}

TEST_F(NoviceHandTest, TheFryingRoomsLastCallHasNoButtonsAndLastsFiveSeconds) {
  deal(PLAYTYPE::BottomUp, {"S22 C3", "D2 C45", "H3 C67", "C89T"});
  computer->declares[1] = SUIT_DIAMOND;
  // Declared before the listener that writes to it, so that it outlives the listener.
  bool dealt = false;
  EventWrapper ears;
  ears.addEventListener(NTF_DEAL_END, [&] { dealt = true; });
  for (int frame = 0; frame < 3000 && !dealt; ++frame) wait(0);
  ASSERT_TRUE(dealt);
  // Watched only from here, so offers made during the deal do not count.
  events.watchData(NTF_OPTIONS, &describe);
  // This wait and the 0.4 s below bracket the five seconds, counted from the frame in which
  // NTF_DEAL_END came.
  wait(4.8f);
  EXPECT_THAT(events.take(), IsEmpty()) << "no declaring buttons after the deal";
  EXPECT_EQ(process(), PROCESS::Main) << "not the room's declare time of 2 s";
  wait(0.4f);
  EXPECT_EQ(process(), PROCESS::Cover);
}

TEST_F(NoviceHandTest, OneDeckBuriesAtMost25PointsAndTheBottomLiesOpenBeforeAndAfter) {
  events.watch(NTF_SHOW_SIX_BOTTOM_CARD, NTF_SCORE_EXCEEDS_LIMIT, NTF_SHOW_SIX_COVER_CARD, NTF_HIDE_SIX_BOTTOM_CARD);
  deal(PLAYTYPE::OneSet, {"H2 STKT", "C45", "C67", "C89"}, "D35T HA C3 S4");
  wait(1);
  declare(SUIT_HEART);
  wait(3);
  EXPECT_THAT(events.take(), ElementsAre("NTF_SHOW_SIX_BOTTOM_CARD"));
  wait(4.5f);
  EXPECT_EQ(process(), PROCESS::Main) << "five seconds to look at the bottom";
  waitFor(PROCESS::Cover);
  send(EVT_COVER, "STKT D3 C3");
  // A refused burial leaves the step as it is, so the player can choose again.
  EXPECT_EQ(process(), PROCESS::Cover);
  // Ten, king and five make 10 + 10 + 5 = 25 points, exactly the limit, which still passes.
  send(EVT_COVER, "STK4 D35 C3");
  EXPECT_THAT(events.take(),
              ElementsAre("NTF_HIDE_SIX_BOTTOM_CARD", "NTF_SCORE_EXCEEDS_LIMIT", "NTF_SHOW_SIX_COVER_CARD"));
  // The buried cards are shown first; the lead has to open within these 5.1 s.
  wait(5.1f);
  EXPECT_EQ(process(), PROCESS::Lead);
}

TEST(NoviceDeal, OnlyFourEqualHandsOfRealCardsWithTheirBottomArePlayed) {
  const auto dealOf = [](std::vector<const char*> hands, const char* bottom = kBottom, int face = FACE_2) {
    GreenHandGameInfo info{.last_cards = cardIds(bottom), .main_card = face};
    for (const char* hand : hands) info.cardinfo.push_back(cardIds(hand));
    return info;
  };
  const GreenHandGameInfo fine = dealOf({"S34", "S56", "S78", "S9T"});
  // Copies of the playable deal, each with one id spoiled: a joker made from a spade, which no
  // deck holds, and a negative number.
  GreenHandGameInfo noCard = fine, negative = fine;
  noCard.cardinfo[2][1] = card::makeId(SUIT_SPADE, FACE_SMALL_JOKER);
  negative.last_cards[0] = -3;
  constexpr const char* kSix = "D345678";
  // Two decks need a bottom of eight and one deck a bottom of six. A card may occur as often as
  // there are decks, jokers included: the spade 3 twice passes with two decks and fails with one,
  // and three times fails even with two. The main rank may be as high as FACE_A, but neither
  // FACE_NONE nor anything above the ace.
  const struct {
    GreenHandGameInfo deal;
    int decks;
    bool playable;
  } cases[] = {
      {fine, card::kTwoDecks, true},
      {dealOf({"S34", "S56", "S78", "S9T"}, kSix), card::kTwoDecks, false},
      {dealOf({"S34", "S56", "S78", "S9T"}, kSix), card::kOneDeck, true},
      {fine, card::kOneDeck, false},
      {dealOf({"S34", "S56", "S78", "S9T"}, kBottom, FACE_A), card::kTwoDecks, true},
      {dealOf({"S34", "S56", "S78", "S9T"}, kBottom, FACE_A + 1), card::kTwoDecks, false},
      {dealOf({"S34", "S56", "S78", "S9T"}, kBottom, FACE_NONE), card::kTwoDecks, false},
      {dealOf({"S34", "S56", "S78"}), card::kTwoDecks, false},
      {dealOf({"S34", "S56", "S78", "S9T", "SJQ"}), card::kTwoDecks, false},
      {dealOf({}), card::kTwoDecks, false},
      {dealOf({"", "", "", ""}), card::kTwoDecks, false},
      {dealOf({"S34", "S56", "S78", "S9"}), card::kTwoDecks, false},
      {dealOf({"S3", "S56", "S78", "S9T"}), card::kTwoDecks, false},
      {noCard, card::kTwoDecks, false},
      {negative, card::kTwoDecks, false},
      {dealOf({"S3", "S5", "S7", "S3"}), card::kTwoDecks, true},
      {dealOf({"S3", "S5", "S3", "S3"}), card::kTwoDecks, false},
      {dealOf({"S3", "S5", "S7", "S3"}, kSix), card::kOneDeck, false},
      {dealOf({"S3x", "S5x", "S7X", "S9X"}), card::kTwoDecks, true},
      {dealOf({"S3x", "S5x", "S7X", "S9X"}, kSix), card::kOneDeck, false},
      {dealOf({"S3x", "S5T", "S7X", "S9J"}, kSix), card::kOneDeck, true},
  };
  for (const auto& [deal, decks, playable] : cases) {
    // The rows have no names, so a mismatch prints its cards and decks to find it by.
    EXPECT_EQ(novice::isPlayable(deal, decks), playable)
        << testing::PrintToString(deal.cardinfo) << " " << testing::PrintToString(deal.last_cards) << " " << decks;
  }
}

}  // namespace
