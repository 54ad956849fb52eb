// 点我登录 on the home of a player who is not logged in: he waits behind the waiting overlay, for the twelve seconds
// that a silent login kit is given, or only as long as a web server that nobody runs takes to refuse.
#include "Models/AppModel.h"
#include "Platform/Settings/Settings.h"
#include "Support/Harness/GameTest.h"
#include "UI/Messages/WaitingLayer.h"

namespace {

constexpr char LOG_IN[] = "button/btn_clickMe.png";
constexpr char FAILED[] = "您没登录成功，点击再试一次";
/// The text of a web request that found no server.
constexpr char NO_ANSWER[] = "哎呀，网络实在太差啦，多试几次吧！";

bool waits() { return WaitingLayer::sharedInstance()->isShowing(); }

using OfflineLogin = support::GameTest;

TEST_F(OfflineLogin, ASilentKitIsWaitedForBehindTheOverlayUntilTheLoginIsToldToHaveFailed) {
  launchToHome();
  tap(LOG_IN);
  step();
  EXPECT_TRUE(waits());
  EXPECT_TRUE(shows("bg/bg_loading.png"));
  gallery("home-login-waiting");

  // As under every overlay, the home beneath takes no tap meanwhile.
  tap("home/btn_more_plays.png");
  wait(11);
  EXPECT_TRUE(waits());
  EXPECT_EQ(models().getSceneType(), SCENE_TYPE::Home);
  EXPECT_FALSE(shows(FAILED));

  until(FAILED, 1.5f);
  EXPECT_FALSE(waits());
  EXPECT_FALSE(shows("bg/bg_loading.png"));

  // Trying again waits again.
  tap("再试一次");
  step();
  EXPECT_TRUE(waits());
  until(FAILED, 13);
  EXPECT_FALSE(waits());
}

TEST_F(OfflineLogin, AKitThatAnswersMeetsARefusedConnectionAtOnceAndNoLaterFailure) {
  // The kit signs the player in, and nothing listens where the web server should be.
  launchToHome({.prepare = [] { settings().kitAccount = "10086"; }});
  until(NO_ANSWER);  // the home's own login as it opened
  tap("确 定");
  untilGone(NO_ANSWER);

  tap(LOG_IN);
  until(NO_ANSWER, 1);
  EXPECT_FALSE(waits());
  tap("确 定");
  wait(13);
  EXPECT_FALSE(shows(FAILED)) << "the kit did answer";
  EXPECT_FALSE(waits());
}

}  // namespace
