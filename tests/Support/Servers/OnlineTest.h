// The fixture for tests of the running game with the stand-in servers behind it. A request that the web server
// does not understand, or a play that breaks the rules, fails the test.
#pragma once

#include "Support/Harness/GameTest.h"
#include "Support/Servers/StandIns.h"

namespace support {

class OnlineTest : public GameTest, public StandIns {
 protected:
  OnlineTest();

  /// `options` for `launch` or `launchToHome`, with the settings that lead to the servers.
  LaunchOptions withServers(LaunchOptions options = {}) const;
  /// Launches, and steps until the game has logged itself in to both servers and the hall is at rest.
  void launchLoggedIn(LaunchOptions options = {});

  void TearDown() override;
};

}  // namespace support
