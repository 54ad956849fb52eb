#include <gmock/gmock.h>

#include "Models/AppModel.h"
#include "Models/RemoteModel.h"
#include "Models/UserModel.h"
#include "Net/Socket/OnlineModel.h"
#include "Records/Events/AccountEvents.h"
#include "Support/Servers/OnlineTest.h"

namespace {

using Login = support::OnlineTest;

TEST_F(Login, ALaunchLogsInThroughTheKit) {
  launchLoggedIn();
  EXPECT_TRUE(shows("凯岚账号登录成功！"));
  EXPECT_EQ(models().getUserModel()->getMyUserId(), support::PLAYER.id);
  EXPECT_TRUE(models().getOnlineModel()->getMatchTableChannel());
}

TEST_F(Login, TheKitsLoginAfterAGuestsIsNoGuestsAnyMore) {
  launchLoggedIn();
  RemoteModel& remote = *models().getRemoteModel();
  remote.setGuest(true);
  // The launch has already made a login call, so only a count above this one proves that the event
  // caused another.
  const std::size_t logins = webServer.calls("/kavrel/login/v3").size();
  dispatchEvent(EVT_AUTO_LOGIN);
  // The server has the call before the game has its answer, so wait for what the answer does.
  until([&] { return webServer.calls("/kavrel/login/v3").size() > logins && !remote.isGuest(); },
        "the new login to count as no guest's");
  EXPECT_TRUE(remote.isOnline());
}

}  // namespace
