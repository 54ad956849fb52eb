// The running game finds the stand-in servers.
#include "Net/Web/WebManager.h"
#include "Records/Web/Login.h"
#include "Support/Servers/OnlineTest.h"

namespace {

using StandInsTest = support::OnlineTest;

TEST_F(StandInsTest, TheirSettingsLeadTheGameToThem) {
  launchToHome(withServers());
  EXPECT_FALSE(webServer.calls("/onlinevars/check").empty());

  std::string nick;
  webManager().doGuestLogin([&](const LoginResult& login) { nick = login.userinfo.nick; });
  until([&] { return nick == support::PLAYER.nick; }, "the login's reply");
}

}  // namespace
