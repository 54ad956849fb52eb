// The player's match record from the tournament rooms: the last match first, scrolling from the sixth on, and the
// empty record.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "Features/Match/Room/MatchDetailInfo.h"
#include "Features/Match/Room/MatchMilitaryLayer.h"
#include "Features/Match/Room/MatchRoomLevelLayer.h"
#include "Models/AppModel.h"
#include "Models/RemoteModel.h"
#include "Platform/Engine/Audio/Audio.h"
#include "Platform/Engine/Base/Clock.h"
#include "Platform/Engine/Widgets/ScrollView.h"
#include "Records/Events/RoomEvents.h"
#include "Support/Servers/OnlineTest.h"

namespace {

using testing::IsEmpty;

// Entries run from the oldest to the newest, as the record expects them. The day serves as the
// rank too, and from the fourth on the reward is an empty text, so a long record also covers rows
// without a prize.
engine::ValueList records(int count) {
  engine::ValueList list;
  for (int day = 1; day <= count; ++day) {
    list.push_back(engine::Value{{"matchid", "4001"},
                                 {"date", fmt::format("2024-05-{:02} 20:00", day)},
                                 {"matchname", "万豆争夺赛"},
                                 {"rank", day},
                                 {"reward", day <= 3 ? "5000豆" : ""}});
  }
  return list;
}

// Every test of this fixture runs once for each screen size, which it must pass to launchLoggedIn
// itself.
class MatchRecord : public support::OnlineTest, public testing::WithParamInterface<engine::Size> {
 protected:
  void openRecord() {
    // The rooms stay open beneath a closed record, so a second call skips this part and goes
    // straight to the button.
    if (!top<MatchRoomLevelLayer>()) {
      models().getRemoteModel()->setInMatchRoom(true);
      dispatchEvent(EVT_GET_ROOMINFO);
      until([this] { return top<MatchRoomLevelLayer>() != nullptr; }, "the tournament rooms");
      wait(2);
    }
    int clicks = 0;
    // The observer is set just for this tap and removed right after it, so sounds from elsewhere
    // do not count and the local counter is not used after the function returns.
    engine::audio().observeEffects([&](std::string_view sound) { clicks += sound == "music/sfx_click.mp3"; });
    tap("match/btn_match_military.png");
    engine::audio().observeEffects(nullptr);
    EXPECT_EQ(clicks, 1) << "the record's button clicks once";
    until([this] { return record() != nullptr; }, "the record");
    wait(0.5f);
  }
  // Looks the record up anew each time and gives null when none is on top. That is what lets the
  // tests poll it for opening as well as for closing.
  MatchMilitaryLayer* record() const { return top<MatchMilitaryLayer>(); }
  /// The record's own list when it scrolls.
  engine::ScrollView* list() const {
    // Other scroll views can be on the screen, so each one's ancestors are climbed until the
    // record is met. Null means that the record has no scroll view of its own.
    for (engine::ScrollView* view : all<engine::ScrollView>())
      for (const engine::Node* node = view; node; node = node->parent())
        if (node == record()) return view;
    return nullptr;
  }
  /// The ribbon's halves rise above the window, and their empty tops may pass the top of the screen.
  std::vector<std::string> faults() const {
    std::vector<std::string> found = layoutFaults(record());
    // Erases this one message by its exact text, so a cut in another picture or on another edge is
    // still reported.
    std::erase(found, "match/bg_top_red.png is cut by the edge of the screen");
    return found;
  }
};

TEST_P(MatchRecord, ShortLongAndEmptyRecordsShowTheLastMatchFirst) {
  launchLoggedIn({.size = GetParam()});
  openRecord();
  // The unamended server gives two entries. The size is asserted because the positions compared
  // below mean nothing without both rows.
  ASSERT_EQ(record()->rows().size(), 2);
  const auto last = find("2024-06-01 20:00"), first = find("2024-05-28 20:00");
  ASSERT_TRUE(last && first);
  // Heights grow upwards, so the greater y belongs to the row nearer the top: 1 June stands above
  // 28 May although it is stored after it.
  EXPECT_GT(last->box.center().y, first->box.center().y) << "the last stored entry heads the list";
  EXPECT_EQ(list(), nullptr) << "a short record stands still";
  EXPECT_THAT(faults(), IsEmpty());
  gallery("match_record_short");

  // Touches stay with the record: the tile beneath opens nothing.
  tap(engine::Point{5, 5});
  // The middle of the record covers a tile of the rooms. A touch that went through would open that
  // match's details.
  tap(record()->container()->worldBox().center());
  EXPECT_EQ(top<MatchDetailInfo>(), nullptr);
  back();
  until([this] { return record() == nullptr; }, "Back to close the record");

  // The answer is changed before the record is opened again, because each opening fetches it
  // afresh.
  webServer.amend("/match/record", engine::Value{{"record", records(6)}});
  openRecord();
  ASSERT_EQ(record()->rows().size(), 6);
  auto* view = list();
  ASSERT_NE(view, nullptr) << "six entries scroll";
  // Six rows of 60 make 360, more than the view holds. Scrolled to the top, the offset is at its
  // minimum, as the content is measured from its foot.
  EXPECT_FLOAT_EQ(view->innerSize().height, 6 * 60);
  EXPECT_FLOAT_EQ(view->offset().y, view->minOffset().y) << "the view starts at the top, with the last entry";
  EXPECT_TRUE(shows("2024-05-06 20:00"));
  EXPECT_THAT(faults(), IsEmpty());
  gallery("match_record_long");
  // The oldest entry lies at the foot, so after the jump 1 May must be visible.
  view->jumpToBottom();
  wait(0.2f);
  EXPECT_TRUE(shows("2024-05-01 20:00"));
  tap("common/btn_close.png");
  until([this] { return record() == nullptr; }, "the close button to close the record");

  // An empty list is a successful answer: the record opens all the same and shows a picture and an
  // invitation in place of rows.
  webServer.amend("/match/record", engine::Value{{"record", engine::ValueList{}}});
  openRecord();
  EXPECT_TRUE(record()->rows().empty());
  EXPECT_TRUE(shows("commontip/icon_stare.png") && shows("呀！空的，快去参加比赛赢奖励吧！"));
  EXPECT_THAT(faults(), IsEmpty());
  gallery("match_record_empty");
  back();
  until([this] { return record() == nullptr; }, "Back to close the empty record");
}

TEST_P(MatchRecord, TheTimesAreThoseOfTheDevicesClockAsTheTablesAndTheReplaysAre) {
  launchLoggedIn({.size = GetParam()});
  // The zone is changed before the record is opened, so that its rows are written with it. The
  // server's 20:00 becomes 12:00, and the old hour must be gone.
  engine::clock().setZone(0);
  openRecord();
  EXPECT_TRUE(shows("2024-06-01 12:00") && shows("2024-05-28 12:00")) << "Beijing is eight hours ahead";
  EXPECT_FALSE(shows("2024-06-01 20:00"));
}

TEST_P(MatchRecord, AFailedFetchOpensNoRecord) {
  launchLoggedIn({.size = GetParam()});
  webServer.amend("/match/record", engine::Value{{"code", 3}, {"reason", "战绩统计中"}});
  // The rooms are opened step by step here, since openRecord() waits for a record that must not
  // appear in this test.
  models().getRemoteModel()->setInMatchRoom(true);
  dispatchEvent(EVT_GET_ROOMINFO);
  until([this] { return top<MatchRoomLevelLayer>() != nullptr; }, "the tournament rooms");
  wait(2);
  tap("match/btn_match_military.png");
  until("战绩统计中");
  EXPECT_EQ(record(), nullptr);
  webServer.behave();
  // The second failure is an unreadable answer instead of a refusal with a reason. No text is
  // awaited for it, so a fixed second passes before the check that nothing opened.
  webServer.misbehave(support::WebFault::Garble, "/match/record");
  tap("match/btn_match_military.png");
  wait(1);
  EXPECT_EQ(record(), nullptr);
  webServer.behave();
}

// Names each run after its screen, width before height, so a failure tells which size it concerns.
INSTANTIATE_TEST_SUITE_P(Screens, MatchRecord, testing::ValuesIn(support::SCREEN_SIZES),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.width, info.param.height); });

}  // namespace
