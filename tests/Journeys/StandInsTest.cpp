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

TEST_F(StandInsTest, TheGameLogsInToTheGameServerAndStaysThere) {
  launchLoggedIn();
  until([&] { return gameServer.isLoggedIn(); }, "the game server's login");
  wait(35);
  // The keep-alive of the 30th second may still be on its way on a busy machine.
  until([&] { return gameServer.requests(MsgId::KeepAlive).size() >= 3; }, "the third keep-alive", 5);
  EXPECT_TRUE(gameServer.isLoggedIn());
  EXPECT_EQ(gameServer.line().connections(), 1) << "the keep-alive was answered, so nothing reconnected";
}

}  // namespace
