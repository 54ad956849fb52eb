/*
 * Drives the replay player with hand-made recordings and checks what the table is told to show.
 * The helpers at the top each serialise one protocol message into a frame, and `classicHand`
 * strings such frames into a whole hand. `load` hands them to the video model, starts playback and
 * pauses it, after which the tests step, sweep or play through `EVT_PROCESS_` events. Listeners on
 * `rows` copy the resulting notifications into the `shown` fields, and `shown()` freezes these
 * into a snapshot. A snapshot taken by stepping forward is the yardstick for other ways of
 * reaching the same step.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "Core/EventWrapper.h"
#include "Models/AppModel.h"
#include "Models/GameModel.h"
#include "Models/Replay/GameVideoModel.h"
#include "Net/Socket/Protocol/pelmarProtocol.pb.h"
#include "Records/Events/HandEvents.h"
#include "Records/Events/ReplayEvents.h"
#include "Records/Replay.h"
#include "Support/CardNotation.h"
#include "Support/EventLog.h"
#include "Support/Harness/GameTest.h"

namespace {

using support::cardIds;
using testing::ElementsAre;

/// The point of view sits in real seat 1.
constexpr std::uint64_t USERS[4] = {100, 5'000'000'001, 102, 103};
// This id does not fit in 32 bits: cut down to them, 5000000001 would become 705032705. A
// narrowing anywhere on the way therefore shows up as a wrong user.
constexpr std::uint64_t VIEWER = USERS[1];

// The message is kept as its serialised bytes, so playback has to parse it as it would a recorded
// one. Nothing ties `id` to the message's type, so the caller has to pass a matching pair.
template <class Message>
ZZPLAYFRAME frame(MsgId id, const Message& message) {
  return {.msgtype = id, .msgcontent = message.SerializeAsString()};
}

// The repeated card fields have different names from message to message, so the caller passes the
// adder itself. Ids are appended, which lets one message have two lists filled by two calls.
template <class Message>
void addCards(Message& message, std::string_view cards, void (Message::*add)(int)) {
  for (int id : cardIds(cards)) (message.*add)(id);
}

ZZPLAYFRAME deal(int seat, std::string_view cards) {
  NTFDealCards message;
  message.set_user_id(USERS[seat]);
  addCards(message, cards, &NTFDealCards::add_card_id);
  return frame(MsgId::NTFDealCards, message);
}

// `user_id` is a repeated field in this message, hence the adder where the other helpers set a
// single value.
ZZPLAYFRAME token(int type, int seat) {
  NTFToken message;
  message.add_user_id(USERS[seat]);
  message.set_token_type(type);
  return frame(MsgId::NTFToken, message);
}

ZZPLAYFRAME declare(int seat, std::string_view cards, int status, int multiple) {
  NTFShowMain message;
  message.set_user_id(USERS[seat]);
  addCards(message, cards, &NTFShowMain::add_card_id);
  message.set_main_status(status);
  message.set_mul_main(multiple);
  return frame(MsgId::NTFShowMain, message);
}

// Serves the messages that name their fields `user_id` and `card_id`. The type cannot be deduced
// from the arguments, so callers spell it out along with its id.
template <class Message>
ZZPLAYFRAME cardsOf(MsgId id, int seat, std::string_view cards) {
  Message message;
  message.set_user_id(USERS[seat]);
  addCards(message, cards, &Message::add_card_id);
  return frame(id, message);
}

// Accepted and refused cards travel in separate lists. A failed throw of the spade ace and king,
// of which the ace stands, is `lead(0, "SA", "SK")`; an ordinary lead leaves the second list
// empty.
ZZPLAYFRAME lead(int seat, std::string_view cards, std::string_view refused = "") {
  NTFPlayCards message;
  message.set_user_id(USERS[seat]);
  addCards(message, cards, &NTFPlayCards::add_valid_card_id);
  addCards(message, refused, &NTFPlayCards::add_invalid_card_id);
  return frame(MsgId::NTFPlayCards, message);
}

ZZPLAYFRAME follow(int seat, std::string_view cards, int playType) {
  NTFFollowCards message;
  message.set_user_id(USERS[seat]);
  addCards(message, cards, &NTFFollowCards::add_card_id);
  message.set_play_type(playType);
  return frame(MsgId::NTFFollowCards, message);
}

// The running total is not worked out here: the caller keeps it in step, as in `score(5, 5)`
// followed by `score(5, 10)`.
ZZPLAYFRAME score(int change, int total) {
  NTFScoreChange message;
  message.set_score_type(0);
  message.set_score_change(change);
  message.set_score_total(total);
  return frame(MsgId::NTFScoreChange, message);
}

ZZPLAYFRAME chat(int seat, int phrase) {
  NTFChat message;
  message.set_send_user_id(static_cast<std::int64_t>(USERS[seat]));
  message.set_chat_msg_id(phrase);
  return frame(MsgId::NTFChat, message);
}

// Both teams start at level 2 and no real seat is named as banker. `series` goes into the continue
// number, which decides whether the levels are turned up at the start.
ZZPLAYFRAME begin(int series = 0) {
  NTFGameInit message;
  message.set_continue_num(series);
  message.set_face_team_a(FACE_2);
  message.set_face_team_b(FACE_2);
  message.set_bank_seat_id(-1);
  return frame(MsgId::NTFGameInit, message);
}

ZZPLAYFRAME digOut(std::string_view cards, int multiple) {
  NTFDigOut message;
  addCards(message, cards, &NTFDigOut::add_card_id);
  message.set_multiple(multiple);
  return frame(MsgId::NTFDigOut, message);
}

// Even seats win 300 and odd seats lose 300, so the viewer in seat 1 loses. No points are set, so
// the 40 that the result test expects has to come from the other frames.
ZZPLAYFRAME result() {
  NTFResult message;
  message.set_win_team(0);
  message.set_banker_seat_id(0);
  for (int seat = 0; seat < 4; ++seat) {
    ResultItem* item = message.add_result_list();
    item->set_user_id(static_cast<std::int64_t>(USERS[seat]));
    item->set_money_play_chg(seat % 2 == 0 ? 300 : -300);
  }
  return frame(MsgId::NTFResult, message);
}

/// A short hand of two decks: seat 1 declares hearts, seat 3 overturns it with spades, buries, leads and loses the
/// trick to seat 0; the defenders take 10 points and dig out the bottom, twice its 15.
std::vector<ZZPLAYFRAME> classicHand() {
  // Some tests count on the positions in these 21 frames: seat 1 declares in the seventh and seat
  // 3 overturns it in the eighth. The points add up to 5 + 5 + 2 × (5 + 10) = 40, the last part
  // being the five and the ten in the bottom. Inserting a frame early on shifts the steps that
  // those tests press to.
  return {begin(),
          deal(0, "SA D3 C4"),
          deal(1, "H2 H3 D4"),
          deal(2, "C5 CT D6"),
          deal(3, "S22 DA D7"),
          token(1, 1),
          declare(1, "H2", 0, 1),
          declare(3, "S22", 3, 2),
          token(2, 3),
          cardsOf<NTFBottom>(MsgId::NTFBottom, 3, "H5 DT"),
          cardsOf<NTFCover>(MsgId::NTFCover, 3, "H5 DT"),
          token(5, 3),
          lead(3, "DA"),
          follow(0, "D3", 1),
          score(5, 5),
          chat(1, 2),
          follow(1, "D4", 1),
          follow(2, "D6", 1),
          score(5, 10),
          digOut("H5 DT", 2),
          result()};
}

// Stands in for the table by remembering the latest notification of each kind. The remembered
// values live through a second `load` within a test, so a test that compares two recordings has to
// reset them in between.
class Playback : public support::GameTest {
 protected:
  void SetUp() override {
    launchToHome();
    rows.addEventListener(NTF_DECK_TEST, [this](const ZZHANDSEQS& row) { showRow(row); });
    rows.addEventListener(NTF_DEAL_REFRESH, [this](const ZZHANDSEQS& row) { showRow(row); });
    // The notification carries only a flag, so the cards are read from the game model at the
    // moment it arrives. Hiding the bottom empties the list.
    rows.addEventListener(NTF_SHOW_BOTTOM_CARDS, [this](bool shown) {
      shownBottom = shown ? idsOf(models().getGameModel()->getEight()) : CardIds();
    });
    // Points arrive in two forms: here as three parts to be added up, and in `NTF_VIDEO_SCORE` as
    // a finished total. Both write the same field, so the later one counts.
    rows.addEventListener(NTF_SCORE_CHANGE, [this](const ZZSCORECHANGE& change) {
      shownScore = change.grabbedAfter + change.throwAfter + change.bottomAfter;
    });
    rows.addEventListener(NTF_VIDEO_SCORE, [this](int points) { shownScore = points; });
    rows.addEventListener(NTF_MULTIPLE_MAIN, [this](int multiple) { shownMultiple = multiple; });
    rows.addEventListener(UPDATE_VIDEO_TIMES, [this](const VideoSteps& steps) { shownStep = steps.curnum; });
  }

  // The old data is dropped first, and the viewer is set before the package goes in. One step lets
  // the start take effect, and the pause then stops the clock from playing frames, so that a
  // test's own presses do the moving. `frames` is taken by value and moved on, which leaves the
  // caller's copy intact.
  void load(std::vector<ZZPLAYFRAME> frames, std::uint64_t viewer = VIEWER) {
    ZZPLAYBACKPACKAGE package{.playbackid = "7_8_9"};
    for (int seat = 0; seat < 4; ++seat) package.users.push_back({.seatid = seat, .userid = USERS[seat]});
    package.frames = std::move(frames);
    video().resetData();
    video().setLocalUserId(viewer);
    // The counter gives each recording loaded in a test its own path, `replays/1.dat`, then
    // `replays/2.dat`.
    video().setPlayBackPgeInfo(std::move(package), "replays/" + std::to_string(++loaded) + ".dat");
    dispatchEvent(EVT_PROCESS_START);
    step();
    dispatchEvent(EVT_PROCESS_PAUSE);
  }

  /// An empty row shows nothing, as no row does.
  void showRow(const ZZHANDSEQS& row) {
    // An empty entry left in the map would make it unequal to one in which the seat never had a
    // row, and stepping back to the start would then fail the comparison.
    if (row.seqs.empty()) return void(shownRows.erase(row.seatId));
    shownRows[row.seatId] = idsOf(row.seqs);
  }
  // Sorting takes the order out of the comparison: two rows are equal when they hold the same card
  // ids equally often.
  static CardIds idsOf(const Seqs& seqs) {
    CardIds ids;
    for (int seq : seqs) ids.push_back(card::id(seq));
    std::ranges::sort(ids);
    return ids;
  }

  /// What the table shows at this step, and the hand as the model keeps it.
  struct Shown {
    std::map<int, CardIds> rows;
    CARD_SUIT trump;
    int multiple;
    CardIds bottom;
    int score;
    int step;
    // A field added to the struct joins this comparison by itself, but has to be added to
    // `PrintTo` by hand.
    bool operator==(const Shown&) const = default;
    // GoogleTest finds this by argument lookup and uses it in failure messages, so that a mismatch
    // reads as cards and points.
    friend void PrintTo(const Shown& shown, std::ostream* out) {
      for (const auto& [seat, cards] : shown.rows) *out << seat << ":" << support::cardText(cards) << " ";
      *out << "trump " << shown.trump << " x" << shown.multiple << " bottom " << support::cardText(shown.bottom)
           << " points " << shown.score << " step " << shown.step;
    }
  };
  // The trump is read from the model and the rest from what the listeners caught, so a snapshot
  // covers both sides. It is a copy, and later steps leave it alone.
  Shown shown() const {
    const GameModel& game = *models().getGameModel();
    return {shownRows, game.getMainSuit(), shownMultiple, shownBottom, shownScore, shownStep};
  }

  static GameVideoModel& video() { return *models().getGameVideoModel(); }
  int frames() const { return static_cast<int>(video().getPlayFrame().size()); }

  EventWrapper rows;
  std::map<int, CardIds> shownRows;
  CardIds shownBottom;
  int shownScore = 0, shownMultiple = 1, shownStep = 0, loaded = 0;
};

TEST_F(Playback, EveryStepShowsTheSameWhetherPlayedStepped_sweptOrSteppedBackTo) {
  load(classicHand());
  // The first entry is the table before any frame, so `forward[i]` is the state after `i` frames
  // and the list is one longer than the recording.
  std::vector<Shown> forward{shown()};
  for (int i = 0; i < frames(); ++i) {
    dispatchEvent(EVT_PROCESS_ADVANCE);
    forward.push_back(shown());
  }
  // Without a known score at the end, a replay that showed nothing would match itself at each step
  // below.
  ASSERT_EQ(forward.back().score, 40) << "10 points and the bottom's 15 twice";
  EXPECT_EQ(forward.back().step, frames());

  // The loop starts one below the end, because the state after the last frame is where the table
  // already is, and it runs down to the untouched table at 0.
  for (int i = frames(); i-- > 0;) {
    dispatchEvent(EVT_PROCESS_ROLLBACK);
    EXPECT_EQ(shown(), forward[i]) << "stepped back to step " << i;
  }
  // A swipe of half the replay goes as far as half the frames do.
  dispatchEvent(EVT_PROCESS_SLIDE_ADVANCE, 0.5f);
  // Fractions of a frame are dropped: half of 21 frames is step 10, and the quarter taken back
  // below is 5 frames, which leaves step 5.
  EXPECT_EQ(shown(), forward[frames() / 2]);
  dispatchEvent(EVT_PROCESS_SLIDE_ROLLBACK, 0.25f);
  EXPECT_EQ(shown(), forward[frames() / 2 - frames() / 4]);

  // Playing on from there arrives where stepping did, frame by frame.
  dispatchEvent(EVT_PROCESS_PLAY);
  // Frames come about a second apart and the bottom stays longer, so a second for each frame of
  // the whole hand and five more are ample for the 16 that remain.
  wait(frames() + 5.0f);
  EXPECT_EQ(shown(), forward.back());
}

TEST_F(Playback, BackForwardBackOverADeclarationFindsTheOneBefore) {
  load(classicHand());
  // Eight presses end on seat 3's spades, which have overturned seat 1's hearts.
  for (int i = 0; i < 8; ++i) dispatchEvent(EVT_PROCESS_ADVANCE);
  ASSERT_EQ(models().getGameModel()->getMainSuit(), SUIT_SPADE);
  for (const char* press : {"back", "forward", "back"}) {
    // The view makes this a comparison of text; two `const char*` would be compared by address.
    // The presses go from step 8 to 7, 8 and 7 again, so a declaration that was recorded twice, or
    // not taken back, would leave the wrong suit.
    dispatchEvent(std::string_view(press) == "back" ? EVT_PROCESS_ROLLBACK : EVT_PROCESS_ADVANCE);
  }
  EXPECT_EQ(models().getGameModel()->getMainSuit(), SUIT_HEART);
  EXPECT_EQ(shownMultiple, 1);
  dispatchEvent(EVT_PROCESS_ROLLBACK);
  EXPECT_EQ(models().getGameModel()->getMainSuit(), SUIT_NONE) << "no declaration before the first";
}

TEST_F(Playback, SeatsAreTurnedFromTheViewerAndTheChatKeepsTheWholeId) {
  support::EventLog log;
  // The watches come before `load`, so that seats announced while the recording is being set up
  // are caught too.
  log.watchData(NTF_SEAT_STATUS, [](const ZZSEAT& seat) { return fmt::format("{} {}", seat.seatId, seat.userId); });
  log.watchData(NTF_VIDEO_PRESET_CHAT);
  log.watchData(NTF_PLAY, [](const ZZPLAYSEQS& play) { return play.seatId; });
  load(classicHand());
  dispatchEvent(EVT_PROCESS_SLIDE_ADVANCE, 1.0f);
  // A real seat is shown at (seat - 1 + 4) % 4: seat 0 becomes 3, the viewer becomes 0, and the
  // lead from seat 3 comes as 2.
  EXPECT_THAT(log.take(), ElementsAre("NTF_SEAT_STATUS 3 100", "NTF_SEAT_STATUS 0 5000000001", "NTF_SEAT_STATUS 1 102",
                                      "NTF_SEAT_STATUS 2 103", "NTF_PLAY 2",
                                      R"(NTF_VIDEO_PRESET_CHAT {"msgid":2,"userid":5000000001})"));
}

TEST_F(Playback, ScoresAndChatsComeWithTheNextFrameAndTheBottomStaysLonger) {
  load({begin(), score(5, 5), chat(0, 1), lead(0, "SA"), cardsOf<NTFBottom>(MsgId::NTFBottom, 0, "H5 DT"), token(5, 0),
        token(6, 1)});
  std::vector<int> steps;
  rows.addEventListener(UPDATE_VIDEO_TIMES, [&steps](const VideoSteps& at) { steps.push_back(at.curnum); });
  dispatchEvent(EVT_PROCESS_PLAY);
  // Waits, then hands over the steps reported in that time and empties the list, so each
  // expectation below covers its own stretch only.
  const auto after = [&](float seconds) {
    wait(seconds);
    return std::exchange(steps, {});
  };
  // The extra twentieth of a second keeps this check and the following ones just past the whole
  // seconds at which frames fall due, and not on the edge.
  EXPECT_THAT(after(1.05f), ElementsAre(1));
  EXPECT_THAT(after(1), ElementsAre(2, 3, 4)) << "the score and the chat come with the lead";
  EXPECT_THAT(after(1), ElementsAre(5)) << "the bottom";
  // The bottom came at the third second, so nothing is due at about 6.05 seconds, and the next
  // frame has come by about 7.05.
  EXPECT_THAT(after(3), ElementsAre());
  EXPECT_THAT(after(1), ElementsAre(6)) << "four seconds after the bottom";
  // A pause in the bottom's wait, and play, go on in the ordinary rhythm from the press.
  dispatchEvent(EVT_PROCESS_PAUSE);
  EXPECT_THAT(after(5), ElementsAre());
  dispatchEvent(EVT_PROCESS_PLAY);
  EXPECT_THAT(after(1.05f), ElementsAre(7));
  EXPECT_THAT(after(3), ElementsAre()) << "the end";
}

TEST_F(Playback, AFailedThrowsLateLeadBelongsToItsOwnFrameOnly) {
  support::EventLog log;
  log.watchData(NTF_PLAY, [](const ZZPLAYSEQS& play) { return support::cardText(play.seqs); });
  log.watchData(NTF_FOLLOW, [](const ZZPLAYSEQS& play) { return support::cardText(play.seqs); });
  load({begin(), deal(0, "SAK H3"), deal(1, "SQ D4"), lead(0, "SA", "SK"), follow(1, "SQ", 1)});
  // Four presses end on the throw itself. The wait that follows outlasts the half second after
  // which the accepted card is shown.
  for (int i = 0; i < 4; ++i) dispatchEvent(EVT_PROCESS_ADVANCE);
  wait(1);
  EXPECT_THAT(log.take(), ElementsAre("NTF_PLAY SA")) << "the accepted card, half a second after the attempt";

  // From the throw back to the deal, onto the throw again and straight on to the follow, with no
  // time for the delay to run out in between.
  dispatchEvent(EVT_PROCESS_ROLLBACK);
  dispatchEvent(EVT_PROCESS_ADVANCE);
  dispatchEvent(EVT_PROCESS_ADVANCE);
  wait(1);
  EXPECT_THAT(log.take(), ElementsAre("NTF_PLAY SA", "NTF_FOLLOW SQ"))
      << "stepped on at once, the accepted card is shown before the follow, and not after it";

  // Two steps back and one forward land on the throw once more, and the replay is left before the
  // delay has passed. The empty log also shows that stepping back onto the throw does not announce
  // it.
  dispatchEvent(EVT_PROCESS_ROLLBACK);
  dispatchEvent(EVT_PROCESS_ROLLBACK);
  dispatchEvent(EVT_PROCESS_ADVANCE);
  dispatchEvent(EVT_PROCESS_END);
  wait(1);
  EXPECT_THAT(log.take(), ElementsAre()) << "after leaving";
}

TEST_F(Playback, TheResultAtAnyMomentHasTheHandsFinalPoints) {
  load(classicHand());
  // At this point only the start and two deals have been played, so no points have been shown yet.
  for (int i = 0; i < 3; ++i) dispatchEvent(EVT_PROCESS_ADVANCE);
  support::EventLog log;
  log.watch(NTF_GAME_RESULT);
  dispatchEvent(EVT_PROCESS_RESULT);
  EXPECT_THAT(log.take(), ElementsAre("NTF_GAME_RESULT"));
  const ZZGAMERESULT shownResult = models().getGameModel()->getGameResult();
  EXPECT_EQ(shownResult.scoreTotal, 40);
  EXPECT_EQ(shownResult.bankerLost, 1) << "seat 3 buried the bottom and lost";
  // Seat 3 turned by the viewer's seat is 3 - 1 = 2. This comes from the seat that buried the
  // bottom, as `result()` puts 0 in its banker field.
  EXPECT_EQ(shownResult.bankerSeat, 2) << "as seen from seat 1";
  ASSERT_EQ(shownResult.items.size(), 4u);
  EXPECT_EQ(shownResult.items.at(0).userId, VIEWER);
  EXPECT_EQ(shownResult.items.at(0).moneyPlayChange, -300);

  // The model still holds the result of the hand before, which must not be shown for this
  // recording.
  load({begin(), score(5, 5)});
  dispatchEvent(EVT_PROCESS_RESULT);
  EXPECT_THAT(log.take(), ElementsAre()) << "a package without a result";
}

TEST_F(Playback, TheLevelsTurnUpAtTheFirstHandOfASeriesOfTheRecordNotOfTheLastLiveHand) {
  support::EventLog log;
  log.watch(NTF_UPDATE_RAND_MAIN_ANI);
  // The live model is left at 1 each time, so reading it by mistake would turn the levels up for 2
  // and 0 as well. The case of 1 alone could not tell the two sources apart.
  for (const int series : {1, 2, 0}) {
    models().getGameModel()->setContinueNum(1);  // as the last live hand left it
    load({begin(series)});
    dispatchEvent(EVT_PROCESS_ADVANCE);
    EXPECT_EQ(log.take().size(), series == 1 ? 1u : 0u) << "hand " << series << " of a series";
  }
}

// A recording's frames are the game server's, and read as the table reads them: what is no card leaves its list.
TEST_F(Playback, ARecordingsCardsAreReadWithinWhatTheyMean) {
  const std::vector<ZZPLAYFRAME> clean = classicHand();
  std::vector<ZZPLAYFRAME> hostile = clean;
  // Ids that are no card, at the ends of 32 bits and beside the 2 of diamonds and the big joker, follow each list.
  const std::initializer_list<int> none = {INT32_MIN, INT32_MAX, -1, 0x00d, 0x60f, 0x50f, 0x10000};
  // Protobuf reads joined serialised messages as one merged message: repeated fields are appended
  // and fields absent from the second part keep their values. Adding these bytes to a frame
  // therefore lengthens its card list and leaves the user and the other fields as they were.
  const auto more = [&none](auto message, auto add) {
    for (const int id : none) (message.*add)(id);
    return message.SerializeAsString();
  };
  for (ZZPLAYFRAME& each : hostile) {
    if (each.msgtype == MsgId::NTFDealCards) each.msgcontent += more(NTFDealCards(), &NTFDealCards::add_card_id);
    if (each.msgtype == MsgId::NTFPlayCards) each.msgcontent += more(NTFPlayCards(), &NTFPlayCards::add_valid_card_id);
    if (each.msgtype == MsgId::NTFFollowCards) each.msgcontent += more(NTFFollowCards(), &NTFFollowCards::add_card_id);
    if (each.msgtype == MsgId::NTFCover) each.msgcontent += more(NTFCover(), &NTFCover::add_card_id);
  }
  std::vector<Shown> expected;
  load(clean);
  for (int i = 0; i < frames(); ++i) {
    dispatchEvent(EVT_PROCESS_ADVANCE);
    expected.push_back(shown());
  }
  // `load` leaves these fields alone, so without the reset the second run would start from the
  // first one's final table.
  shownRows.clear();
  shownBottom.clear();
  shownScore = 0;
  shownMultiple = 1;
  load(hostile);
  for (int i = 0; i < frames(); ++i) {
    dispatchEvent(EVT_PROCESS_ADVANCE);
    // No snapshot is taken before the first press here, so entry `i` is the state after `i + 1`
    // frames.
    EXPECT_EQ(shown(), expected[i]) << "step " << i + 1;
  }
  // Rules out that both runs agreed merely because neither showed anything.
  EXPECT_EQ(shown().score, 40);
}

TEST_F(Playback, FramesOfAnyBytesPlayAsEmptyMessages) {
  std::vector<ZZPLAYFRAME> frames = classicHand();
  // The message types stay as they were, so each kind of handler in the hand meets contents it
  // cannot read. The two frames added below are a readable lead with no readable deal before it
  // and an id made by a cast.
  for (ZZPLAYFRAME& each : frames) each.msgcontent = "\xff\x07garbage";
  frames.push_back(lead(2, "SA"));
  frames.push_back({.msgtype = MsgId(0x0401ffff), .msgcontent = "?"});
  load(frames);
  dispatchEvent(EVT_PROCESS_SLIDE_ADVANCE, 1.0f);
  dispatchEvent(EVT_PROCESS_SLIDE_ROLLBACK, 1.0f);
  EXPECT_EQ(video().getCurNum(), 0);
}

}  // namespace
