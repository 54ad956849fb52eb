// Replays that go wrong, by taps against the stand-ins: damaged packages, bad replies and odd entries end in a clear
// message or in nothing, and the list stays as it was.
#include <gmock/gmock.h>

#include "Core/Bridge/PlatformFunction.h"
#include "Features/Replay/List/VideoIdDialogs.h"
#include "Features/Replay/ShareText.h"
#include "Features/Replay/Table/VideoGameLayer.h"
#include "Journeys/ReplayJourney.h"
#include "Models/Replay/ReplayPackage.h"
#include "Net/Socket/Protocol/pelmarProtocol.pb.h"
#include "Platform/Engine/Scene/Animation.h"
#include "Platform/Engine/Widgets/EditBox.h"
#include "Records/Events/HandEvents.h"
#include "Records/Events/ReplayEvents.h"
#include "Support/EventLog.h"
#include "Support/ReplayPackages.h"
#include "Support/Servers/Web/Replies.h"
#include "Table/Layers/TableLayer.h"
#include "Table/Widgets/Seat/Role.h"

namespace {

// The toast for a replay that cannot be fetched or read, and the text of the common dialog for a
// reply that cannot be read. The tests wait for them by their exact wording, so they must match
// what the client shows character for character.
constexpr char DOWNLOAD_FAILED[] = "下载失败，请稍后再试！", NETWORK_TROUBLE[] = "哎呀，网络实在太差啦，多试几次吧！";

/// The player of a seat: the watched one at seat 1.
std::int64_t userAt(int seat) {
  // Seat 1 gets the logged-in player's own id, the other seats made-up ones: seat 0 gives 7000100
  // and seat 3 gives 7000103. Packages and recordings both take their ids from here, which is what
  // makes their players agree.
  return static_cast<std::int64_t>(seat == 1 ? support::PLAYER.id : 7'000'100 + static_cast<std::uint64_t>(seat));
}

class ReplayTrouble : public ReplayJourneyBase {
 protected:
  void logIn() {
    launchLoggedIn();
    wait(2);
  }

  /// The common dialog of a reply that could not be read, if it is up.
  void dismissTheNetworkDialog() {
    // Returns quietly when the dialog is not up, so a loop over several faults can call it after
    // each, whether or not that fault raised the dialog.
    if (!shows(NETWORK_TROUBLE)) return;
    tap("确 定");
    wait(0.5);
  }
  void closeTheList() {
    back();
    untilGone("牌局录像");
    wait(0.5);
  }
  /// A recording of the player's, watched from seat 1, newest of all.
  void record(const std::string& playbackid, std::string package) {
    // Hides the base's method of the same name and fills in its third argument with seats 0 to 3.
    // The list entry therefore names four players even when the package itself holds fewer.
    std::vector<support::RecordedPlayer> players;
    for (int seat = 0; seat < 4; ++seat)
      players.push_back({.id = static_cast<std::uint64_t>(userAt(seat)), .seat = seat});
    ReplayJourneyBase::record(playbackid, std::move(package), std::move(players));
  }
};

/// A package that begins a hand with its banker, with the four players or none.
ZZPLAYBACKPACKAGE beginning(const std::string& playbackid, int banker, bool withPlayers = true) {
  ZZPLAYBACKPACKAGE replay{.playbackid = playbackid};
  // The flag stands in the loop's condition, so without players the loop ends before its first
  // turn and the package keeps its frames but has an empty user list.
  for (int seat = 0; withPlayers && seat < 4; ++seat)
    replay.users.push_back({.seatid = seat, .userid = static_cast<std::uint64_t>(userAt(seat))});
  NTFGameInit begin;
  begin.set_bank_seat_id(banker);
  replay.frames.push_back(support::frameOf(MsgId::NTFGameInit, begin));
  return replay;
}

/// A package that reads: two deals and the result, watched from seat 1.
std::string goodPackage(const std::string& playbackid, bool withPlayers = true) {
  // Seat 0 is the banker here, so the watched player in seat 1 is not. Only that player is dealt a
  // card, which is enough for a package that must merely open and run to its result.
  ZZPLAYBACKPACKAGE replay = beginning(playbackid, 0, withPlayers);
  NTFDealCards deal;
  deal.set_user_id(static_cast<std::int64_t>(support::PLAYER.id));
  deal.add_card_id(0x0300);
  replay.frames.push_back(support::frameOf(MsgId::NTFDealCards, deal, 1));
  // A result item short: one player only.
  NTFResult result;
  result.set_win_team(0);
  result.add_result_list()->set_user_id(static_cast<std::int64_t>(support::PLAYER.id));
  replay.frames.push_back(support::frameOf(MsgId::NTFResult, result, 2));
  return support::writePlayBackPackage(replay);
}

/// The player buries, throws two cards of which only one goes out, and the others follow.
std::string throwingPackage(const std::string& playbackid) {
  // Seat 1 is the banker, so the watched player is the one who takes up the bottom and buries. The
  // frames then run in the order of a real hand: deals, bury token, bottom, cover, lead, follows.
  ZZPLAYBACKPACKAGE replay = beginning(playbackid, 1);
  for (int seat = 0; seat < 4; ++seat) {
    NTFDealCards deal;
    deal.set_user_id(userAt(seat));
    // Each seat gets three cards of its own: seat 1 holds 0x0100, 0x0101 and 0x0102. The later
    // frames play from these, so changing the formula means changing the lead and the follows too.
    for (int face = 0; face < 3; ++face) deal.add_card_id(seat * 256 + face);
    replay.frames.push_back(support::frameOf(MsgId::NTFDealCards, deal, 1));
  }
  NTFToken bury;
  bury.add_user_id(userAt(1));
  bury.set_token_type(2);
  replay.frames.push_back(support::frameOf(MsgId::NTFToken, bury, 2));
  NTFBottom bottom;
  bottom.set_user_id(userAt(1));
  bottom.add_card_id(0x0305);
  replay.frames.push_back(support::frameOf(MsgId::NTFBottom, bottom, 2));
  NTFCover cover;
  cover.set_user_id(userAt(1));
  // The card just taken from the bottom is buried again, so the hand is back to its three dealt
  // cards before the lead.
  cover.add_card_id(0x0305);
  replay.frames.push_back(support::frameOf(MsgId::NTFCover, cover, 3));
  NTFPlayCards lead;
  lead.set_user_id(userAt(1));
  // The throw is 0x0102 and 0x0101, both dealt to seat 1. The first goes out as valid and the
  // second is listed as invalid, which makes this a failed throw.
  lead.add_valid_card_id(0x0102);
  lead.add_invalid_card_id(0x0101);
  replay.frames.push_back(support::frameOf(MsgId::NTFPlayCards, lead, 4));
  // The seats after the leader in playing order, 1 then 2, 3, 0. Each follows with the first card
  // it was dealt, for instance 0x0300 from seat 3.
  for (int seat : {2, 3, 0}) {
    NTFFollowCards follow;
    follow.set_user_id(userAt(seat));
    follow.add_card_id(seat * 256);
    follow.set_play_type(1);
    replay.frames.push_back(support::frameOf(MsgId::NTFFollowCards, follow, 5));
  }
  return support::writePlayBackPackage(replay);
}

/// Real seat 2 leads a spade, and seat 3 ruffs it with a heart, the trump.
std::string ruffingPackage(const std::string& playbackid) {
  // No cards are dealt in this package: the trick is carried by the frames alone. The high byte of
  // a card is its suit, 2 for hearts and 3 for spades, so the declared 0x0200 makes hearts the
  // trump.
  ZZPLAYBACKPACKAGE replay = beginning(playbackid, 1);
  NTFShowMain declared;
  declared.set_user_id(userAt(1));
  declared.add_card_id(0x0200);
  declared.set_mul_main(1);
  replay.frames.push_back(support::frameOf(MsgId::NTFShowMain, declared, 1));
  NTFPlayCards lead;
  lead.set_user_id(userAt(2));
  lead.add_valid_card_id(0x0305);
  replay.frames.push_back(support::frameOf(MsgId::NTFPlayCards, lead, 2));
  NTFFollowCards ruff;
  ruff.set_user_id(userAt(3));
  ruff.add_card_id(0x0203);
  // The frame itself says that this follow is a ruff, where the plain follows of the throwing
  // package carry play type 1.
  ruff.set_play_type(PLAY_SHOOT);
  replay.frames.push_back(support::frameOf(MsgId::NTFFollowCards, ruff, 3));
  return support::writePlayBackPackage(replay);
}

// A view seat counts from the watched seat: real seat 2 less 1 is one step on, the right, and real
// seat 3 less 1 is two steps on, opposite. A table that used real seats directly would put the
// marks on the wrong players.
TEST_F(ReplayTrouble, ARuffMarksTheSeatThatHeldTheTrickSeenFromTheWatchedSeat) {
  logIn();
  record("9_6_1", ruffingPackage("9_6_1"));
  openTheList();
  tap(row("9_6_1"));
  until([this] { return top<VideoGameLayer>() != nullptr; }, "the replay's table");
  untilTaken(MsgId::NTFFollowCards, "the ruff");
  step();
  const VideoGameLayer* table = top<VideoGameLayer>();
  // Collects the movement names of the animations under a seat's play node and skips children of
  // other kinds. ElementsAre then asks for exactly one name, so a mark played twice or left on the
  // wrong seat fails as well.
  const auto announces = [table](ViewSeat seat) {
    std::vector<std::string> movements;
    for (const engine::Node* node : table->roleAt(seat)->getPlayNode()->children())
      if (const auto* shown = dynamic_cast<const engine::Animation*>(node)) movements.push_back(shown->movement());
    return movements;
  };
  // Watched from real seat 1, the leader in seat 2 sits on the right and the ruffer in seat 3 opposite.
  EXPECT_THAT(announces(ViewSeat::Right), testing::ElementsAre("Ani_feibiao")) << "the leader, beaten";
  EXPECT_THAT(announces(ViewSeat::Partner), testing::ElementsAre("Ani_bile")) << "the ruffer";
  EXPECT_THAT(announces(ViewSeat::Self), testing::IsEmpty());
}

TEST_F(ReplayTrouble, TheRecordingOnItsWayIsWatchedOnceTheRefreshedListHasIt) {
  // Set before the login, so the server already has the unfinished recording when the list is
  // first asked for.
  webServer.offerUploadingReplay();
  logIn();
  openTheList();
  const std::string id = support::sharedReply("replay")["playbackid"].asString();
  // Asserted, not merely expected, because the tap on the next line needs the row to be there.
  ASSERT_TRUE(row(id));
  tap(row(id));
  wait(1);
  EXPECT_FALSE(top<VideoGameLayer>()) << "nothing to watch while it uploads";
  EXPECT_TRUE(shows("录像上传中…"));
  wait(25);
  tap("button/btn_video_refresh.png");
  settle();
  EXPECT_FALSE(shows("录像上传中…"));
  ASSERT_TRUE(row(id));
  // The row is looked up again after the refresh instead of being kept from before, since a
  // refreshed list may have built new cells.
  tap(row(id));
  until([this] { return top<VideoGameLayer>() != nullptr; }, "the replay's table");
  untilTaken(MsgId::NTFFollowCards, "a trick under way");
  gallery("replay_of_the_uploaded_hand");
}

TEST_F(ReplayTrouble, LeavingAtAnyFrameStopsTheReplayForGood) {
  logIn();
  record("9_7_1", throwingPackage("9_7_1"));
  openTheList();
  // Counted with the list open and no replay running. Each round must come back to this number, so
  // a listener that a replay's table left behind shows up as a difference.
  const std::size_t listening = engine::events().listenerCount();
  // Within the bottom's pause by the leave button, half a second after the failed throw by the Back key.
  for (const MsgId leftAfter : {MsgId::NTFBottom, MsgId::NTFPlayCards}) {
    {
      // The inner block ends the log's life before the listeners are counted, because the number
      // to compare with was taken when no log was watching.
      support::EventLog heard;
      heard.watch(UPDATE_VIDEO_TIMES, NTF_PLAY, NTF_FOLLOW);
      tap(row("9_7_1"));
      until([this] { return top<VideoGameLayer>() != nullptr; }, "the replay's table");
      untilTaken(leftAfter, "the frame to leave at");
      if (leftAfter == MsgId::NTFBottom) {
        wait(1);
        // Empties the log just before leaving. Events up to here belong to the running replay;
        // whatever is heard afterwards came from a replay that should have stopped.
        heard.take();
        tap("button/btn_video_leave.png");
      } else {
        wait(0.2f);
        heard.take();
        back();
      }
      until([this] { return models().getSceneType() == SCENE_TYPE::Home && top<VideoLayer>(); },
            "the home and the list");
      settle();
      // Time for a delayed frame to arrive if one were still scheduled. An empty log straight
      // after leaving would prove little.
      wait(3);
      EXPECT_THAT(heard.take(), testing::IsEmpty()) << "nothing of the replay after leaving";
    }
    EXPECT_EQ(engine::events().listenerCount(), listening);
  }

  // An offline hand right after hears none of it, and only its own table answers.
  closeTheList();
  tapWhenThere("home/btn_more_plays.png");
  tapWhenThere("home/btn_room_single_big.png");
  tapWhenThere("button/btn_classic_start.png");
  until("开始游戏");
  support::EventLog heard;
  heard.watch(UPDATE_VIDEO_TIMES, UPDATE_VIDEO_VALUE);
  tap("开始游戏");
  wait(3);
  EXPECT_THAT(heard.take(), testing::IsEmpty());
  // Counts the table layers instead of looking at the top one, so that a second table hidden
  // underneath would be noticed.
  EXPECT_EQ(all<TableLayer>().size(), 1u);
}

TEST_F(ReplayTrouble, AnUnreadablePackageToastsAndTheListStays) {
  logIn();
  // The oversized case is MAX_REPLAY_PACKAGE_BYTES + 1 equal bytes: tiny when deflated, and one
  // byte over the limit only once it is inflated. The last case reads well as a package and fails
  // just for its missing players.
  const std::pair<const char*, std::string> packages[] = {
      {"empty", ""},
      {"an HTML page", "<html><body><h1>502 Bad Gateway</h1></body></html>"},
      {"not zlib", "PK\x03\x04 this is an archive of another kind"},
      {"larger than the limit", support::deflated(std::string(MAX_REPLAY_PACKAGE_BYTES + 1, '\x08'))},
      {"without players", goodPackage("9_9_5", false)},
  };
  int number = 0;
  for (const auto& [what, bytes] : packages) {
    SCOPED_TRACE(what);
    // The ids follow the order of the array, 9_9_1 to 9_9_5. The fifth package carries 9_9_5
    // inside it, so a case inserted before it would make its own id differ from the recorded one.
    const std::string id = "9_9_" + std::to_string(++number);
    record(id, bytes);
    openTheList();
    ASSERT_TRUE(row(id));
    tap(row(id));
    until(DOWNLOAD_FAILED);
    settle();
    EXPECT_EQ(models().getSceneType(), SCENE_TYPE::Home);
    EXPECT_TRUE(top<VideoLayer>()) << "the list stays";
    EXPECT_FALSE(video().isVideoGame());
    // Lets the toast go before the next round, whose wait for the same text would otherwise be met
    // at once by the old one. The list is closed too, so that reopening it brings in the next
    // recording.
    wait(3.5);
    closeTheList();
  }

  // A package that reads, after all of them; its result item short plays without harm.
  record("9_9_9", goodPackage("9_9_9"));
  openTheList();
  tap(row("9_9_9"));
  until([this] { return top<VideoGameLayer>() != nullptr; }, "the replay's table");
  // The button appears only at the end of the hand, hence the longer limit on this wait.
  until("再看一遍", 30);
  tap("返回大厅");
  until([this] { return top<VideoLayer>() != nullptr; }, "the list again");
}

TEST_F(ReplayTrouble, AnotherPlayersReplayWithNobodyInSeatZeroLeavesNothingBehind) {
  logIn();
  // Seat 0 has left the package: another player's replay is watched from there.
  std::string package = goodPackage("9_5_1");
  {
    // Takes the good package apart again, inflating and parsing it, to drop one user and write it
    // back. Both results are dereferenced unchecked, which holds because goodPackage has just
    // written a readable one.
    ZZPLAYBACKPACKAGE replay = *parsePlayBackPackage(*support::inflated(package, MAX_REPLAY_PACKAGE_BYTES));
    std::erase_if(replay.users, [](const ZZVIDEOUSER& user) { return user.seatid == 0; });
    package = support::writePlayBackPackage(replay);
  }
  record("9_5_1", package);
  record("9_5_2", goodPackage("9_5_2"));
  openTheList();
  // The clipboard holds the id followed by its code, the text by which another player's replay is
  // asked for. The dialog picks it up when it opens, so it has to be copied before the button is
  // tapped.
  PlatformFunction::copyToDipboard("9_5_1" + replayCode("9_5_1"));
  tap("button/btn_other_play.png");
  until("手动输入");
  tap("查看牌局");
  until(DOWNLOAD_FAILED);
  settle();
  EXPECT_EQ(models().getSceneType(), SCENE_TYPE::Home);
  // The failed replay had already been taken for another player's, so both the flag and the
  // watched user must be reset. Left over, they would colour the next replay opened from the list.
  EXPECT_FALSE(video().getOtherVideo());
  EXPECT_EQ(video().getMyUserId(), GameVideoModel::NOBODY);

  // The player's own replay after it is the player's, with the copy button.
  tap(row("9_5_2"));
  until([this] { return top<VideoGameLayer>() != nullptr; }, "the own replay");
  wait(1);
  // The player's own seat, not seat 0 from which another player's replay is watched. This is where
  // a leftover of the failed attempt would show.
  EXPECT_EQ(video().getMySeatId(), 1);
  EXPECT_TRUE(shows("button/btn_video_copy.png"));
}

TEST_F(ReplayTrouble, DamagedRepliesOfTheListAndTheAbstractLeaveNoWindowBehind) {
  logIn();
  for (support::WebFault fault : {support::WebFault::Garble, support::WebFault::Cut, support::WebFault::Empty}) {
    // Only this path misbehaves; the rest of the server answers as usual. behave() at the end of
    // each round clears the fault before the next one is set.
    webServer.misbehave(fault, "/playback/getlist");
    // A failed round may leave the menu open or closed. It is opened only when the replay entry is
    // not on show, as a second tap could close it.
    if (!shows(REPLAYS)) tapWhenThere(MORE);
    tapWhenThere(REPLAYS);
    settle();
    wait(3.5);
    EXPECT_FALSE(top<VideoLayer>()) << "no list out of a damaged reply";
    EXPECT_EQ(models().getSceneType(), SCENE_TYPE::Home);
    dismissTheNetworkDialog();
    webServer.behave();
  }
  // With the server well again the list must open, which shows that three damaged replies did no
  // lasting harm. It also sets the stage for the second half, whose dialog is reached from the
  // list.
  openTheList();

  const std::string id = "12_345_6789";
  for (support::WebFault fault : {support::WebFault::Garble, support::WebFault::Cut, support::WebFault::Empty}) {
    webServer.misbehave(fault, "/playback/abstract");
    PlatformFunction::copyToDipboard(id + replayCode(id));
    tap("button/btn_other_play.png");
    until("手动输入");
    tap("查看牌局");
    settle();
    wait(3.5);
    EXPECT_EQ(models().getSceneType(), SCENE_TYPE::Home);
    EXPECT_FALSE(video().getOtherVideo());
    // Here the list was open before the damaged reply, so it has to remain, unlike in the first
    // half, where no list may appear.
    EXPECT_TRUE(top<VideoLayer>());
    dismissTheNetworkDialog();
    webServer.behave();
  }
}

TEST_F(ReplayTrouble, OddEntriesAreDrawnWithWhatTheyHold) {
  logIn();
  // Without fields, of an unknown status, of two players, and without the player.
  webServer.answer("/playback/getlist", R"({"code": 0, "maxnum": 10, "playinfolist": [
      {"playbackid": "1_1_1"},
      {"playbackid": "1_1_2", "status": 7, "gameinfo": {"bankerGrade": 0, "bankerseat": 1},
       "userinfo": [{"userid": 5000000001, "nick": "柚子同学", "seatid": 1}]},
      {"playbackid": "1_1_3", "gameinfo": {"bankerGrade": 3, "bankerseat": 9},
       "userinfo": [{"userid": 5000000001, "nick": "柚子同学", "seatid": 1},
                    {"userid": 7000101, "nick": "江南烟雨", "seatid": 3}]},
      {"playbackid": "1_1_4", "userinfo": [{"userid": 7000101, "nick": "江南烟雨", "seatid": 0}]}]})");
  openTheList();
  gallery("replay_list_odd_entries");
  // Four entries give four cells: an odd entry is drawn with gaps and not dropped, not even the
  // one whose banker seat is 9 at a table with seats 0 to 3.
  ASSERT_EQ(all<VideoCell>().size(), 4u);
  EXPECT_TRUE(shows("江南烟雨"));
  EXPECT_FALSE(shows("12-31 00:00")) << "no date for an entry without its time";
  // This test records no package under the id, so the tap ends in the download toast, and the list
  // must outlive it.
  tap(row("1_1_1"));
  until(DOWNLOAD_FAILED);
  settle();
  EXPECT_TRUE(top<VideoLayer>());
}

TEST_F(ReplayTrouble, TheIdTakesThirtyCharactersAndAnyClipboardIsRead) {
  logIn();
  openTheList();
  // Nothing at all, far more than an id could be, and bytes that are not valid UTF-8 mixed with
  // the marks of a copied id. For each the dialog must still open and close.
  for (const std::string& copied : {std::string(), std::string(200'000, '#'), std::string("$3#\xff\xfe#_1_2_")}) {
    PlatformFunction::copyToDipboard(copied);
    tap("button/btn_other_play.png");
    until([this] { return top<VideoOtherDialog>() != nullptr; }, "the id dialog");
    wait(0.5);
    back();
    wait(0.5);
  }
  tap("button/btn_other_play.png");
  until([this] { return top<VideoOtherDialog>() != nullptr; }, "the id dialog");
  tap(top<VideoOtherDialog>()->editBox());
  // One character more than the field takes. The text must equal exactly the limit's count of
  // sevens, so the surplus one is dropped and the earlier ones stay.
  type(std::string(VideoOtherDialog::MAX_ID_LENGTH + 1, '7'));
  EXPECT_EQ(top<VideoOtherDialog>()->editBox()->text(), std::string(VideoOtherDialog::MAX_ID_LENGTH, '7'));
}

}  // namespace
