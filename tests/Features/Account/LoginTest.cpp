#include <gmock/gmock.h>

#include "Models/AppModel.h"
#include "Models/RemoteModel.h"
#include "Models/UserModel.h"
#include "Net/Socket/OnlineModel.h"
#include "Support/Servers/OnlineTest.h"

namespace {

using Login = support::OnlineTest;

TEST_F(Login, ALaunchLogsInThroughTheKit) {
  launchLoggedIn();
  EXPECT_TRUE(shows("凯岚账号登录成功！"));
  EXPECT_EQ(models().getUserModel()->getMyUserId(), support::PLAYER.id);
  EXPECT_TRUE(models().getOnlineModel()->getMatchTableChannel());
}

}  // namespace
