// A gift code redeemed by taps from the prize exchange: its rewards pop in and the beans rise; a second try of the
// same code, and a code that does not exist, say why.
#include "Features/Rewards/Chests/GiftExchangeLayer.h"
#include "Features/Rewards/Chests/RewardWindow.h"
#include "Journeys/OnlineJourney.h"
#include "Models/AppModel.h"
#include "Models/UserModel.h"
#include "UI/Buttons/TintButton.h"
#include "UI/Messages/WaitingLayer.h"

namespace {

using GiftCodeJourney = OnlineJourney;

TEST_F(GiftCodeJourney, ACodeFromThePrizeExchangePaysOnceAndAWrongOneSaysWhy) {
  launchLoggedIn();
  untilGone("凯岚账号登录成功！");
  const std::int64_t before = models().getUserModel()->getMyDisplayedInfo().money;
  const auto redeem = [this](std::string_view code) {
    tapWhenThere("icon/icon_gift_exchange.png");
    until([this] { return top<GiftExchangeLayer>() != nullptr; }, "the gift-code dialog");
    wait(0.5);
    tap("请输入兑换码");
    type(code);
    tap(top<GiftExchangeLayer>()->redeemButton());
  };
  tapWhenThere("button/btn_exchange.png");
  redeem("XINGYOU888");
  until([this] { return top<RewardWindow>() != nullptr; }, "the code's rewards");
  wait(2.5);
  EXPECT_EQ(top<RewardWindow>()->cells().size(), 4);
  EXPECT_EQ(models().getUserModel()->getMyDisplayedInfo().money, before + 8888);
  gallery("gift_code_journey");
  tap("点击屏幕任意地方可返回");
  wait(0.5);
  EXPECT_FALSE(top<RewardWindow>());

  redeem("XINGYOU888");
  until("该兑换码已使用");
  untilGone("该兑换码已使用");
  redeem("XINGYOU999");
  until("兑换码不存在或已过期");
  EXPECT_FALSE(top<RewardWindow>());
  EXPECT_FALSE(WaitingLayer::sharedInstance()->isShowing());
  EXPECT_EQ(models().getUserModel()->getMyDisplayedInfo().money, before + 8888);
}

}  // namespace
