// The membership by taps: bought in the shop, its pages, and the members' day for members and for others.
#include <gmock/gmock.h>

#include "Journeys/Journey.h"
#include "Models/AppModel.h"
#include "Models/Store/VIPModel.h"
#include "Models/UserModel.h"
#include "Records/Events/PopUpEvents.h"
#include "Support/Servers/OnlineTest.h"
#include "UI/Players/Head.h"

namespace {

class MembershipJourney : public Journey<support::OnlineTest>, public testing::WithParamInterface<engine::Size> {
 protected:
  void logIn() {
    launchLoggedIn({.size = GetParam()});
    wait(1);
  }
  void openMembershipTab() {
    tapWhenThere("home/icon_shop_car.png");
    tapWhenThere("会 员");
  }
  /// The members' day, once the replies of the login are in: the queue's next pass.
  /// The welcome gift comes first in the login's pass; its answer lets the pass go on once the day is known.
  void passTheQueue() {
    until([] { return models().getVIPModel()->getInVIPDay(); }, "the members' day");
    until([this] { return !webServer.calls("/get/welcome/gift/cfg").empty(); }, "the welcome gift's load");
    // The login's own pass reaches the bag once the activities have answered, if the members' day was known by then.
    wait(1);
    if (!shows("每周三会员大礼包最多可领取")) dispatchEvent(EVT_AUTO_START_VIEWS);
  }
  static std::int64_t beans() { return models().getUserModel()->getMyGameInfo().money; }
  static const VIPModel& vip() { return *models().getVIPModel(); }
  static std::string shotName(std::string_view what) { return fmt::format("journey-membership-{}", what); }
};

TEST_P(MembershipJourney, AMonthCardBoughtWithCoinsToppedUpMakesAMember) {
  logIn();
  openMembershipTab();
  EXPECT_TRUE(shows("shop/shop_vip_ad.png"));
  tapWhenThere("1000");
  until("首充会员礼包");
  wait(1);
  EXPECT_TRUE(shows("喇叭x1"));
  EXPECT_TRUE(shows("星柚币不足，推荐购买"));
  tap("common/icon_add.png");
  wait(0.3f);
  until("2000");
  tap("common/icon_sub.png");
  wait(0.3f);
  gallery(shotName("purchase"));
  const std::int64_t before = beans();
  tap("common/btn_blue_m_new.png");
  until([] { return vip().getMyVIPValid(); }, "the membership");
  untilGone("首充会员礼包");
  EXPECT_EQ(vip().getMyVIPType(), VipType::Month);
  EXPECT_EQ(webServer.calls("/shop/buy").size(), 1);
  // The gift of the first card comes with it, and its window is closed.
  until("x10000");
  EXPECT_EQ(beans(), before + 10000);
  tapWhenThere("确 定");
  untilGone("x10000");

  // The hall shows the nameplate of the new member.
  tapWhenThere("common/btn_back_room.png");
  until("vip/nameplate/month_nameplate1.png");
  gallery(shotName("member-home"));
  // The user centre shows the dates and the privileges in colour.
  tap(top<Head>());
  until("我的战绩");
  tapWhenThere("我的特权");
  until("会员到期：");
  wait(1);
  EXPECT_TRUE(shows("vip/icon_privilege_sign.png"));
  EXPECT_FALSE(shows("vip/icon_privilege_sign_gray.png"));
  gallery(shotName("user-centre"));
  back();
  untilGone("我的战绩");

  // The offer of the first purchase is gone from the shop.
  openMembershipTab();
  wait(1);
  EXPECT_FALSE(shows("shop/shop_vip_ad.png"));
}

TEST_P(MembershipJourney, ThePageButtonsOpenTheGiftBagTheLevelsAndThePrivileges) {
  logIn();
  openMembershipTab();
  tapWhenThere("vip/btn_vip_package.png");
  until("会员大礼包");
  wait(1);
  back();
  untilGone("会员大礼包");

  tapWhenThere("vip/btn_vip_level.png");
  until("好遗憾，您还不是会员。");
  wait(1);
  gallery(shotName("levels"));
  back();
  untilGone("好遗憾，您还不是会员。");

  tapWhenThere("vip/btn_vip_privilege.png");
  until("至尊红名");
  wait(1);
  tap("common/icon_exclamation.png");
  until("会员日全天任意场次房费全免");
  wait(0.5f);
  tap("1级");
  untilGone("会员日全天任意场次房费全免");
  const engine::Point middle{GetParam().width / 2.f, GetParam().height / 2.f};
  for (int drag = 0; drag < 3; ++drag) this->drag(middle, middle + engine::Point{0, GetParam().height / 3.f});
  until("查看录像");
  wait(1);
  gallery(shotName("privileges-end"));
  back();
  untilGone("查看录像");
}

TEST_P(MembershipJourney, OnTheMembersDayAMemberTakesHisGiftBag) {
  account.setMembership({.type = 2, .level = 2, .growth = 900, .end = "2024-06-20 12:00:00", .bought = true});
  webServer.amend("/vip/config", {{"isindays", true}});
  logIn();
  passTheQueue();
  until("领 取");
  wait(1);
  const std::int64_t before = beans();
  tap("领 取");
  until([&] { return beans() == before + 4000; }, "the beans of the bag");
  wait(1);
  gallery(shotName("bag-taken"));
  // Taken, it cannot be taken again.
  tap("领 取");
  wait(1);
  EXPECT_EQ(beans(), before + 4000);
  EXPECT_EQ(webServer.calls("/vip/award").size(), 1);
}

TEST_P(MembershipJourney, OnTheMembersDayOthersAreOfferedTheMembershipAndTryTwoPrivileges) {
  webServer.amend("/vip/config", {{"isindays", true}});
  logIn();
  passTheQueue();
  until("每周三会员大礼包最多可领取");
  wait(1);
  tapWhenThere("领 取");
  tapWhenThere("开通会员");
  until("首充会员礼包");
  wait(1);
  back();
  untilGone("首充会员礼包");
  // Closing the bag lets the queue go on to the trial.
  back();
  until("亲爱的玩家，恭喜您获得免费体验会员特权资格，快去选择吧！");
  wait(1);
  tap("领取特权");
  until("领取成功（当天生效）");
  until("您已领取特权（当天有效），点击下方图标查看特权详情");
  until([] { return vip().isPrivilegeIdValid(16) && vip().isPrivilegeIdValid(11); }, "the two privileges");
  gallery(shotName("trial-taken"));

  // Becoming a member closes the page.
  account.change([](support::Person& player) { player.coins = 5000; });
  models().getUserModel()->updateMyCoin(5000);
  tap("成为会员");
  until("首充会员礼包");
  wait(1);
  tap("common/btn_blue_m_new.png");
  untilGone("您已领取特权（当天有效），点击下方图标查看特权详情");
  EXPECT_TRUE(vip().getMyVIPValid());
}

INSTANTIATE_TEST_SUITE_P(Screens, MembershipJourney, testing::ValuesIn(support::SCREEN_SIZES),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.width, info.param.height); });

}  // namespace
