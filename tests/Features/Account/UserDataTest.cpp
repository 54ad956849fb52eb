// Fetching the players' data after a payment, and however long the replies.
#include <gmock/gmock.h>

#include <chrono>

#include "Core/EventWrapper.h"
#include "Models/AppModel.h"
#include "Models/Store/VIPModel.h"
#include "Models/UserModel.h"
#include "Records/Events/AccountEvents.h"
#include "Records/Events/HandEvents.h"
#include "Records/Events/ModelEvents.h"
#include "Records/Events/PopUpEvents.h"
#include "Records/Events/StoreEvents.h"
#include "Support/EventLog.h"
#include "Support/Servers/OnlineTest.h"

namespace {

using UserData = support::OnlineTest;

TEST_F(UserData, AnIdPastThirtyTwoBitsIsAskedForWholeAndTheAutomaticPurchaseGoesOnce) {
  launchLoggedIn();
  struct Counter : EventWrapper {
    int purchases = 0;
  } counter;
  counter.addEventListener(EVT_GET_AUTOBUY_PROP_INFO, [&] { ++counter.purchases; });
  const std::size_t before = webServer.calls("/userinfo").size();
  const auto id = static_cast<std::int64_t>(support::PLAYER.id);
  ASSERT_GT(id, std::int64_t{1} << 32);
  dispatchEvent(EVT_UPDATE_USER, UserUpdate{static_cast<std::uint64_t>(id), true});
  until([&] { return webServer.calls("/userinfo").size() > before && counter.purchases > 0; }, "the user's data");
  wait(1);
  EXPECT_EQ(webServer.calls("/userinfo").back()["u"], std::to_string(id));
  EXPECT_EQ(counter.purchases, 1);
}

// Replies that list the player 20,000 times, and a list of trial privileges as long, are read in time that grows with
// their size, and each updates the player's data once.
TEST_F(UserData, ALongReplyIsReadQuicklyAndUpdatesThePlayerOnce) {
  launchLoggedIn();
  constexpr int LISTED = 20'000;
  const std::string me = std::to_string(support::PLAYER.id);
  std::string users, games, options;
  for (int line = 0; line < LISTED; ++line) {
    users += fmt::format(R"({}{{"id":{},"coin":{},"nick":"柚子同学"}})", line ? "," : "", me, line);
    games += fmt::format(R"({}{{"userid":{},"money":{},"score":7}})", line ? "," : "", me, line);
    options += fmt::format(R"({}{{"privilegeid":{},"name":"特权","canget":1,"status":{}}})", line ? "," : "", line % 20,
                           line % 2);
  }
  webServer.answer("/userinfo", R"({"code":0,"users":[)" + users + "]}");
  webServer.answer("/gameinfo", R"({"code":0,"users":[)" + games + "]}");
  webServer.answer("/vip/exper/info", R"({"code":0,"status":1,"canget":1,"content":[)" + options + "]}");
  support::EventLog events;
  events.watch(NTF_MY_INFO_UPDATE);
  events.watchData(NTF_INFO_UPDATE);
  const std::size_t asked = webServer.calls("/gameinfo").size() + webServer.calls("/userinfo").size(),
                    offered = webServer.calls("/vip/exper/info").size();
  const auto start = std::chrono::steady_clock::now();
  dispatchEvent(EVT_GET_VIP_EXP_OPTONS, 0);
  until([&] { return models().getVIPModel()->getExperienceInfo().options.size() == LISTED; }, "the trial privileges");
  wait(1);
  EXPECT_THAT(events.take(), testing::ElementsAre("NTF_MY_INFO_UPDATE"));
  EXPECT_EQ(webServer.calls("/vip/exper/info").size(), offered + 1);
  dispatchEvent(EVT_NEW_USER, support::PLAYER.id);
  until(
      [&] {
        const UserModel* users = models().getUserModel();
        return users->getMyGameInfo().money == LISTED - 1 && users->getMyUserInfo().coin == LISTED - 1;
      },
      "the player's data from the last lines");
  wait(1);
  EXPECT_THAT(events.take(), testing::UnorderedElementsAre("NTF_INFO_UPDATE " + me, "NTF_INFO_UPDATE " + me,
                                                           "NTF_MY_INFO_UPDATE", "NTF_MY_INFO_UPDATE"))
      << "once for each reply";
  EXPECT_EQ(webServer.calls("/gameinfo").size() + webServer.calls("/userinfo").size(), asked + 2);

  // Most of it is the stand-in server's; a reading that grows with the square of the lists takes minutes.
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(60));
}

// The player's coins come with his profile, his beans with his game figures: the coins reach the bars that show them
// even when the game figures do not come.
TEST_F(UserData, ThePlayersCoinsAloneAreToldToTheBars) {
  launchLoggedIn();
  webServer.misbehave(support::WebFault::Refuse, "/gameinfo");
  account.change(support::cause::PURCHASE, [](support::Person& player) { player.coins += 1'000; });
  support::EventLog events;
  events.watch(NTF_MY_INFO_UPDATE);
  const std::size_t asked = webServer.calls("/userinfo").size();
  dispatchEvent(EVT_NEW_USER, support::PLAYER.id);
  until([&] { return webServer.calls("/userinfo").size() > asked; }, "the player's profile");
  wait(1);
  EXPECT_EQ(models().getUserModel()->getMyUserInfo().coin, static_cast<std::uint64_t>(support::PLAYER.coins + 1'000));
  EXPECT_THAT(events.take(), testing::ElementsAre("NTF_MY_INFO_UPDATE"));
  webServer.behave();
}

}  // namespace
