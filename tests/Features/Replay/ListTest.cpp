/*
 * Tests the list of recorded hands: who counts as the winner, which prop and caption a row shows,
 * and how the list looks at several screen sizes. Entries are built by hand and put into the video
 * model, and the event that ends a list request then opens the list on them. The looks are checked
 * by searching the screen for texts and images and by comparing their boxes. Rows for a recording
 * still uploading get a closer look, as a note is laid over them.
 */
#include <gmock/gmock.h>

#include "Features/Replay/List/VideoLayer.h"
#include "Models/AppModel.h"
#include "Models/Replay/GameVideoModel.h"
#include "Models/Store/VIPModel.h"
#include "Models/UserModel.h"
#include "Records/Events/ReplayEvents.h"
#include "Records/PropIds.h"
#include "Support/Harness/GameTest.h"

namespace {

constexpr std::uint64_t ME = 5'000'000'001;

/// The player in seat 1; the banker in `bankerSeat`.
ZZPLAYBACKCONFIG entryOf(int bankerGrade, int bankerSeat, std::vector<int> myProps = {}) {
  // The entry describes one hand with all four seats filled; status is left at its default, so a
  // test has to mark an upload itself.
  ZZPLAYBACKCONFIG entry{.playtime = "2024-06-03 12:00:40", .playbackid = "1_2_3"};
  entry.bankerGrade = bankerGrade;
  entry.bankerseat = bankerSeat;
  entry.roominfo.playtype = 1;
  entry.roominfo.roomname = "新手场";
  const char* nicks[] = {"江南烟雨", "柚子同学", "老王爱甩牌", "一对小王"};
  for (int seat = 0; seat < 4; ++seat) {
    // The others get 7000100 plus their seat, which keeps the ids apart as keys of the user map.
    const std::uint64_t id = seat == 1 ? ME : 7'000'100 + static_cast<std::uint64_t>(seat);
    entry.users[id] = {.nick = nicks[seat], .seatid = seat, .userid = id};
  }
  // Props are given to the player alone, and only after the loop, because the loop assigns whole
  // user records and would wipe them.
  entry.users[ME].propid = std::move(myProps);
  return entry;
}

class ReplayList : public support::GameTest {
 protected:
  void SetUp() override {
    launchToHome();
    models().getUserModel()->setMyUserId(ME);
  }
};

TEST_F(ReplayList, AGradeOfZeroOrBelowIsAWinOfTheFreeSide) {
  struct Case {
    int grade, bankerSeat, seat;
    bool wins;
  };
  // With a grade above zero the banker and the seat opposite win, otherwise the other two. So
  // grade -2 with the banker in 0 is a win for seat 1 and a loss for seat 0. A banker seat of -1
  // gives no win to anyone, whatever the grade.
  const Case cases[] = {
      {1, 1, 1, true},   {1, 1, 3, true},  {1, 1, 0, false}, {0, 1, 1, false},  {0, 1, 0, true},
      {-2, 0, 0, false}, {-2, 0, 1, true}, {3, 2, 0, true},  {2, -1, 1, false}, {0, -1, 0, false},
  };
  for (const Case& each : cases) {
    VideoCell cell(entryOf(each.grade, each.bankerSeat));
    EXPECT_EQ(cell.isSeatWin(each.seat), each.wins)
        << "grade " << each.grade << ", banker in " << each.bankerSeat << ", seat " << each.seat;
  }
  // A winner shows its double card, a loser its amulet.
  const std::vector<int> both{PropId::Amulet, PropId::DoubleScore};
  // The player sits in 1 and the banker in 0, so a grade of 0 makes the player a winner and the
  // double card is chosen out of both.
  EXPECT_EQ(VideoCell(entryOf(0, 0, both)).getPropId(ME), PropId::DoubleScore) << "the free side won";
  EXPECT_EQ(VideoCell(entryOf(0, 1, both)).getPropId(ME), PropId::Amulet) << "the banker's side lost";
  // A winner who has just the amulet shows no prop, and -1 stands for none.
  EXPECT_EQ(VideoCell(entryOf(1, 1, {PropId::Amulet})).getPropId(ME), -1);
}

TEST_F(ReplayList, ARowIsCaptionedByTheRoomTypeOfItsHandAndAPrivateRoomByItsStake) {
  struct Case {
    int roomType, costMode;
    const char* caption;
  };
  // The cost mode counts for room type 2 alone; for type 1 the room's own name stays, even with
  // cost mode 1.
  const Case cases[] = {{1, 0, "新手场"}, {1, 1, "新手场"}, {2, 1, "私人练习场"}, {2, 0, "私人游戏豆"}};
  GameVideoModel* videos = models().getGameVideoModel();
  videos->setMaxWatchVideoNum(10);
  for (const Case& each : cases) {
    ZZPLAYBACKCONFIG entry = entryOf(1, 1);
    entry.roominfo.roomtype = each.roomType;
    entry.roominfo.costmode = each.costMode;
    videos->setPlayBackConfig({entry});
    // Each answer opens the list afresh.
    dispatchEvent(NTF_GET_VIDEO_LIST_END);
    until([this] { return top<VideoLayer>() != nullptr; }, "the list");
    wait(0.1f);
    EXPECT_TRUE(shows(each.caption)) << "room type " << each.roomType << ", cost mode " << each.costMode;
  }
}

// Runs the looks once for each screen size. Its SetUp stands in for the base one, since the size
// must be known at launch.
struct ReplayListLooks : ReplayList, testing::WithParamInterface<engine::Size> {
  void SetUp() override {
    launchToHome({.size = GetParam()});
    models().getUserModel()->setMyUserId(ME);
  }
  void show(std::vector<ZZPLAYBACKCONFIG> entries) {
    // The model is filled before the event, as the event has no entries with it and the list finds
    // them in the model.
    models().getGameVideoModel()->setPlayBackConfig(std::move(entries));
    models().getGameVideoModel()->setMaxWatchVideoNum(10);
    dispatchEvent(NTF_GET_VIDEO_LIST_END);
    until([this] { return top<VideoLayer>() != nullptr; }, "the list");
    wait(1);
  }
};

TEST_P(ReplayListLooks, WonLostAndUploadingRowsForAMemberAndAnother) {
  // Grade -1 with the banker in 0 is a win for the player, so the three rows are a win, a loss and
  // an upload.
  ZZPLAYBACKCONFIG uploading = entryOf(-1, 0);
  uploading.status = ZZPLAYBACKCONFIG::Uploading;
  show({entryOf(2, 1, {PropId::DoubleScore}), entryOf(0, 1, {PropId::Amulet}), uploading});
  EXPECT_TRUE(shows("成为会员>>"));
  EXPECT_TRUE(shows("button/btn_video_refresh.png"));
  gallery("replay_list_non_member");
  back();
  // The old list must be gone before the next is shown, or the wait in show() would be met by it
  // at once.
  untilGone("牌局录像");

  models().getVIPModel()->setVIPInfo({.viplevel = 3, .viptype = 2});
  show({entryOf(3, 3)});
  EXPECT_TRUE(shows("升级会员>>"));
  // The refresh button belongs to uploads, and the one row here is finished.
  EXPECT_FALSE(shows("button/btn_video_refresh.png")) << "nothing is being uploaded";
  gallery("replay_list_member");
  back();
  untilGone("牌局录像");

  show({});
  EXPECT_TRUE(shows("最近15日内，没有玩过游戏，先打几局录下来吧。"));
  gallery("replay_list_empty");
}

TEST_P(ReplayListLooks, TheNoteOfARecordingOnItsWayCrossesNoNameNoLineAndNoLevel) {
  ZZPLAYBACKCONFIG uploading = entryOf(1, 1, {PropId::DoubleScore});
  uploading.status = ZZPLAYBACKCONFIG::Uploading;
  // Names as long as a row lets them be.
  for (auto& [id, user] : uploading.users) user.nick = "一二三四五六七八九十";
  show({uploading});
  // Looked up before the boxes are compared, because the loop needs both its place and its node,
  // the latter to leave the note itself out.
  const auto note = find("录像上传中…");
  ASSERT_TRUE(note);
  EXPECT_THAT(layoutFaults(top<VideoLayer>()), testing::IsEmpty());
  int looked = 0;
  for (const support::Sight& sight : list()) {
    const bool line = sight.name.starts_with("common/icon_privy_line");
    // Skips all but the divider lines and the texts; backgrounds and icons may lie under the note.
    if (!line && !(sight.isText && sight.node != note->node)) continue;
    const engine::Rect both = sight.box.overlap(note->box);
    // Boxes that touch or overlap by up to one unit in either direction are let pass: 5 wide and
    // 0.5 high is no fault, 5 by 2 is one.
    EXPECT_FALSE(both.width > 1 && both.height > 1) << "the note lies on " << sight.name;
    ++looked;
  }
  // Guards against a loop that matched nothing, which would otherwise pass without having compared
  // a single box.
  EXPECT_GE(looked, 10) << "the row's names, lines and levels were looked at";
  // The whole row is greyed, its corner mark too.
  const auto corner = find("common/icon_win_item.png");
  ASSERT_TRUE(corner);
  EXPECT_EQ(corner->node->color(), engine::Color(116, 116, 116));
  gallery("replay_list_uploading");
}

INSTANTIATE_TEST_SUITE_P(Screens, ReplayListLooks, testing::ValuesIn(support::SCREEN_SIZES));

}  // namespace
