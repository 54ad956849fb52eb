/*
 * Checks how published online variables steer what the app shows: the review state, betting,
 * private rooms, the notice panel and redirect links. Each test hands a set of variables to
 * onlineParams() through publish() and then asks the switches or models that depend on them. The
 * end of a review and a seen notice are kept across reopen(), so the order of publications within
 * a test matters.
 */
#include "Models/AppProtection.h"
#include "Models/OnlineParams.h"
#include "Models/RoomModel.h"
#include "Models/SharedModelsTest.h"
#include "Models/UserModel.h"
#include "Platform/Settings/Settings.h"

namespace {

struct OnlineParamsTest : SharedModelsTest {
  // Delivers the variables as a check that succeeded.
  static void publish(const OnlineVars& vars) { onlineParams().onCheckVarsFinish(true, vars); }
  static AppProtection& switches() { return *AppProtection::getInstance(); }
};

TEST_F(OnlineParamsTest, ReviewEndsForGoodOnceThisVersionIsNotNamed) {
  EXPECT_FALSE(switches().isShowShare());
  publish({{"in_review_channel", "other_1.0,kavrel_2.5.3"}, {"notice_panel", "hidden"}});
  EXPECT_TRUE(onlineParams().inReview());
  EXPECT_EQ(onlineParams().getNoticePanel(), "");

  publish({{"in_review_channel", "kavrel_2.5.2"}});
  reopen();
  // An earlier list without this version has ended the review, so naming it again, even after a
  // restart, does not bring it back.
  publish({{"in_review_channel", "kavrel_2.5.3"}});
  EXPECT_TRUE(switches().isShowShare());
}

TEST_F(OnlineParamsTest, BettingNeedsItsFlagAnOldAccountAndNoReview) {
  const struct {
    std::string flag, review;
    int cardAge;
    bool shown;
  } cases[] = {{"1", "kavrel_2.5.3", 9, false},
               {"2", "", 4, true},
               {"1", "", 3, false},
               {"-1", "", 9, false},
               {"yes", "", 9, false}};
  for (const auto& each : cases) {
    publish({{"show_bet", each.flag}, {"in_review_channel", each.review}});
    models().getUserModel()->setMyCardAge(each.cardAge);
    EXPECT_EQ(switches().IsShowBet(), each.shown) << each.flag << " at age " << each.cardAge;
  }
}

TEST_F(OnlineParamsTest, PrivateRoomsFollowTheirFlagEvenInReview) {
  EXPECT_EQ(models().getRoomModel()->getMoreRoomList().size(), 3u);
  publish({{"privy_game", "1"}, {"in_review_channel", "kavrel_2.5.3"}});
  EXPECT_EQ(models().getRoomModel()->getMoreRoomList().at(0).playerType, PLAYERTYPE::Privy);
}

TEST_F(OnlineParamsTest, ANoticeIsNewWhenItDiffersFromOneAlreadySeen) {
  publish({{"notice_panel", "a"}});
  // With no notice seen before, the first one does not count as new.
  EXPECT_FALSE(onlineParams().hasNewNoticePanel());
  onlineParams().saveNoticePanel();
  reopen();
  EXPECT_EQ(onlineParams().getNoticePanel(), "a");
  publish({{"notice_panel", "b"}});
  EXPECT_TRUE(onlineParams().hasNewNoticePanel());
  onlineParams().saveNoticePanel();
  EXPECT_FALSE(onlineParams().hasNewNoticePanel());
}

TEST_F(OnlineParamsTest, UnusableLinkTemplatesLeaveThatOfTheSettings) {
  // In turn: no text, broken JSON, an object, a list without a text, and a list with an empty
  // text.
  for (const char* list : {"", "[", "{}", "[1]", R"([""])"}) {
    publish({{"template_redirect_link", list}});
    EXPECT_EQ(onlineParams().getTemplateRedirectLink(), settings().redirectLinkTemplate) << list;
  }
}

TEST_F(OnlineParamsTest, ALinksQueryTakesThePlaceOfTheFirstMarkOnly) {
  models().getUserModel()->setMyUserId(7);
  // The %n and the second %s must survive, so the template cannot go through a printf-style
  // formatter. The & in the data is escaped, or it would start another parameter.
  publish({{"template_redirect_link", R"(["http://127.0.0.1/%n?%s#%s"])"}});
  EXPECT_EQ(onlineParams().getDynamicRedirectLink("join", "a&b"),
            "http://127.0.0.1/%n?channel=kavrel&action=join&userid=7&timestamp=1717387200&data=a%26b#%s");
}

}  // namespace
