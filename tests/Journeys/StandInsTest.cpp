// The running game finds the stand-in servers.
#include "Core/CommonWindowMediator.h"
#include "Features/Hall/Help/FAQLayer.h"
#include "Net/Web/WebManager.h"
#include "Records/Web/Login.h"
#include "Support/Servers/OnlineTest.h"

namespace {

using StandInsTest = support::OnlineTest;

TEST_F(StandInsTest, TheirSettingsLeadTheGameToThem) {
  launchToHome(withServers());
  EXPECT_FALSE(webServer.calls("/onlinevars/check").empty());

  std::string nick;
  // The reply comes later and writes to nick by reference, so the test waits for it while nick is
  // still in scope.
  webManager().doGuestLogin([&](const LoginResult& login) { nick = login.userinfo.nick; });
  until([&] { return nick == support::PLAYER.nick; }, "the login's reply");
}

TEST_F(StandInsTest, TheirOnlineVariablesBringTheCommonQuestions) {
  launchToHome(withServers());
  // The questions come with the online variables, so the window is opened only after these have
  // been asked for.
  until([this] { return !webServer.calls("/onlinevars/check").empty(); }, "the online variables");
  openWindow(FAQLayer::MEDIATOR);
  until([this] { return top<FAQLayer>() != nullptr; }, "the questions");
  wait(0.5);
  EXPECT_TRUE(shows("怎样获得游戏豆？"));
  EXPECT_FALSE(shows("暂无信息。"));
  EXPECT_THAT(layoutFaults(top<FAQLayer>()), testing::IsEmpty());
}

TEST_F(StandInsTest, TheGameLogsInToTheGameServerAndStaysThere) {
  launchLoggedIn();
  until([&] { return gameServer.isLoggedIn(); }, "the game server's login");
  wait(35);
  // The keep-alive of the 30th second may still be on its way on a busy machine.
  until([&] { return gameServer.requests(MsgId::KeepAlive).size() >= 3; }, "the third keep-alive", 5);
  EXPECT_TRUE(gameServer.isLoggedIn());
  // A dropped line that was taken up again would make this 2.
  EXPECT_EQ(gameServer.line().connections(), 1) << "the keep-alive was answered, so nothing reconnected";
}

}  // namespace
