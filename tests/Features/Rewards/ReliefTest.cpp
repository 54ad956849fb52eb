/*
 * Runs the client, logged in to a test server, through the relief that a player short of beans can
 * claim, and through the purchase offered beside it. Each test first sets the account or a model,
 * then taps or dispatches an event, waits for the screen to follow, and compares the dialog, the
 * displayed balance and the logged events. The account must be set before the step that fetches
 * it, because the client learns of a change only by asking. The tests are repeated for every
 * listed screen size.
 */
#include <gmock/gmock.h>

#include "Core/AppView.h"
#include "Core/Registry.h"
#include "Features/Rewards/Relief/FreeChargeDialog.h"
#include "Features/Rewards/Relief/InfiniteGiftFreeCharge.h"
#include "Models/AppModel.h"
#include "Models/LocalStorageModel.h"
#include "Models/RemoteModel.h"
#include "Models/Rewards/FreeChargeModel.h"
#include "Models/Rewards/RewardPurchaseModel.h"
#include "Models/Store/VIPModel.h"
#include "Models/UserModel.h"
#include "Records/Events/ConnectionEvents.h"
#include "Records/Events/CoreEvents.h"
#include "Records/Events/HandEvents.h"
#include "Records/Events/PurchaseEvents.h"
#include "Records/Events/ResultEvents.h"
#include "Records/Events/RewardEvents.h"
#include "Records/Events/StoreEvents.h"
#include "Records/PropIds.h"
#include "Support/EventLog.h"
#include "Support/Servers/OnlineTest.h"
#include "UI/Buttons/LabelButton.h"
#include "UI/Messages/WaitingLayer.h"

namespace {

using testing::ElementsAre;

// One claim pays RELIEF, so a balance of 10 becomes 2010. RELIEFS_A_DAY is the number left at the
// start, and the dialog counts down from it: 3/3 at first, 2/3 after one claim.
constexpr int RELIEF = 2000, RELIEFS_A_DAY = 3;

class Relief : public support::OnlineTest, public testing::WithParamInterface<engine::Size> {
 protected:
  // Null while no relief dialog is on top, so tests use it both to wait for the dialog and to
  // prove it closed. It is looked up at each call, so no pointer to a closed dialog is kept.
  FreeChargeDialog* dialog() const { return top<FreeChargeDialog>(); }
  // The balance as the client displays it, not the account's own, so a payment that never reached
  // the screen fails the test.
  std::int64_t beans() const { return models().getUserModel()->getMyDisplayedInfo().money; }
  bool waits() const { return WaitingLayer::sharedInstance()->isShowing(); }
  void enterBeginnersRoom() {
    tap("home/btn_room_classic_new.png");
    until("1千-10万豆");
    tap("1千-10万豆");
  }
};

TEST_P(Relief, ARoomRefusedForWantOfBeansOffersReliefWhoseClaimPaysAndSeatsThePlayer) {
  support::EventLog events;
  // Both events are watched, but only the quick entry is expected below. This also proves that the
  // not-enough-money event was not raised while relief was left.
  events.watch(NTF_GAME_MONEY_NOT_ENOUGH, EVT_QUICK_ENTER);
  // Ten beans lie below the room's lower bound of 1000, so the entry is refused.
  account.setBeans(10);
  account.setReliefsLeft(RELIEFS_A_DAY);
  launchLoggedIn({.size = GetParam()});
  untilGone("凯岚账号登录成功！");
  enterBeginnersRoom();
  until([this] { return dialog() != nullptr; }, "the relief dialog");
  wait(0.5);
  EXPECT_FALSE(waits());
  EXPECT_TRUE(models().getRemoteModel()->getbOpenSaveDialog()) << "a share now counts as the relief's";
  ASSERT_TRUE(dialog()->memberButton()) << "not a member: the membership is offered beside";
  EXPECT_EQ(dialog()->claimButton()->getButtonLabel()->text(), "普通领取2000豆");
  EXPECT_TRUE(shows("3/3次"));
  gallery("relief_non_member");

  tap(dialog()->claimButton());
  until("啊哈！又有钱了，赶紧去游戏吧！");
  EXPECT_EQ(beans(), 10 + RELIEF);
  EXPECT_FALSE(dialog());
  // The flag lives as long as the dialog: set while it is open, cleared once the claim has closed
  // it.
  EXPECT_FALSE(models().getRemoteModel()->getbOpenSaveDialog());
  EXPECT_THAT(events.take(), ElementsAre("EVT_QUICK_ENTER"));
  until([] { return models().getSceneType() == SCENE_TYPE::Game; }, "a seat at a table");

  // Broke again at the table: the game server refuses the start while relief is left.
  account.setBeans(10);
  until("准 备");
  wait(0.5);
  tap("准 备");
  until([this] { return dialog() != nullptr; }, "the relief dialog at the table");
  EXPECT_TRUE(shows("2/3次"));
}

TEST_P(Relief, WithNoReliefLeftTheStoresOfferIsAskedForAndAFailedClaimKeepsTheDialog) {
  support::EventLog events;
  events.watch(NTF_GAME_MONEY_NOT_ENOUGH);
  events.watchData(EVT_COMMON_ERROR_CODE);
  account.setBeans(10);
  account.setReliefsLeft(RELIEFS_A_DAY);
  launchLoggedIn({.size = GetParam()});
  untilGone("凯岚账号登录成功！");

  // Only the claim's path fails, so the dialog itself can still be fetched and opened.
  webServer.misbehave(support::WebFault::Empty, "/get/free/charge");
  dispatchEvent(EVT_GET_FREECHARGE_INFO);
  until([this] { return dialog() != nullptr; }, "the relief dialog");
  tap(dialog()->claimButton());
  // A fixed wait, since a failed claim leaves the dialog as it was and gives no change to wait
  // for.
  wait(2);
  EXPECT_THAT(events.take(), ElementsAre("EVT_COMMON_ERROR_CODE -10"));
  EXPECT_TRUE(dialog());
  EXPECT_EQ(beans(), 10);
  EXPECT_FALSE(waits());
  back();  // the error dialog
  wait(0.5);
  webServer.behave();

  // The old dialog has to go first, or the later check that none is open would see this one.
  dispatchEvent(NTF_CLOSE_CHARGE_WINDOW);
  account.setReliefsLeft(0);
  // Drops what was logged so far, so the wait below can end only on an event that the next request
  // causes.
  events.take();
  dispatchEvent(EVT_GET_FREECHARGE_INFO);
  until([&events] { return !events.take().empty(); }, "the store's offer");
  EXPECT_FALSE(dialog());
  EXPECT_FALSE(models().getRemoteModel()->getTipInEnterRoom());
}

TEST_P(Relief, TheDialogShowsWhatAMemberGetsAndTheUnlimitedOffer) {
  launchLoggedIn({.size = GetParam()});
  untilGone("凯岚账号登录成功！");
  struct Case {
    const char* name;
    bool member;
    bool unlimited;
    const char* line;
  };
  for (const Case& test :
       {Case{"relief_member", true, false, "可领"}, Case{"relief_unlimited", false, true, "无限次 已多领4次"}}) {
    SCOPED_TRACE(test.name);
    // The membership is set both ways, because the second case must undo the first one's. The
    // client sees it only after the fetch below.
    account.setMembership(
        test.member
            ? support::Membership{.type = 2, .level = 3, .growth = 2000, .end = "2024-06-20 12:00:00", .bought = true}
            : support::Membership{});
    dispatchEvent(EVT_GET_VIP_INFO);
    wait(1);
    // A copy is changed and stored back before the window opens, so the dialog shows these
    // figures. The 4 of total_times is the one in "已多领4次".
    ZZCHARGEINFO info = models().getFreeChargeModel()->getChargeInfo();
    info.freemoney = RELIEF;
    info.vipprsent = 4000;
    info.times = 2;
    info.maxtime = 3;
    info.status = test.unlimited;
    info.total_times = 4;
    info.total_money = 8000;
    models().getFreeChargeModel()->setChargeInfo(info);
    dispatchEvent(NTF_OPEN_CHARGE_WINDOW);
    until([this] { return dialog() != nullptr; }, "the relief dialog");
    wait(0.5);
    EXPECT_TRUE(shows(test.line));
    // Holds in both directions: a member has no membership button, and anyone else must have one.
    EXPECT_EQ(dialog()->memberButton() == nullptr, test.member);
    gallery(test.name);
    back();
    // Without this wait the next case could take the closing dialog for its own.
    until([this] { return dialog() == nullptr; }, "the Back key to close it");
  }
}

TEST_P(Relief, TheUnlimitedReliefOfferSellsItsGoodsAndOpensNothingWithoutAnOffer) {
  launchLoggedIn({.size = GetParam()});
  untilGone("凯岚账号登录成功！");
  EXPECT_FALSE(registry().createAddOn(InfiniteGiftFreeCharge::NAME, 6)) << "no offer of that type was sent";

  const ZZREWARDPURCHASEINFO offer{.type = REWARDPURCHASE_TYPE::UnlimitedRelief,
                                   .timeleft = 3600,
                                   .productid = "pelmarhd_dou5",
                                   .reward = {{.id = PropId::Beans, .num = 50000}}};
  models().getRewardPurchaseModel()->setRewardPurchase({offer});
  // The same call that gave null above gives a window once the model holds an offer. The reference
  // keeps the window alive even after it leaves its layer.
  RefPtr<engine::Node> window = registry().createAddOn(InfiniteGiftFreeCharge::NAME, 6);
  ASSERT_TRUE(window);
  AppView::getInstance()->addTo(LAYER_WINDOW, window);
  wait(0.5);
  EXPECT_TRUE(shows("50000豆"));
  EXPECT_TRUE(shows("5")) << "the price in yuan";
  gallery("relief_unlimited_offer");

  support::EventLog events;
  events.watchData(EVT_PAY_GOODS, [](GoodsName goods) { return static_cast<int>(goods); });
  events.watchData(NTF_CLOSE_WINDOW);
  // The offers were loaded again meanwhile: the purchase takes what is on offer now.
  ZZREWARDPURCHASEINFO renewed = offer;
  // Only the model changes while the window stays open. Beans100K in the event therefore shows
  // that the button looks up the offer when pressed, not when the window was built.
  renewed.productid = "pelmarhd_dou10";
  models().getRewardPurchaseModel()->setRewardPurchase({renewed});
  tap(static_cast<InfiniteGiftFreeCharge*>(window.get())->buyButton());
  EXPECT_THAT(events.take(), ElementsAre(fmt::format("EVT_PAY_GOODS {}", static_cast<int>(GoodsName::Beans100K)),
                                         "NTF_CLOSE_WINDOW RewardPurchaseMediator"));

  // A way of paying used before is taken again at once.
  events.watchData(EVT_QUICK_PAY_GOODS, [](const QuickPayment& pay) {
    return fmt::format("{} {}", static_cast<int>(pay.goods), static_cast<int>(pay.payType));
  });
  window->remove();
  window = registry().createAddOn(InfiniteGiftFreeCharge::NAME, 6);
  AppView::getInstance()->addTo(LAYER_WINDOW, window);
  wait(0.5);
  // The first purchase has loaded the offers again, and has been paid for by WeChat.
  models().getRewardPurchaseModel()->setRewardPurchase({renewed});
  // A stored way of paying makes the button send the quick payment with that type. EVT_PAY_GOODS
  // is still watched, so the exact list below proves it is not sent as well.
  models().getLocalStorageModel()->setPayType(PayType::WeChat);
  tap(static_cast<InfiniteGiftFreeCharge*>(window.get())->buyButton());
  EXPECT_THAT(events.take(),
              ElementsAre(fmt::format("EVT_QUICK_PAY_GOODS {} {}", static_cast<int>(GoodsName::Beans100K),
                                      static_cast<int>(PayType::WeChat)),
                          "NTF_CLOSE_WINDOW RewardPurchaseMediator"));
  window->remove();
}

INSTANTIATE_TEST_SUITE_P(Screens, Relief, testing::ValuesIn(support::SCREEN_SIZES));

}  // namespace
