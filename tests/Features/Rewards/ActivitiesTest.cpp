/*
 * Takes the activity centre from the server's offer to what the player sees and follows. The
 * fixture amends the activity reply and reaches the open centre, its tabs and its waiting layer;
 * the tests tap through these and watch the events that come out. Two plain tests feed text
 * straight to the parsers of call-back addresses and notices. What has been opened or read is kept
 * in storage, which is checked through a restart and through the stored notice.
 */
#include <gmock/gmock.h>

#include "Features/Rewards/Activities/ActivityLayer.h"
#include "Features/Rewards/Activities/ActivityWebView.h"
#include "LocalStorage/Base64.h"
#include "LocalStorage/ReaderWriter.h"
#include "Models/AppModel.h"
#include "Models/Rewards/ActivityModel.h"
#include "Platform/Engine/Widgets/TableView.h"
#include "Platform/Engine/Widgets/WebView.h"
#include "Records/Events/HallEvents.h"
#include "Records/Events/LinkEvents.h"
#include "Records/Events/PopUpEvents.h"
#include "Records/Events/RewardEvents.h"
#include "Support/EventLog.h"
#include "Support/Servers/OnlineTest.h"
#include "UI/Messages/WaitingLayer.h"

namespace {

using engine::Value;
using engine::ValueList;
using testing::ElementsAre;

// `contenttype` decides how `content` is read: with 1 it is a page's address, with 2 the number of
// a link inside the app.
Value activity(int id, const char* title, int contenttype, const char* content, const std::string& picture) {
  return Value{{"id", id},           {"title", title}, {"url", picture}, {"contenttype", contenttype},
               {"content", content}, {"fstlevel", 0},  {"sndlevel", 0},  {"extra", ""}};
}

class Activities : public support::OnlineTest {
 protected:
  ActivityLayer* centre() const { return top<ActivityLayer>(); }
  // The sprite is the first child of its cell and is cast without a check, so the cell's layout
  // matters here. The centre has to be open; an index without a cell gives null.
  ActivitySprite* tab(int index) const {
    auto* cell = centre()->tabs()->cellAt(index);
    return cell ? static_cast<ActivitySprite*>(cell->children().front().get()) : nullptr;
  }
  bool waits() const { return WaitingLayer::sharedInstance()->isShowing(); }
  std::string picture() const { return "http://" + webServer.host() + "/pictures/bg/bg_activity_default.jpg"; }
  /// Two activities, a page and a link to the tasks, and the second is to pop up.
  void offerTwo() {
    webServer.amend("/get/active/info/v2",
                    {{"popup", 1},
                     {"popupid", 2},
                     {"activityinfo", ValueList{activity(1, "端午赛龙舟", 1, "https://example.org/activity", picture()),
                                                activity(2, "做任务领豆", 2, "1", picture())}}});
  }
};

TEST_F(Activities, TheQueueOpensTheCentreOnThePopUpAndEachTabClearsItsDotForGood) {
  offerTwo();
  support::EventLog events;
  // The centre opens by itself after the login, so the watch has to be in place before it.
  events.watch(EVT_ACTIVITY_STARTED, EVT_ACTIVITY_VIEW_ONSCREEN);
  launchLoggedIn();
  until([this] { return centre() != nullptr; }, "the activity centre");
  wait(0.5);
  gallery("activity_centre");
  EXPECT_THAT(events.take(), ElementsAre("EVT_ACTIVITY_STARTED", "EVT_ACTIVITY_VIEW_ONSCREEN"));
  // The pop-up is named by id and the tabs count from 0, so id 2 in second place is index 1.
  EXPECT_EQ(centre()->currentIndex(), 1) << "the server's pop-up id";
  EXPECT_TRUE(tab(1)->isShownSelected());
  EXPECT_TRUE(tab(0)->hasRedDot());
  EXPECT_GT(centre()->pictureHeight(), 0);

  tap(tab(0));
  wait(0.3);
  EXPECT_EQ(centre()->currentIndex(), 0);
  EXPECT_TRUE(tab(0)->isShownSelected());
  // The second tab was opened by the pop-up and the first by the tap, so with both seen the hall's
  // own mark goes out as well.
  EXPECT_FALSE(tab(1)->hasRedDot());
  EXPECT_FALSE(models().getActivityModel()->isShowStatus());

  tap("公告");
  wait(0.5);
  EXPECT_EQ(centre()->tab(), ActivityLayer::Notice);
  EXPECT_TRUE(shows("当前没有公告内容"));
  gallery("activity_centre_empty_notice");
  // The picture is hidden under the notice: a tap there carries nothing out.
  tap(centre()->pictureArea().center());
  wait(0.5);
  EXPECT_FALSE(top<ActivityWebView>());

  tap("button/btn_close_yellow.png");
  wait(0.5);
  EXPECT_FALSE(centre());

  restart();
  // Id 3 was never offered. It shows that the model does not simply answer yes to any id after the
  // restart.
  EXPECT_FALSE(models().getActivityModel()->isCheckActivityId(3));
  EXPECT_TRUE(models().getActivityModel()->isCheckActivityId(1));
  EXPECT_TRUE(models().getActivityModel()->isCheckActivityId(2)) << "the opened ids outlast the run";
}

TEST_F(Activities, TheNoticeTabShowsTheOperatorsLinesAndMarksThemRead) {
  const std::string notice =
      R"({"content": [{"text": "今晚八点停机维护", "highlight": 1}, {"text": "祝大家游戏愉快"}]})";
  // The notice is JSON text held as a string inside the list of variables. The list is turned into
  // JSON in its turn, and the whole is then Base64-encoded.
  const Value vars = ValueList{Value{{"name", "notice_panel"}, {"value", notice}}};
  webServer.amend("/onlinevars/check", {{"data", base64::encode(vars.toJson())}});
  offerTwo();
  launchLoggedIn();
  until([this] { return centre() != nullptr; }, "the activity centre");
  // Opening the centre on its activities does not count as reading the notice; that takes the tap
  // on its tab.
  EXPECT_TRUE(util::ReaderWriter::LoadStringFromXML("notice_panel").empty());
  tap("公告");
  wait(0.5);
  EXPECT_TRUE(shows("今晚八点停机维护"));
  EXPECT_TRUE(shows("祝大家游戏愉快"));
  gallery("activity_centre_notice");
  // The mark is the notice's own text, stored unchanged.
  EXPECT_EQ(util::ReaderWriter::LoadStringFromXML("notice_panel"), notice) << "read";
}

TEST_F(Activities, AWebActivityOpensItsPageWhoseCallBackFollowsALink) {
  offerTwo();
  launchLoggedIn();
  until([this] { return centre() != nullptr; }, "the activity centre");
  wait(0.5);
  // The centre opens on the second activity, which is a link, so the page's tab has to be chosen
  // first.
  tap(tab(0));
  wait(0.3);
  tap(centre()->pictureArea().center());
  until([this] { return top<ActivityWebView>() != nullptr; }, "the activity's page");
  ActivityWebView* page = top<ActivityWebView>();
  // The page layer is there at once, but its web view is not, so code that needs the view has to
  // wait for the slide-in to end.
  EXPECT_FALSE(page->webView()) << "made once the slide-in ends";
  wait(0.5);
  ASSERT_TRUE(page->webView());
  EXPECT_TRUE(page->webView()->isVisible());
  EXPECT_TRUE(page->webView()->scalesPageToFit());
  gallery("activity_web_view");

  support::EventLog links;
  links.watchData(EVT_INNER_LINK, [](const ZZINNERLINK& link) { return static_cast<int>(link.type); });
  // The page speaks to the app by opening an address of its own scheme, with the link as
  // Base64-encoded JSON after the question mark.
  page->webView()->page().open("zemlo://jump?" + base64::encode(R"({"type": 1, "fst_level": 0})"));
  wait(0.5);
  EXPECT_THAT(links.take(), ElementsAre("EVT_INNER_LINK 1"));
  EXPECT_FALSE(top<ActivityWebView>());
  EXPECT_FALSE(centre()) << "a link closes the centre";
}

TEST_F(Activities, ThePageSlidesOutOnceOnBackAndAFailedLoadHidesTheWaitingWords) {
  launchLoggedIn();
  untilGone("凯岚账号登录成功！");
  // The second press comes while the first is still closing the page, and must neither fail nor
  // close anything twice.
  dispatchEvent(NTF_WEBVIEW_SHOW, {"https://example.org/page", ""});
  wait(0.1);
  back();
  back();  // during the slide-out
  wait(0.5);
  EXPECT_FALSE(top<ActivityWebView>());

  dispatchEvent(NTF_WEBVIEW_SHOW, {"https://example.org/page", ""});
  wait(0.5);
  ActivityWebView* page = top<ActivityWebView>();
  ASSERT_TRUE(page && page->webView());
  // A failed load takes away the waiting words but leaves the web view in place.
  page->webView()->page().fail();
  EXPECT_TRUE(page->webView()->isVisible());
  EXPECT_FALSE(page->waitingLayer()->isVisible());
  support::EventLog links;
  links.watch(EVT_INNER_LINK);
  // This is Back as the web view reports it, a different way in from the `back()` used above; it
  // closes the page without sending a link.
  page->webView()->page().pressBack();
  wait(0.5);
  EXPECT_FALSE(top<ActivityWebView>());
  EXPECT_TRUE(links.take().empty()) << "Back jumps nowhere";
}

TEST(ActivityPage, ACallBackAddressGivesTheLinkItCarries) {
  struct Case {
    std::string address;
    int kind, first, second;
    std::string extra;
  };
  // Parts that are missing become 0 or an empty text, and so does a payload that cannot be decoded
  // or parsed. A fragment such as `#top` is cut off before decoding. A type of -1 is passed on as
  // it is, so whoever uses the link has to cope with it.
  const std::vector<Case> cases{
      {"zemlo://jump", 0, 0, 0, ""},
      {"zemlo://jump?" + base64::encode(R"({"type": 5, "fst_level": 2})"), 5, 2, 0, ""},
      {"zemlo://jump?" + base64::encode(R"({"type": 3, "snd_level": 4, "extra": "x"})") + "#top", 3, 0, 4, "x"},
      {"zemlo://jump?not base64 at all!", 0, 0, 0, ""},
      {"zemlo://jump?" + base64::encode("no json"), 0, 0, 0, ""},
      {"zemlo://jump?" + base64::encode(R"({"type": -1})"), -1, 0, 0, ""},
  };
  for (const Case& c : cases) {
    const ZZINNERLINK link = ActivityWebView::linkOf(c.address);
    EXPECT_EQ(static_cast<int>(link.type), c.kind) << c.address;
    EXPECT_EQ(link.param, c.first) << c.address;
    EXPECT_EQ(link.count, c.second) << c.address;
    EXPECT_EQ(link.text, c.extra) << c.address;
  }
}

TEST(ActivityNotice, TheNoticeReadsItsLinesAndNothingFromABadText) {
  const auto lines = NoticeLayer::parse(R"({"content": [{"text": "a", "highlight": 1}, {"highlight": 0}]})");
  // An entry without a text still makes a line, an empty one. `highlight` chooses between the two
  // colours, 1 giving the orange and 0 the blue.
  ASSERT_EQ(lines.size(), 2u);
  EXPECT_EQ(lines[0].text, "a");
  EXPECT_EQ(lines[0].color, (engine::Color{254, 146, 45}));
  EXPECT_EQ(lines[1].text, "");
  EXPECT_EQ(lines[1].color, (engine::Color{13, 121, 199}));
  // Besides text that is no JSON, these include valid JSON of the wrong shape: a number where the
  // list should be, and a list at the top.
  for (const char* bad : {"", "not json", R"({"content": 3})", R"([1, 2])"}) {
    EXPECT_TRUE(NoticeLayer::parse(bad).empty()) << bad;
  }
}

TEST_F(Activities, AFetchOnRequestThatFailsLeavesNoOverlayAndTheListsAsTheyWere) {
  launchLoggedIn();
  untilGone("凯岚账号登录成功！");
  // Only the number of activities is compared, before and after the refusal.
  const auto before = models().getActivityModel()->getActivityInfo().size();
  webServer.amend("/get/active/info/v2", {{"code", 7}, {"reason", "活动维护中"}});
  dispatchEvent(EVT_GET_ACTIVITY_INFO, 0);
  until("活动维护中");
  EXPECT_FALSE(waits());
  EXPECT_EQ(models().getActivityModel()->getActivityInfo().size(), before);
  // An empty reply is a second kind of failure. It brings no words to wait for, hence the fixed
  // wait.
  webServer.misbehave(support::WebFault::Empty, "/get/active/info/v2");
  dispatchEvent(EVT_GET_ACTIVITY_INFO, 0);
  wait(2);
  EXPECT_FALSE(waits());
  EXPECT_FALSE(centre());
}

}  // namespace
