// A reply that would take the game's memory is refused as it comes, and the hall goes on as after a failed one.
#include <gmock/gmock.h>

#include "Models/AppModel.h"
#include "Models/RoomModel.h"
#include "Models/Social/MailModel.h"
#include "Platform/Engine/Http/HttpClient.h"
#include "Records/Events/RoomEvents.h"
#include "Support/Hostile.h"
#include "Support/Servers/OnlineTest.h"

namespace {

using HostileReplies = support::OnlineTest;

TEST_F(HostileReplies, ACountThatUnpacksToGigabytesLeavesTheHallAsItWasAndAnsweringTaps) {
  launchLoggedIn();
  auto counts = [this] { return webServer.calls("/online/count").size(); };
  const int classic = models().getRoomModel()->getPlayersNum(PLAYERTYPE::Classic);
  ASSERT_GT(classic, 0);
  // Marks the hall's data as fresh now, so that the wait of 300 seconds makes it exactly old
  // enough for the refresh to fetch again.
  models().getMailModel()->updateFreshTime();
  wait(300);
  // Set after the login, whose own fetch of the counts has to succeed to give the value compared
  // at the end.
  webServer.misbehave(support::WebFault::Bomb, "/online/count");
  const support::MemoryPeak peak;
  const auto before = counts();
  const auto start = std::chrono::steady_clock::now();
  dispatchEvent(EVT_WEB_ENTER_HALL_REFRESH);
  // The server counts the call as soon as it arrives, so the client must also have become idle
  // before the answer is known to be dealt with.
  untilInRealTime([&] { return counts() > before && !engine::http().busy(); }, "the count's answer");
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
  // The multiplication binds tighter than the shift, so the limit is 200 MiB, or 209,715,200
  // bytes, times the factor.
  EXPECT_LT(peak.grownBytes(), support::SANITIZED_MEMORY * std::uint64_t{200} << 20);
  EXPECT_EQ(models().getRoomModel()->getPlayersNum(PLAYERTYPE::Classic), classic);
  webServer.behave();

  wait(3.5);
  tap("home/btn_more_plays.png");
  until("home/btn_room_match_big.png");
}

}  // namespace
