#include "Support/Servers/OnlineTest.h"

#include "Models/AppModel.h"
#include "Models/RemoteModel.h"

namespace support {

OnlineTest::OnlineTest() {
  everyFrame([this](float seconds) { serve(seconds); });
}

LaunchOptions OnlineTest::withServers(LaunchOptions options) const {
  options.prepare = [this, prepare = std::move(options.prepare)] {
    applySettings();
    if (prepare) prepare();
  };
  return options;
}

void OnlineTest::launchLoggedIn(LaunchOptions options) {
  launchToHome(withServers(std::move(options)));
  until([] { return models().getRemoteModel()->isOnline(); }, "the login");
  wait(1);
}

void OnlineTest::TearDown() {
  GameTest::TearDown();
  EXPECT_EQ(webServer.complaints(), std::vector<std::string>()) << "the web server did not understand these";
  EXPECT_EQ(gameServer.fouls(), std::vector<std::string>()) << "the game server refused these plays";
}

}  // namespace support
