// The activities and the returning player's gifts by taps: the login's pop-ups in their order, the centre from the
// bar with its page, and the home's panel.
#include <gmock/gmock.h>

#include <regex>

#include "Features/Rewards/Activities/ActivityLayer.h"
#include "Features/Rewards/Activities/ActivityWebView.h"
#include "Features/Rewards/Activities/HallActivityPanel.h"
#include "Features/Rewards/Activities/UserComebackDialog.h"
#include "Features/Rewards/Awards/GetAwardAnimateLayer.h"
#include "Features/Rewards/Tasks/TaskLayer.h"
#include "Journeys/Journey.h"
#include "Models/AppModel.h"
#include "Models/UserModel.h"
#include "Platform/Engine/Widgets/WebView.h"
#include "Support/Servers/OnlineTest.h"
#include "Support/Servers/Web/Replies.h"
#include "UI/Buttons/LabelButton.h"

namespace {

using engine::Value;
using engine::ValueList;

// Plays the logged-in client by taps against the test web server, once per screen size. A test
// first amends the server's replies where it needs its own, then launches, because the login and
// the home screen read them from there. After that it alternates taps with waits and looks up the
// layer it expects by type through top. The last test amends nothing and so runs on the server's
// own activity and page.
class ActivitiesJourney : public Journey<support::OnlineTest>, public testing::WithParamInterface<engine::Size> {
 protected:
  std::string picture(const char* path) const { return "http://" + webServer.host() + "/pictures/" + path; }
  // The url field is the picture to show, while what a tap leads to is in content: a web address
  // for contenttype 1, a short code for contenttype 2.
  Value activity(int id, const char* title, int contenttype, const char* content) const {
    return Value{{"id", id},
                 {"title", title},
                 {"url", picture("bg/bg_activity_default.jpg")},
                 {"contenttype", contenttype},
                 {"content", content}};
  }
  /// Popping up by themselves or not; when the player asks, the centre opens.
  void offerActivities(bool popUp) {
    // The recommendation carries the same address as the first activity, so the panel's picture
    // and the centre's first entry lead to one page.
    Value reply{{"popupid", 2},
                {"activityinfo", ValueList{activity(1, "端午赛龙舟", 1, "https://example.org/boats"),
                                           activity(2, "做任务领豆", 2, "1")}},
                {"recommendinfo", ValueList{Value{{"contenttype", 1},
                                                  {"content", "https://example.org/boats"},
                                                  {"url", picture("bg/bg_activity_recommend.png")}}}}};
    // When false the key is left out altogether, not sent as 0.
    if (popUp) reply.set("popup", 1);
    webServer.amend("/get/active/info/v2", reply);
  }
  static std::string shotName(std::string_view what) { return fmt::format("journey-activities-{}", what); }
  std::int64_t beans() const { return models().getUserModel()->getMyDisplayedInfo().money; }
};

TEST_P(ActivitiesJourney, TheLoginsPopUpsComeInOrderAndEachCloseLeadsToTheNext) {
  offerActivities(true);
  // Must be set before the launch, since the login request goes out during it.
  webServer.amend("/kavrel/login/v3", Value{{"isReturnPlayer", 1}});
  launchLoggedIn({.size = GetParam()});
  until([this] { return top<ActivityLayer>() != nullptr; }, "the activity centre");
  EXPECT_FALSE(top<UserComebackDialog>()) << "one at a time";
  wait(1);
  gallery(shotName("centre"));
  tap("公告");
  wait(1);
  gallery(shotName("centre-notice"));
  tapWhenThere("button/btn_close_yellow.png");

  until([this] { return top<UserComebackDialog>() != nullptr; }, "the returning player's gifts");
  wait(1);
  gallery(shotName("comeback"));
  // Taken before the claim so the check is relative: starting from 5000 beans, the wait ends at
  // exactly 8000.
  const std::int64_t before = beans();
  tap(top<UserComebackDialog>()->loginItems().at(0)->claimButton());
  until([this] { return top<GetAwardAnimateLayer>() != nullptr; }, "the award overlay");
  wait(1);
  tap(top<GetAwardAnimateLayer>()->okButton());
  // Polls the user model rather than checking once, as the balance may change some frames after
  // the tap.
  until([&] { return beans() == before + 3000; }, "the login gift's beans");
  wait(1);
  tapWhenThere("button/btn_purple_close.png");
  wait(1);
  EXPECT_FALSE(top<UserComebackDialog>());
  EXPECT_FALSE(top<ActivityLayer>()) << "two pop-ups end the pass";
}

TEST_P(ActivitiesJourney, TheBarOpensTheCentreWhoseWebActivityShowsItsPageAndThePanelsPictureDoesTheSame) {
  offerActivities(false);
  launchLoggedIn({.size = GetParam()});
  until([this] { return top<HallActivityPanel>() != nullptr; }, "the home's panel");
  wait(2);
  gallery(shotName("home-panel"));
  tapWhenThere("button/btn_activity.png");
  until([this] { return top<ActivityLayer>() != nullptr; }, "the activity centre");
  wait(1);
  // Picks the entry with contenttype 1 first, so the picture tapped next belongs to the activity
  // that has a web address.
  tapWhenThere("端午赛龙舟");
  wait(1);
  tap(top<ActivityLayer>()->pictureArea().center());
  // The layer can be there before its web view, so both are awaited; the && keeps webView() from
  // being called on null.
  until([this] { return top<ActivityWebView>() && top<ActivityWebView>()->webView(); }, "the activity's page");
  wait(1);
  gallery(shotName("web-view"));
  tap("button/btn_x_back.png");
  wait(1);
  EXPECT_FALSE(top<ActivityWebView>());
  EXPECT_TRUE(top<ActivityLayer>()) << "the page's Back returns to the centre";
  back();
  wait(1);
  EXPECT_FALSE(top<ActivityLayer>());

  // The pointer is kept while the page opens and closes and is used again for the hostess, so the
  // panel must outlive both.
  HallActivityPanel* panel = top<HallActivityPanel>();
  tap(panel->touchArea());
  until([this] { return top<ActivityWebView>() != nullptr; }, "the recommended activity's page");
  wait(1);
  back();
  wait(1);
  EXPECT_FALSE(top<ActivityWebView>());
  tapWhenThere("button/btn_close_red.png");
  wait(0.5);
  tap(panel->hostessArea());
  wait(1);
  gallery(shotName("home-bubble"));
}

TEST_P(ActivitiesJourney, TheStandInsActivityShowsItsPosterAndItsPageLeadsToTheTasks) {
  launchLoggedIn({.size = GetParam()});
  tapWhenThere("button/btn_activity.png");
  until([this] { return top<ActivityLayer>() != nullptr; }, "the activity centre");
  wait(2);
  gallery(shotName("stand-in-centre"));
  tap(top<ActivityLayer>()->pictureArea().center());
  until([this] { return top<ActivityWebView>() && top<ActivityWebView>()->webView(); }, "the activity's page");
  engine::WebView* view = top<ActivityWebView>()->webView();
  EXPECT_EQ(view->url(), "http://" + webServer.host() + "/activity");
  // The page's button, as a web view that draws it would open its address.
  const std::string page = support::webPage("/activity").value_or("");
  // The match holds iterators into page, so page has to stay alive and unchanged while button is
  // used.
  std::smatch button;
  ASSERT_TRUE(std::regex_search(page, button, std::regex(R"re(href="(zemlo://[^"]*)")re"))) << page;
  view->page().open(button[1]);
  until([this] { return top<TaskLayer>() != nullptr; }, "the day's tasks");
  EXPECT_FALSE(top<ActivityWebView>()) << "the page slid away";
  wait(1);
  gallery(shotName("stand-in-tasks"));
}

// Test names may hold only letters, digits and underscores and must be unique, hence the x: 1280
// by 720 becomes 1280x720.
INSTANTIATE_TEST_SUITE_P(Screens, ActivitiesJourney, testing::ValuesIn(support::SCREEN_SIZES),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.width, info.param.height); });

}  // namespace
