// The user centre's frame, its information tab and its records.
#include <gmock/gmock.h>

#include "Core/Registry.h"
#include "Core/ScreenRequests.h"
#include "Models/Account/RealNameModel.h"
#include "Models/RemoteModel.h"
#include "Models/Store/ShopModel.h"
#include "Platform/Engine/Base/EventDispatcher.h"
#include "Platform/Engine/Views.h"
#include "Platform/Java/JavaSide.h"
#include "Records/Events/AccountEvents.h"
#include "Records/Events/ConnectionEvents.h"
#include "Records/Events/HallEvents.h"
#include "Records/Events/HandEvents.h"
#include "Records/Events/ProfileEvents.h"
#include "Records/Events/PropEvents.h"
#include "Records/Events/TablePopUpEvents.h"
#include "Support/EventLog.h"
#include "Support/Servers/Web/WebStandIn.h"
#include "UserCentreFixture.h"

namespace {

using testing::ElementsAre;

// Adds up the listeners of five events that the centre's pages use. The tests compare the sum
// before opening, while open and after closing, so a page that forgets to unsubscribe shows up as
// a higher count.
std::size_t pageListeners() {
  std::size_t count = 0;
  for (std::string_view name : {NTF_MY_INFO_UPDATE.name, NTF_MODIFY_USERINFO_FINISH.name, NTF_RECORD_UPDATE.name,
                                NTF_AVATAR_CUSTOM.name, NTF_SHOW_USERCENTER.name})
    count += engine::events().listenerCount(name);
  return count;
}

TEST(ScoreBar, TheFillIsTheScoresShareFromThirtyToTheWholeBar) {
  // The width is score / next of a bar 300 wide: 5 of 10 gives 150. A share of 1 in 1000 would be
  // 0.3 and is raised to 30, zero and negative scores give no fill at all, and a score past the
  // next level stops at 300.
  const struct {
    std::int64_t score, next;
    float width;
  } cases[] = {
      {5, 10, 150}, {1, 1000, 30}, {0, 10, 0}, {-3, 10, 0}, {2'700'000, 2'700'000, 300}, {9'000'000, 2'700'000, 300}};
  for (const auto& [score, next, width] : cases)
    EXPECT_FLOAT_EQ(UserInfoPage::scoreFillWidth(score, next, 300), width) << score << " of " << next;
}

TEST_F(UserCentre, TheHeadOpensItAndEachTabShowsItsPage) {
  launchLoggedIn();
  support::EventLog events;
  events.watch(EVT_GET_PROPS_INFO, NTF_RECORD_UPDATE);
  openCentre();
  EXPECT_EQ(centre()->currentPage(), UserCenterLayer::Information);
  // The rate is cut to whole percent: 96 wins of 167 games are 57.48%, shown as 57%.
  for (const char* figure : {"星柚号：5000000001", "35", "57%      96胜/71负", "1次", "1260/2000", "业务经理（6级）"})
    EXPECT_TRUE(shows(figure)) << figure;
  EXPECT_TRUE(shows("props/icon_prop_eraser_escape_small.png"));

  tap("我的特权");
  EXPECT_EQ(centre()->currentPage(), UserCenterLayer::Membership) << "an empty page until the store brings its own";
  tap("我的战绩");
  wait(0.2f);
  EXPECT_EQ(centre()->currentPage(), UserCenterLayer::Records);
  EXPECT_TRUE(shows("57% (96胜/71负)"));
  tap("我的背包");
  EXPECT_EQ(centre()->currentPage(), UserCenterLayer::Bag);
  // Opening the centre on its information tab logs neither event, and each of the other two pages
  // asks for its data exactly once. The order follows the order of the tabs tapped above.
  EXPECT_THAT(events.take(), ElementsAre("NTF_RECORD_UPDATE", "EVT_GET_PROPS_INFO"));

  tap("我的信息");
  tap("修改");
  EXPECT_TRUE(info()->isEditing()) << "the page's buttons work again after the swaps";
}

TEST_F(UserCentre, BackSlidesItOutTheBarGoesHomeAndAReopenedOneIsAlone) {
  launchLoggedIn();
  // Taken after the login, because the hall may listen to the same events; only the difference
  // belongs to the centre.
  const std::size_t before = pageListeners();
  openCentre();
  const std::size_t open = pageListeners();
  back();
  // Checked before any frame has passed, so the layer must survive back() itself and go only when
  // its movement is over.
  EXPECT_TRUE(centre()) << "it slides out first";
  wait(0.5);
  EXPECT_FALSE(centre());
  EXPECT_EQ(pageListeners(), before);

  openCentre();
  // The same sum as at the first opening: neither too few listeners nor any left from the earlier
  // one.
  EXPECT_EQ(pageListeners(), open);
  // Asked for while a centre is already open, so the new layer must replace the old one and not
  // cover it.
  dispatchEvent(NTF_SHOW_USERCENTER, UserCenterLayer::Records);
  wait(0.5);
  EXPECT_EQ(all<UserCenterLayer>().size(), 1u) << "the new page took the old one's place";
  EXPECT_EQ(centre()->currentPage(), UserCenterLayer::Records);

  tap("common/btn_back_room.png");
  until([this] { return centre() == nullptr && models().getSceneType() == SCENE_TYPE::Home; }, "the home");
  wait(1);
  EXPECT_EQ(pageListeners(), before);
}

TEST_F(UserCentre, ErasersShowForEscapesAPoorRecordAndANegativeScore) {
  launchLoggedIn();
  openCentre();
  // Five wins of 21 games are below half and bring up the record's eraser; ten of 20 are exactly
  // half and don't, and neither does a player without games. The last row has to stay last,
  // because the checks after the loop read its figures from the screen.
  const struct {
    int wins, losses, escapes;
    std::int64_t score;
    bool record, escape, lowScore;
  } cases[] = {
      {5, 16, 0, 100, true, false, false},
      {10, 10, 0, 0, false, false, false},
      {11, 10, 0, 5, false, false, false},
      {0, 0, 2, -3, false, true, true},
  };
  for (const auto& figures : cases) {
    // Starts from the player's own record, so the fields that aren't set here keep their real
    // values.
    ZZGAMEINFO record = users().getMyGameInfo();
    record.win = figures.wins;
    record.lose = figures.losses;
    record.escape = figures.escapes;
    record.score = figures.score;
    users().updateGameInfo(record);
    // Writing to the model doesn't redraw the page; the event does, and the step gives it a frame.
    dispatchEvent(NTF_MY_INFO_UPDATE);
    step();
    SCOPED_TRACE(
        fmt::format("{}/{}, {} escapes, score {}", figures.wins, figures.losses, figures.escapes, figures.score));
    EXPECT_EQ(shows("props/icon_prop_eraser_record_small.png"), figures.record);
    EXPECT_EQ(shows("props/icon_prop_eraser_escape_small.png"), figures.escape);
    EXPECT_EQ(shows("props/icon_prop_eraser_score_small.png"), figures.lowScore);
    // The fill of the bar is drawn for a positive score only, so zero and -3 leave it out
    // altogether.
    EXPECT_EQ(shows("task/icon_task_bar_up.png"), figures.score > 0);
  }
  EXPECT_TRUE(shows("0%      0胜/0负"));
  EXPECT_TRUE(shows("临时工（1级）"));

  support::EventLog asked;
  asked.watchData(NTF_SHOW_PROP_SHOW_DIALOG,
                  [](const PropOffer& wish) { return fmt::format("{} {}", wish.propId, wish.num); });
  // This eraser is visible only because the last row left the score at -3.
  tap("props/icon_prop_eraser_score_small.png");
  EXPECT_THAT(asked.take(), ElementsAre("NTF_SHOW_PROP_SHOW_DIALOG 1007 1"))
      << "the player owns none, so the purchase is offered";
}

TEST_F(UserCentre, TheIdIsCopied) {
  std::vector<std::string> copied;
  // The observer is set up by the launch's own hook and picks the clipboard call out of all calls
  // to the Java side. Its first argument is the text to copy: the bare number, without the label
  // beside it.
  launchLoggedIn({.prepare = [&] {
    java::observeCalls([&](const java::Method& method, const ValueList& arguments) {
      if (std::string_view(method.name) == "copyToDipboard") copied.push_back(arguments.at(0).asString());
    });
  }});
  openCentre();
  tap("复制");
  EXPECT_TRUE(shows("星柚号已复制"));
  EXPECT_THAT(copied, ElementsAre("5000000001"));
}

TEST_F(UserCentre, LeavingTheBagThatTheShopOpenedReturnsToTheShopAndOnlyThen) {
  launchLoggedIn();
  support::EventLog shop;
  shop.watchData(NTF_OPEN_SHOP_WINDOW, [](const ShopWindow& wish) {
    return fmt::format("{} {}", static_cast<int>(wish.tab), wish.bagVisible);
  });
  ShopModel& model = *models().getShopModel();
  // The flag decides what leaving does. It is set by hand in both rounds and must be down after
  // each, or a later visit to the bag would open the shop by mistake.
  for (const bool fromShop : {true, false}) {
    model.setOpenBagFromShop(fromShop);
    dispatchEvent(NTF_SHOW_USERCENTER, UserCenterLayer::Bag);
    wait(0.5);
    back();
    wait(0.5);
    EXPECT_FALSE(centre());
    EXPECT_FALSE(model.getOpenBagFromShop());
    if (fromShop) {
      // The logged values are the tab as a number and the bag's visibility, as the function above
      // puts them together.
      EXPECT_THAT(shop.take(), ElementsAre("NTF_OPEN_SHOP_WINDOW 0 true"));
    } else {
      EXPECT_THAT(shop.take(), testing::IsEmpty());
    }
  }
  // The flag is up, but the centre opens on its information tab, and leaving from there must not
  // bring the shop.
  model.setOpenBagFromShop(true);
  openCentre();
  back();
  wait(0.5);
  EXPECT_THAT(shop.take(), testing::IsEmpty()) << "left from another tab";
}

TEST_F(UserCentre, TheStarsCountTheAccountsProtection) {
  launchLoggedIn();
  RemoteModel& remote = *models().getRemoteModel();
  // The second and third row differ only in the e-mail address, which is therefore worth one star
  // of the five. A guest with nothing bound has none.
  const struct {
    bool guest;
    const char *email, *mobile;
    int realName;
    int stars;
  } cases[] = {{true, "", "", 0, 0}, {false, "", "13800000000", 1, 4}, {false, "a@b.cn", "13800000000", 1, 5}};
  for (const auto& account : cases) {
    remote.setGuest(account.guest);
    users().updateMyEmail(account.email);
    users().updateMyMobileNum(account.mobile);
    models().getRealNameModel()->setRealNameInfo({.status = account.realName});
    EXPECT_EQ(UserInfoPage::getStarCount(), account.stars) << account.guest << account.email << account.mobile;
  }
}

TEST_F(UserCentre, ThePropsDialogsOpenOnlyOnceThePropsBringThem) {
  launchLoggedIn();
  openCentre();
  // No builder is registered under the dialog's name yet, so the event must pass without a dialog
  // and without an error.
  dispatchEvent(NTF_SHOW_USEERASE_DIALOG, 1);
  step();
  EXPECT_FALSE(shows("清除记录"));

  registry().addOn("UseEraseDialog", [](const Value& kind) {
    return RefPtr<engine::Node>(engine::label(fmt::format("清除记录{}", kind.asInt()), 30));
  });
  // Both events come before the next frame, so the second must displace a dialog that has never
  // been drawn.
  dispatchEvent(NTF_SHOW_USEERASE_DIALOG, 2);
  dispatchEvent(NTF_SHOW_USEERASE_DIALOG, 1);
  step();
  EXPECT_TRUE(shows("清除记录1"));
  EXPECT_FALSE(shows("清除记录2")) << "the newer one took its place";
  dispatchEvent(NTF_REMOVE_USEERASE_DIALOG);
  step();
  EXPECT_FALSE(shows("清除记录1"));
}

TEST_F(UserCentre, LeavingWhileAChangeIsUnderWayLeavesNothingBehind) {
  launchLoggedIn();
  const std::size_t before = pageListeners();
  openCentre();
  // The server takes the request but holds the answer back, which keeps the change under way for
  // as long as the test needs.
  webServer.misbehave(support::WebFault::Stall, "/modify/info");
  editProfile("迟到", 1);
  tap("保存");
  EXPECT_TRUE(isWaiting());
  changeScene(SCENE_TYPE::Home, ROOMTYPE::Online);
  wait(1);
  EXPECT_FALSE(centre());
  // The sign of waiting belongs to the request, yet it has to go with the page, or it would block
  // the hall until the answer came.
  EXPECT_FALSE(isWaiting());
  EXPECT_EQ(pageListeners(), before);
  // Lets the held answer go. The model still takes the new name although the page that asked is
  // gone, so the handler must not depend on that page.
  webServer.behave();
  until([] { return models().getUserModel()->getMyDisplayedInfo().name == "迟到"; }, "the late answer");
  wait(1);
  EXPECT_FALSE(centre());
  EXPECT_FALSE(shows("修改成功！")) << "no page is left to say so";
}

}  // namespace
