/*
 * Exercises the hall's activity panel: the recommended picture that replaces the hostess, the
 * column of buttons on the left, and the hostess's timed speech bubble. Replies amended before the
 * login decide what the panel receives, and later changes are made through the model, the panel's
 * own methods or events. The last test leaves the home with several windows open and then outwaits
 * their timers. Because the panel is looked up anew by type, a null result means that it has gone
 * with the hall.
 */
#include <gmock/gmock.h>

#include "Core/ScreenRequests.h"
#include "Features/Rewards/Activities/ActivityLayer.h"
#include "Features/Rewards/Activities/ActivityWebView.h"
#include "Features/Rewards/Activities/HallActivityPanel.h"
#include "Features/Rewards/Activities/UserComebackDialog.h"
#include "Models/AppModel.h"
#include "Models/Rewards/ActivityModel.h"
#include "Models/Rewards/UserComebackModel.h"
#include "Records/Events/HallEvents.h"
#include "Records/Events/PopUpEvents.h"
#include "Records/Events/RewardEvents.h"
#include "Support/EventLog.h"
#include "Support/Servers/OnlineTest.h"

namespace {

using engine::Value;
using engine::ValueList;
using testing::ElementsAre;

class HallPanel : public support::OnlineTest {
 protected:
  HallActivityPanel* panel() const { return top<HallActivityPanel>(); }
  // Gives the tags of the visible buttons in the order of the array, not of the screen, which is
  // why the tests compare positions as well. leftMenus() and COLUMN_TAGS share their indices, and
  // an entry may be null when its button does not exist.
  std::vector<int> column() const {
    std::vector<int> shown;
    const auto& menus = panel()->leftMenus();
    for (std::size_t i = 0; i < menus.size(); ++i) {
      if (menus[i] && menus[i]->isVisible()) shown.push_back(HallActivityPanel::COLUMN_TAGS[i]);
    }
    return shown;
  }
  std::string picture() const { return "http://" + webServer.host() + "/pictures/bg/bg_activity_recommend.png"; }
  // Must be called before the login, whose load brings the recommendation. The picture's address
  // points back to the test's own web server, so the download stays local.
  void recommend(int contenttype, const char* content) {
    webServer.amend(
        "/get/active/info/v2",
        {{"recommendinfo", ValueList{Value{{"contenttype", contenttype}, {"content", content}, {"url", picture()}}}}});
  }
};

TEST_F(HallPanel, TheRecommendedPictureTakesTheHostesssPlaceAndATapCarriesItOut) {
  recommend(1, "https://example.org/dragon-boats");
  launchLoggedIn();
  until([this] { return panel() && panel()->imageHolder()->isVisible(); }, "the recommended picture");
  wait(0.5);
  gallery("hall_panel_picture");
  EXPECT_FALSE(panel()->hostess()->isVisible());
  EXPECT_TRUE(panel()->closeButton()->isVisible());

  // The tap is aimed at the touch area, which lies over the picture and the hostess alike. The
  // same spot is tapped again below, so only the panel's state decides what happens.
  tap(panel()->touchArea()->worldBox().center());
  until([this] { return top<ActivityWebView>() != nullptr; }, "the activity's page");
  back();
  wait(1);

  tap("button/btn_close_red.png");
  wait(0.3);
  EXPECT_TRUE(panel()->hostess()->isVisible());
  EXPECT_FALSE(panel()->imageHolder()->isVisible());
  tap(panel()->touchArea()->worldBox().center());  // now over the hostess: her bubble, no page
  wait(0.5);
  EXPECT_FALSE(top<ActivityWebView>());
}

TEST_F(HallPanel, AnUnknownLinkIsToldAndAnEmptyPictureKeepsTheHostess) {
  recommend(2, "99");
  launchLoggedIn();
  until([this] { return panel() && panel()->imageHolder()->isVisible(); }, "the recommended picture");
  tap(panel()->touchArea()->worldBox().center());
  until("您的游戏版本过低，请更新后再来吧");

  // The entry has a content type but no picture, and replaces the recommendation without another
  // request.
  models().getActivityModel()->setRecommendInfo({ZZHALLACTIVITY{.contenttype = ACTIVITY_CONTENT::WebView}}, true);
  wait(0.1);
  EXPECT_TRUE(panel()->hostess()->isVisible());
  EXPECT_FALSE(panel()->imageHolder()->isVisible());
}

TEST_F(HallPanel, TheColumnHoldsThreeButtonsAndClosesUpWhenOneGoes) {
  // Has to be in place before the launch, because the login reply is what marks the player as
  // returning.
  webServer.amend("/kavrel/login/v3", Value{{"isReturnPlayer", 1}});
  launchLoggedIn();
  until([this] { return panel() != nullptr; }, "the panel");
  // The later taps need the column uncovered. The Comeback button itself stays, as the next check
  // shows.
  dispatchEvent(NTF_REMOVE_USERCOMEBACK);
  wait(2.5);
  using enum HallActivityPanel::Tag;
  EXPECT_THAT(column(), ElementsAre(Comeback, Trial));
  EXPECT_TRUE(panel()->showsRedDot(Comeback)) << "a gift waits";
  gallery("hall_panel_column");

  panel()->updateMenuVisible(WelcomeGift, true);
  panel()->updateMenuVisible(FirstPurchase, true);
  EXPECT_THAT(column(), ElementsAre(WelcomeGift, Comeback, Trial)) << "the fourth waits for a place";
  const auto& menus = panel()->leftMenus();
  EXPECT_GT(menus[0]->position().y, menus[1]->position().y);
  EXPECT_GT(menus[1]->position().y, menus[2]->position().y);

  // The first purchase is asked for again once a place is free; it then comes last, below the two
  // that stayed.
  panel()->updateMenuVisible(WelcomeGift, false);
  panel()->updateMenuVisible(FirstPurchase, true);
  EXPECT_THAT(column(), ElementsAre(Comeback, Trial, FirstPurchase));
  EXPECT_GT(menus[1]->position().y, menus[4]->position().y) << "the first purchase takes the third place";
  // The third place continues the spacing of the two above it: y4 = y2 - (y1 - y2). With y1 = 300
  // and y2 = 200 that is 2 × 200 - 300 = 100.
  EXPECT_FLOAT_EQ(menus[4]->position().y, 2 * menus[2]->position().y - menus[1]->position().y);

  support::EventLog taps;
  taps.watchData(NOTIFY_CLICK_BUTTON);
  taps.watchData(EVT_GET_VIP_EXP_OPTONS);
  tap(menus[2]);
  EXPECT_THAT(taps.take(), ElementsAre("EVT_GET_VIP_EXP_OPTONS 1", "NOTIFY_CLICK_BUTTON 37")) << "the trial's page";
  wait(1);
  back();
  wait(1);
  tap(menus[1]);
  EXPECT_THAT(taps.take(), ElementsAre("NOTIFY_CLICK_BUTTON 38"));
  until([this] { return top<UserComebackDialog>() != nullptr; }, "the returning player's gifts");
}

TEST_F(HallPanel, TheHostessSpeaksHerPhrasesInTurnAndLeavingTheHallStopsHer) {
  launchLoggedIn();
  until([this] { return panel() != nullptr; }, "the panel");
  tap(panel()->hostessArea());
  wait(0.6);
  EXPECT_TRUE(panel()->isBubbleShowing());
  EXPECT_TRUE(shows("升级一时爽"));
  gallery("hall_panel_bubble");
  tap(panel()->hostessArea());  // while she speaks: nothing new
  // The index has already moved on to 1 when the first phrase shows, so a tap that was wrongly
  // taken would make it 2.
  EXPECT_EQ(panel()->bubbleIndex(), 1);
  wait(6);
  EXPECT_FALSE(panel()->isBubbleShowing());
  wait(60);
  EXPECT_TRUE(panel()->isBubbleShowing()) << "a minute later, the next";
  EXPECT_EQ(panel()->bubbleIndex(), 2);
  // Two phrases have been spoken, so eight more make ten. The third to the ninth take seven
  // rounds, and the eighth brings the first phrase and index 1 again. Each round of 67 seconds
  // covers the minute's pause and the bubble's own time.
  for (int i = 0; i < 8; ++i) {
    wait(67);
  }
  EXPECT_EQ(panel()->bubbleIndex(), 1) << "after the ninth the first comes again";

  tap("home/btn_more_plays.png");  // the offline rooms: the hall's panel goes
  wait(1);
  EXPECT_FALSE(panel());
  // Longer than the hostess's minute, so a timer that outlived the panel would fire here, on a
  // panel that no longer exists.
  wait(70);
}

}  // namespace

namespace {

TEST_F(HallPanel, LeavingTheHomeMidWayFreesEveryWindowAndNoTimerFiresAfterwards) {
  webServer.amend("/kavrel/login/v3", Value{{"isReturnPlayer", 1}});
  launchLoggedIn();
  until([this] { return top<UserComebackDialog>() != nullptr; }, "the returning player's gifts");
  // Weak references, so that holding the windows for the later checks does not keep them alive.
  WeakRef<UserComebackDialog> gifts = top<UserComebackDialog>();
  WeakRef<HallActivityPanel> home = panel();
  tap(panel()->hostessArea());  // under the dialog: nothing
  EXPECT_FALSE(panel()->isBubbleShowing());
  panel()->updateView({}, false);  // the bubble's minute starts
  dispatchEvent(NTF_SHOW_ACTIVITYCENTER);
  dispatchEvent(NTF_WEBVIEW_SHOW, {"https://example.org/page", ""});
  wait(0.1);  // the page is on its way in
  WeakRef<ActivityLayer> centre = top<ActivityLayer>();
  WeakRef<ActivityWebView> page = top<ActivityWebView>();
  // All four must exist before the scene changes; otherwise an empty reference would pass for a
  // freed window.
  ASSERT_TRUE(gifts && home && centre && page);
  // The page has no web view yet, which proves that the scene changes while its entrance is still
  // under way.
  ASSERT_FALSE(page->webView());

  // The online rooms start on an empty view.
  changeScene(SCENE_TYPE::Room, ROOMTYPE::Online);
  wait(2);
  EXPECT_FALSE(gifts);
  EXPECT_FALSE(home);
  EXPECT_FALSE(centre);
  EXPECT_FALSE(page);
  wait(70);  // the remaining time, the bubble and the slide-in would all have fired by now
  EXPECT_FALSE(top<ActivityWebView>());
  EXPECT_FALSE(top<UserComebackDialog>());
}

}  // namespace
