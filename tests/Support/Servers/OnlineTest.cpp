#include "Support/Servers/OnlineTest.h"

#include <chrono>
#include <thread>

#include "Core/App.h"
#include "Models/AppModel.h"
#include "Models/RemoteModel.h"
#include "Net/Socket/ConnectProxy.h"
#include "UI/Messages/WaitingLayer.h"

namespace support {

using namespace std::chrono_literals;

OnlineTest::OnlineTest() {
  everyFrame([this](float seconds) { serve(seconds); });
}

LaunchOptions OnlineTest::withServers(LaunchOptions options) const {
  // The caller's own step is moved into the new one, which then takes its place; it runs last, so
  // it finds the settings applied.
  options.prepare = [this, prepare = std::move(options.prepare)] {
    applySettings();
    if (signInMetBefore && RemoteModel().getAutoSignLayerCount() == 0) RemoteModel().addAutoSignLayerCount();
    if (prepare) prepare();
  };
  return options;
}

void OnlineTest::launchLoggedIn(LaunchOptions options) {
  launchToHome(withServers(std::move(options)));
  // The game server's answers come in on a thread of their own, in no set number of frames: while its login is
  // under way each frame leaves that thread a little real time.
  until(
      [] {
        if (!app->connectProxy->isLogin()) std::this_thread::sleep_for(1ms);
        return models().getRemoteModel()->isOnline() && app->connectProxy->isLogin();
      },
      "the login to both servers");
  wait(1);
  referee.watchFromNow();
}

void OnlineTest::TearDown() {
  // The base goes first, so that whatever reaches the servers during its teardown is still counted
  // below.
  GameTest::TearDown();
  EXPECT_EQ(webServer.complaints(), std::vector<std::string>()) << "the web server did not understand these";
  EXPECT_EQ(gameServer.fouls(), std::vector<std::string>()) << "the game server refused these plays";
}

void OnlineTest::expectEachFaultLiftsTheOverlay(std::span<const Request> requests,
                                                std::initializer_list<WebFault> faults) {
  for (const WebFault fault : faults) {
    for (const Request& request : requests) {
      webServer.misbehave(fault, request.first);
      expectTheOverlayLifted(request, std::to_string(static_cast<int>(fault)));
      // Ends the fault before the next path gets its own.
      webServer.behave();
    }
  }
}

void OnlineTest::expectEachMutationLiftsTheOverlay(std::span<const Request> requests, std::uint64_t seeds) {
  for (std::uint64_t seed = 1; seed <= seeds; ++seed) {
    // Set once a seed, not once a request: 3 seeds over 2 requests make 6 checks.
    webServer.misbehave(WebMischief{.faults = {WebFault::Mutate}, .percent = 100, .seed = seed});
    for (const Request& request : requests) expectTheOverlayLifted(request, "seed " + std::to_string(seed));
  }
  webServer.behave();
}

void OnlineTest::expectTheOverlayLifted(const Request& request, const std::string& after) {
  const auto waits = [] { return WaitingLayer::sharedInstance()->isShowing(); };
  const auto& [path, send] = request;
  const int before = webServer.callsMade(path);
  send();
  // The overlay may not be up yet right after the sending, so its absence counts only once the
  // server has seen a new call.
  until([&] { return webServer.callsMade(path) > before && !waits(); }, path);
  // Looks again half a second later, which catches an overlay that came back after the answer.
  wait(0.5f);
  EXPECT_FALSE(waits()) << path << " " << after;
}

}  // namespace support
