#include <gmock/gmock.h>

#include "Core/AppView.h"
#include "Core/Mediator.h"
#include "Core/Registry.h"
#include "Core/ScreenRequests.h"
#include "Features/Hall/MoreGames/MoreGameLayer.h"
#include "Features/Hall/Navigate/NavigateMediator.h"
#include "Models/AppModel.h"
#include "Models/Hall/MoreGameModel.h"
#include "Platform/Java/Desktop/DesktopSide.h"
#include "Platform/Java/JavaSide.h"
#include "Records/Events/HallEvents.h"
#include "Support/Servers/OnlineTest.h"
#include "Support/Servers/Web/Replies.h"
#include "UI/Buttons/LabelButton.h"

namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using MoreGames = support::OnlineTest;

TEST_F(MoreGames, TheHiddenWindowOpensOnItsEventAndItsButtonsStartOrFetch) {
  std::vector<std::string> opened;
  launchLoggedIn({.prepare = [&] {
    java::observeCalls([&](const java::Method& method, const engine::ValueList& arguments) {
      if (method.name == std::string("openApplication")) opened.push_back(arguments.front().asString());
    });
  }});
  gallery("home_more_games");
  EXPECT_FALSE(shows("button/btn_more_game.png")) << "this edition hides the cell";
  untilGone("凯岚账号登录成功！");  // so that the picture does not catch the tip fading over the window

  dispatchEvent(EVT_GET_MORE_GAME);
  until("更多游戏推荐");
  wait(0.5);
  EXPECT_TRUE(shows("象棋") && shows("敬请期待"));
  gallery("more_games");
  const auto& buttons = top<MoreGameLayer>()->buttons();
  // The list holds one real game and one placeholder. The size is asserted because both are
  // reached by index below.
  ASSERT_EQ(buttons.size(), 2);
  EXPECT_FALSE(buttons[1]->isEnabled()) << "the placeholder fetches nothing";
  tap(buttons[0]);
  // The installed game is tried first, by its package name, before the download address is used.
  EXPECT_THAT(opened, ElementsAre("org.example.chess"));
  // No phone's game is installed here: its download address opens, a page that the stand-in serves.
  until([] { return java::lastBrowsed().has_value(); }, "the browser");
  EXPECT_EQ(*java::lastBrowsed(), "http://" + webServer.host() + "/chess");
  // Fetches the page as well, so that the address is known to lead somewhere and not merely to be
  // well formed.
  EXPECT_THAT(support::webPage("/chess").value_or(""), HasSubstr("星柚象棋"));

  webServer.amend("/more/gameinfo", engine::Value{{"code", 3}});
  // Closes the window from the first part, so that finding none at the end shows that the failed
  // answer opened none.
  back();
  dispatchEvent(EVT_GET_MORE_GAME);
  until("获取更多游戏信息失败");
  EXPECT_FALSE(top<MoreGameLayer>());
  EXPECT_EQ(models().getMoreGameModel()->getRecommendInfo().alias, "象棋") << "the old list stays";
}

TEST_F(MoreGames, TwoTapsOnTheGroupSendOneRequest) {
  launchLoggedIn();
  dispatchEvent(EVT_JOIN_QQGROUP);
  // Sent without a wait, so the first request is still unanswered and this event must be dropped.
  dispatchEvent(EVT_JOIN_QQGROUP);
  wait(1);
  EXPECT_EQ(webServer.calls("/one/bond/join/group").size(), 1);
  dispatchEvent(EVT_JOIN_QQGROUP);
  wait(1);
  // The calls are counted from the start of the test, so 2 means that just one more request went
  // out.
  EXPECT_EQ(webServer.calls("/one/bond/join/group").size(), 2) << "the answer allows the next";
  // The group's address opens in the browser, and the stand-in serves its page.
  EXPECT_EQ(java::lastBrowsed().value_or(""), "http://" + webServer.host() + "/group");
  EXPECT_THAT(support::webPage("/group").value_or(""), HasSubstr("玩家群"));
}

TEST_F(MoreGames, AHomeLeftWithARequestInFlightIsFreedWithItsCompanionsAndTheLateAnswerOpensNothing) {
  launchLoggedIn();
  // The offline room leaves the record window behind for the table, so the count is taken after one visit.
  changeScene(SCENE_TYPE::Room, ROOMTYPE::Offline);
  wait(1);
  changeScene(SCENE_TYPE::Home);
  wait(2);
  // The number to return to: a companion that left a listener behind would make the count after
  // the second visit higher.
  const std::size_t atHome = engine::events().listenerCount();
  // Weak references do not keep the mediators alive, so they can show later whether the scene
  // change freed them.
  std::vector<std::pair<std::string, WeakRef<Mediator>>> hall{
      {NavigateMediator::NAME, AppView::getInstance()->getMediator(NavigateMediator::NAME)}};
  // The names come from the registry, so a companion added there is covered here without a change
  // to the test.
  for (std::string_view name : registry().companions(CompanionPlace::withNavigation())) {
    hall.emplace_back(name, AppView::getInstance()->getMediator(name));
  }
  // Each one must exist now, or its being gone later would prove nothing.
  for (const auto& [name, mediator] : hall) ASSERT_TRUE(mediator) << name;

  webServer.misbehave(support::WebFault::Stall, "/more/gameinfo");
  dispatchEvent(EVT_GET_MORE_GAME);
  // The scene may change only after the server has the request. Otherwise nothing would be in
  // flight when the home goes.
  until([&] { return !webServer.calls("/more/gameinfo").empty(); }, "the request");
  changeScene(SCENE_TYPE::Room, ROOMTYPE::Offline);
  wait(1);
  for (const auto& [name, mediator] : hall) EXPECT_TRUE(mediator.isFreed()) << name;
  // Ends the stall, so that the held answer can arrive while the player is in the room, where it
  // must not open the window.
  webServer.behave();
  wait(2);
  EXPECT_FALSE(shows("更多游戏推荐"));

  changeScene(SCENE_TYPE::Home);
  wait(2);
  EXPECT_EQ(engine::events().listenerCount(), atHome);
}

}  // namespace
