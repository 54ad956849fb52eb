// The fixture for tests of the running game with the stand-in servers behind it. A request that the web server
// does not understand, or a play that breaks the rules, fails the test.
#pragma once

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <span>
#include <utility>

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
  std::optional<std::string> judgeTheEnd() override { return referee.settle(endShotName()); }

  /// Watches the books from the login on, in `launchLoggedIn`.
  Referee referee{*this, this};

  /// The stand-in's day is not signed, and a device meets the sign-in by itself only once: unless a test asks for
  /// that first meeting, the device has had it, so that the home is at rest after the login.
  bool signInMetBefore = true;

  /// A web path, and what makes the game ask it.
  using Request = std::pair<const char*, std::function<void()>>;
  /// Asks each of the requests while the web stand-in commits each fault on its path: every answer lifts the
  /// waiting overlay within half a second.
  void expectEachFaultLiftsTheOverlay(std::span<const Request> requests, std::initializer_list<WebFault> faults);
  /// The same while every answer is mutated, with each seed from 1 to `seeds`. The stand-in then behaves again.
  void expectEachMutationLiftsTheOverlay(std::span<const Request> requests, std::uint64_t seeds);

 private:
  void expectTheOverlayLifted(const Request& request, const std::string& after);
};

}  // namespace support
