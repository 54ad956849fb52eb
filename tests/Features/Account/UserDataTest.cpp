// Fetching the players' data after a payment.
#include <gmock/gmock.h>

#include "Core/EventWrapper.h"
#include "Models/AppModel.h"
#include "Models/UserModel.h"
#include "Records/Events/AccountEvents.h"
#include "Records/Events/StoreEvents.h"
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

}  // namespace
