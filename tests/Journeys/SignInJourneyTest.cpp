// The day's sign-in from the home by taps, and a missed day made up with the card from the bag.
#include "Features/Hall/Navigate/NavigateBanner.h"
#include "Features/Rewards/Awards/GetAwardAnimateLayer.h"
#include "Features/Rewards/SignIn/SignLayer.h"
#include "Journeys/OnlineJourney.h"
#include "Models/AppModel.h"
#include "Models/Exchange/PropsModel.h"
#include "UI/Buttons/LabelButton.h"

namespace {

class SignInJourney : public OnlineJourney {
 protected:
  // A Wednesday: Monday signed, Tuesday missed.
  SignInJourney() { daysLater(2); }
  SignLayer* dialog() const { return top<SignLayer>(); }
  void takeAward() {
    until([this] { return top<GetAwardAnimateLayer>() != nullptr; }, "the award overlay");
    wait(0.5);
    tap(top<GetAwardAnimateLayer>()->okButton());
    wait(0.5);
  }
};

TEST_F(SignInJourney, TheReSignTakesTheCardFromTheBagAndTheCountShowsIt) {
  launchLoggedIn();
  untilGone("凯岚账号登录成功！");
  EXPECT_TRUE(all<NavigateBanner>().front()->signRedDot()->isVisible()) << "today is not signed";
  tapWhenThere("home/btn_sign.png");
  until([this] { return dialog() != nullptr; }, "the sign-in dialog");
  wait(0.5);
  tap("签到500豆");
  takeAward();
  EXPECT_TRUE(shows("补签卡:"));
  EXPECT_TRUE(shows("1张")) << "the bag holds one card";
  EXPECT_FALSE(all<NavigateBanner>().front()->signRedDot()->isVisible());

  tap("补 签");
  takeAward();
  EXPECT_TRUE(shows("0张"));
  EXPECT_EQ(models().getPropsModel()->getPropNum(1006), 0);
  EXPECT_EQ(account.player().hold(1006).num, 0) << "the server took it too";
  EXPECT_EQ(dialog()->actionButton()->getButtonLabel()->text(), "无漏签");
  gallery("sign_in_resigned");
}

// The run of days signed goes with the player to the table, where his card tells it.
TEST_F(SignInJourney, ThePlayersCardAtTheTableCountsTheDaysSignedInARow) {
  launchLoggedIn();
  untilGone("凯岚账号登录成功！");
  tapWhenThere("home/btn_sign.png");
  until([this] { return dialog() != nullptr; }, "the sign-in dialog");
  wait(0.5);
  tap("签到500豆");
  takeAward();
  tap("补 签");
  takeAward();
  EXPECT_TRUE(shows("连签3天，明日515豆"));
  tap("common/btn_blue_close.png");
  until([this] { return dialog() == nullptr; }, "the sign-in dialog gone");

  tapWhenThere(CLASSIC.entry);
  tapWhenThere(CLASSIC.level);
  until("准 备");
  wait(0.5);
  tap(fmt::format("face/face{}.jpg", account.player().portrait));
  until("连签3天");
}

}  // namespace
