// A web server that answers every request with sound JSON swollen up to what a reply may hold once unpacked: every
// text thousands of characters long and every list a thousand entries. Round after round, the game keeps no more of
// it than a few screens' worth, and it still answers a tap.
#include <malloc.h>

#include <algorithm>
#include <functional>
#include <string>

#include "Core/EventWrapper.h"
#include "Records/Edition.h"
#include "Records/Events/ConnectionEvents.h"
#include "Records/Events/ExchangeEvents.h"
#include "Records/Events/HallEvents.h"
#include "Records/Events/HornEvents.h"
#include "Records/Events/PopUpEvents.h"
#include "Records/Events/RewardEvents.h"
#include "Records/Events/StoreEvents.h"
#include "Records/Web/Goods.h"
#include "Support/Servers/OnlineTest.h"

namespace {

/// What the process holds from the allocator: the game's and the stand-ins' alike.
std::size_t heapInUse() {
  const struct mallinfo2 heap = mallinfo2();
  return heap.uordblks + heap.hblkhd;
}

constexpr std::size_t MB = 1 << 20;

using SwollenReplies = support::OnlineTest;

TEST_F(SwollenReplies, LeaveTheGameHoldingLittleMoreRoundAfterRoundAndATapStillAnswers) {
  launchLoggedIn();
  // The hall's lists and the pictures that they name, each of which a model keeps.
  const std::function<void()> asks[] = {
      [] { dispatchEvent(EVT_GET_ROOM_LIST_INFO, std::string(LOGIC_VERSION)); },
      [] { dispatchEvent(EVT_GET_SHOP_CONFIG_INFO, SHOP_TYPE::Coins); },
      [] { dispatchEvent(EVT_GET_PROPS_INFO, false); },
      [] { dispatchEvent(EVT_GET_EXCHANG_REWARD_INFO, 1); },
      [] { dispatchEvent(EVT_GET_REWARDPURCHASE_CONFIG, -1); },
      [] { dispatchEvent(EVT_ATTACHED_GAME_CONFIG, 0); },
      [] { dispatchEvent(EVT_GET_AWARD_LIST, 0); },
      [] { dispatchEvent(EVT_GET_ACTIVITY_INFO, 0); },
      [] { dispatchEvent(EVT_MAIL_UPDATE_LIST); },
  };
  const auto askAll = [&] {
    for (const auto& ask : asks) {
      ask();
      wait(1.5);
    }
  };
  askAll();
  const std::size_t ground = heapInUse();

  webServer.misbehave(support::WebMischief{.faults = {support::WebFault::Swell}, .percent = 100, .seed = 1});
  std::size_t most = 0;
  for (int round = 0; round < 3; ++round) {
    askAll();
    most = std::max(most, heapInUse());
  }
  const std::size_t grown = most > ground ? most - ground : 0;
  EXPECT_LT(grown, 32 * MB) << "the game held " << grown / MB << " MB more after swollen replies";

  // The windows that the swollen lists opened close with Back, and the hall answers a tap.
  for (int presses = 0; presses < 8 && (shows("邮 件") || shows("公告")); ++presses) {
    back();
    wait(0.5);
  }
  tap("home/btn_room_classic_new.png");
  until("home/btn_quick_enter_new.png");
}

}  // namespace
