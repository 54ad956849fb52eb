// A lost login, no answer and a refusal, as the shop, the table's start and a room's entry meet them.
#include <gmock/gmock.h>

#include "Core/ScreenRequests.h"
#include "Features/Store/Payment/Payment.h"
#include "Models/AppModel.h"
#include "Models/RoomModel.h"
#include "Records/Events/ConnectionEvents.h"
#include "Records/Events/CoreEvents.h"
#include "Records/Events/RoomEvents.h"
#include "Records/Events/SeatEvents.h"
#include "Records/Events/WidgetEvents.h"
#include "Support/EventLog.h"
#include "Support/Servers/OnlineTest.h"
#include "UI/Messages/WaitingLayer.h"

namespace {

using testing::ElementsAre;

// One way for a player to start a request: `ask` sets it off and `path` is where the test server
// sees it arrive.
struct Caller {
  const char* name;
  const char* path;
  std::function<void()> ask;
  /// What its own refusal looks like.
  const char* refused;
};

class RequestFailures : public support::OnlineTest {
 protected:
  // The three kinds of notice a failure can raise go into one log, so a notice of the wrong kind,
  // or a second one, shows up as well.
  void SetUp() override {
    events.watchData(EVT_COMMON_ERROR_CODE);
    events.watchData(NTF_SHOW_TABLEERROR, [](const ErrorNotice& error) { return error.code; });
    events.watchData(NTF_TIP_COMMON, [](const CommonTipInfo& tip) { return tip.text; });
  }
  bool waits() const { return WaitingLayer::sharedInstance()->isShowing(); }

  support::EventLog events;
};

TEST_F(RequestFailures, LookTheSameFromTheShopTheTableAndTheRoomEntry) {
  launchLoggedIn();
  const Caller callers[] = {
      {"shop", "/kavrel/getorder/v3", [] { Payment::getInstance()->pay(GoodsName::Beans100K); },
       "NTF_TIP_COMMON 生成订单失败，请稍后再试。"},
      {"table", "/start",
       [] {
         models().getRoomModel()->setCurrentRoomId(support::room::Frying);
         dispatchEvent(EVT_AUTO_START);
       },
       "NTF_SHOW_TABLEERROR 77"},
      {"entry", "/enterroom", [] { dispatchEvent(EVT_COMMON_ENTER, support::room::Classic); },
       "NTF_SHOW_TABLEERROR 77"},
  };
  for (const Caller& caller : callers) {
    // The first three failures must look alike whoever asked; only the refusal with 77 is worded
    // by the caller.
    const std::tuple<int, std::string> failures[] = {
        {-100, "EVT_COMMON_ERROR_CODE -100"},
        {-101, "EVT_COMMON_ERROR_CODE -101"},
        {-10, "EVT_COMMON_ERROR_CODE -10"},
        {77, caller.refused},
    };
    for (const auto& [code, expected] : failures) {
      webServer.behave();
      // -10 stands for no answer at all, so it is brought about by refusing the connection, while
      // the other codes are sent in an ordinary reply.
      code == -10 ? webServer.misbehave(support::WebFault::Refuse, caller.path)
                  : webServer.amend(caller.path, {{"code", code}, {"reason", "不能"}});
      // Earlier rounds have already called this path, so a new call can only be told by the count
      // going up.
      const std::size_t before = webServer.calls(caller.path).size();
      events.take();
      caller.ask();
      // Both conditions are needed: before the request goes out there may be no waiting layer yet,
      // and its absence alone would end the wait too early.
      until([&] { return webServer.calls(caller.path).size() > before && !waits(); }, caller.path);
      // Leaves time for a second notice to appear, which the exact match below would then reject.
      wait(0.5);
      EXPECT_THAT(events.take(), ElementsAre(expected)) << caller.name << " " << code;
      EXPECT_EQ(models().getSceneType(), SCENE_TYPE::Home) << caller.name << " " << code;
      // Either kind of notice may be up after a round, so both are dismissed before the next one.
      dispatchEvent(COMM_ERROR_DIALOG_REMOVE);
      dispatchEvent(NTF_REMOVE_TABLEERROR);
    }
    // Nothing was left under way: the next wish is asked for again.
    webServer.behave();
    const std::size_t before = webServer.calls(caller.path).size();
    webServer.misbehave(support::WebFault::Refuse, caller.path);
    caller.ask();
    // The count has to rise again, which it would not if the caller still took its failed request
    // to be running.
    until([&] { return webServer.calls(caller.path).size() > before && !waits(); }, caller.path);
  }
}

TEST_F(RequestFailures, ARoomLeftWithItsEntryUnderWayIsFreedAndTheLateAnswerEndsTheEntry) {
  launchLoggedIn();
  // Once round the room and back first, so that what the hall fetches on its first visit is counted too.
  tap("home/btn_room_classic_new.png");
  until("home/btn_quick_enter_new.png");
  changeScene(SCENE_TYPE::Home);
  until([] { return models().getSceneType() == SCENE_TYPE::Home; }, "the hall");
  wait(2);
  // The baseline is taken two seconds after the return, once the first visit's leftovers have had
  // time to go.
  const std::size_t objects = engine::Object::liveCount();
  tap("home/btn_room_classic_new.png");
  until("home/btn_quick_enter_new.png");
  webServer.misbehave(support::WebFault::Stall, "/quickenterroom");
  tap("home/btn_quick_enter_new.png");
  // Leaving before the server holds the request would test an entry that had not begun.
  until([this] { return webServer.isStalling(); }, "the stalled entry");
  changeScene(SCENE_TYPE::Home);
  until([] { return models().getSceneType() == SCENE_TYPE::Home; }, "the hall");
  // Refused late, the entry still ends where the player now is.
  webServer.amend("/quickenterroom", {{"code", 77}, {"reason", "不能"}});
  // Lifting the stall lets the held request be answered. The refusal has to be in place by then,
  // or the entry would get the ordinary reply.
  webServer.misbehave(support::WebFault::None, "/quickenterroom");
  until("不能");
  dispatchEvent(NTF_REMOVE_TABLEERROR);
  wait(2);
  EXPECT_EQ(models().getSceneType(), SCENE_TYPE::Home);
  // The same count as before the second visit means that neither the room nor its unfinished entry
  // was kept alive by the late answer.
  EXPECT_EQ(engine::Object::liveCount(), objects);
}

}  // namespace
