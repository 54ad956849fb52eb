/*
 * Sends link records through one event and checks which features they ask for. The fixture starts
 * its log before the login and empties it afterwards, so a test has to call logIn() first and then
 * sees just what follow() caused. A table covers accepted and refused links, and the other tests
 * cover the player's state and names that are handed to the Java side.
 */
#include <gmock/gmock.h>

#include "Models/AppModel.h"
#include "Models/AppProtection.h"
#include "Models/RemoteModel.h"
#include "Platform/Java/JavaSide.h"
#include "Records/Edition.h"
#include "Records/Events/AccountEvents.h"
#include "Records/Events/CoreEvents.h"
#include "Records/Events/HallEvents.h"
#include "Records/Events/HandEvents.h"
#include "Records/Events/LinkEvents.h"
#include "Records/Events/PopUpEvents.h"
#include "Records/Events/PurchaseEvents.h"
#include "Records/Events/RoomEvents.h"
#include "Records/Events/SeatEvents.h"
#include "Records/Events/TablePopUpEvents.h"
#include "Support/EventLog.h"
#include "Support/Servers/OnlineTest.h"

namespace {

using testing::ElementsAre;
using testing::ElementsAreArray;

// Writes an offer as its two numbers, which the log puts after the event's name, as in
// "NTF_SHOW_BUY_VIP 3002 1".
std::string propAndCount(const PropOffer& order) { return fmt::format("{} {}", order.propId, order.num); }

class InnerLink : public support::OnlineTest {
 protected:
  void SetUp() override {
    events.watchData(NTF_SHOW_FEEDBACK_DIALOG);
    events.watchData(NTF_OPEN_RANK_WINDOW);
    events.watchData(NTF_SHOW_BUY_VIP, propAndCount);
    events.watchData(NTF_SHOW_PROP_SHOW_DIALOG, propAndCount);
    events.watchData(NTF_SHOW_VIP_PACKET_DIALOG);
    events.watchData(NTF_SHOW_USERCENTER);
    // The enums are logged as plain numbers, which is why the table below expects entries such as
    // "EVT_PAY_GOODS 10".
    events.watchData(EVT_PAY_GOODS, [](GoodsName goods) { return static_cast<int>(goods); });
    events.watchData(EVT_SELECT_ROOMTYPE, [](ROOMTYPE room) { return static_cast<int>(room); });
    events.watch(EVT_SHOW_USERCENTER_BAG, EVT_GET_ROOMINFO);
  }
  void logIn(support::LaunchOptions options = {}) {
    launchLoggedIn(std::move(options));
    // Drops what the login itself raised, so that the first link starts with an empty log.
    events.take();
  }
  // Takes the log straight after the dispatch, without a wait. A request therefore counts only if
  // it is sent while the event is being handled.
  std::vector<std::string> follow(INNER_TYPE type, int param = 0, int count = 0, std::string text = "") {
    dispatchEvent(EVT_INNER_LINK, ZZINNERLINK{type, param, count, std::move(text)});
    return events.take();
  }

  support::EventLog events;
};

TEST_F(InnerLink, EachLinkAsksForItsFeature) {
  logIn();
  struct Case {
    INNER_TYPE type;
    int param;
    int count;
    std::string text;
    std::vector<std::string> asked;
  };
  // Several links come in pairs that differ in one value, to show where a link is refused or
  // changed. Rank acts on 5 but not on 4, and a room list of 9 selects type 0 without asking for
  // the room information. YearVip carries zeros, so its 3002 and its count of 1 come from the
  // link's handling.
  const Case cases[] = {
      {INNER_TYPE::Rank, 5, 0, "", {"NTF_OPEN_RANK_WINDOW 5"}},
      {INNER_TYPE::Rank, 4, 0, "", {}},
      {INNER_TYPE::BuyVip, 0, 3, "", {"NTF_SHOW_BUY_VIP 0 3"}},
      {INNER_TYPE::BuyVip, 3003, 1, "", {}},
      {INNER_TYPE::YearVip, 0, 0, "", {"NTF_SHOW_BUY_VIP 3002 1"}},
      {INNER_TYPE::QuickBuy, 1010, 5, "", {"NTF_SHOW_PROP_SHOW_DIALOG 1010 5"}},
      {INNER_TYPE::VIP, 0, 0, "", {"NTF_SHOW_VIP_PACKET_DIALOG -65535"}},
      {INNER_TYPE::UserInfo, 2, 0, "", {"NTF_SHOW_USERCENTER 2"}},
      {INNER_TYPE::UserInfo, 3, 0, "", {"EVT_SHOW_USERCENTER_BAG"}},
      {INNER_TYPE::Buy, 0, 0, "pelmarhd_coin20", {"EVT_PAY_GOODS 10"}},
      {INNER_TYPE::Buy, 0, 0, "no-such-product", {}},
      {INNER_TYPE::ToRoomList, 4, 0, "", {"EVT_GET_ROOMINFO", "EVT_SELECT_ROOMTYPE 4"}},
      {INNER_TYPE::ToRoomList, 9, 0, "", {"EVT_SELECT_ROOMTYPE 0"}},
      {INNER_TYPE::Unused, 0, 0, "", {}},
      {INNER_TYPE{40}, 0, 0, "", {}},
  };
  // The log is emptied in each round, so a case cannot pass or fail on the events of the one
  // before.
  for (const Case& link : cases) {
    EXPECT_THAT(follow(link.type, link.param, link.count, link.text), ElementsAreArray(link.asked))
        << "type " << static_cast<int>(link.type) << ", param " << link.param;
  }
  // Two of the cases were refused.
  until("您的游戏版本过低，请更新后再来吧");
}

TEST_F(InnerLink, NothingIsFollowedAtATableOrWithoutALogin) {
  logIn();
  // A separate log, since the fixture's own does not watch the change of scene.
  support::EventLog scenes;
  scenes.watch(NTF_CHANGE_SCENE);
  models().getRemoteModel()->setOnlineState(ONLINE_STATE::Playing);
  follow(INNER_TYPE::ToHall);
  EXPECT_THAT(scenes.take(), ElementsAre());
  // The same link now goes through, which shows that the state, and not the link, held it back
  // before.
  models().getRemoteModel()->setOnlineState(ONLINE_STATE::None);
  follow(INNER_TYPE::ToHall);
  EXPECT_THAT(scenes.take(), ElementsAre("NTF_CHANGE_SCENE"));
  // The profile link only leads out of the store-review mode.
  ASSERT_FALSE(AppProtection::getInstance()->checkIsInReview());
  follow(INNER_TYPE::Profile);
  EXPECT_THAT(scenes.take(), ElementsAre());

  models().getRemoteModel()->setOnline(false);
  // Once the player is offline, the shop link asks for the feedback dialog and for nothing else
  // that the log watches.
  EXPECT_THAT(follow(INNER_TYPE::Shop, 1), ElementsAre("NTF_SHOW_FEEDBACK_DIALOG 0"));
}

TEST_F(InnerLink, ANameFromTheServerIsPassedOnAsItIsAndRunsNothing) {
  const support::TempFolder folder;
  const auto trap = folder.path() / "trap";
  std::vector<std::string> asked;
  logIn({.prepare = [&] {
    // Notes the first argument of each call whose name begins with "canOpen", which is the name
    // exactly as it crosses to the Java side.
    java::observeCalls([&](const java::Method& method, const ValueList& arguments) {
      if (std::string_view(method.name).starts_with("canOpen")) asked.push_back(arguments.at(0).asString());
    });
  }});
  // If a shell ever read this name, the semicolon would end one command, "touch" would create the
  // file, and "#" would hide the rest. The H5 link below carries the same command as a
  // substitution.
  const std::string package = "com.game; touch " + trap.string() + " #";
  follow(INNER_TYPE::ToOtherApp, 0, 0, package);
  follow(INNER_TYPE::H5Game, 0, 0, "$(touch " + trap.string() + ")");
  until("无法打开应用市场");
  // Leaves time for a started command to create the file before its absence is checked.
  wait(1);
  // The wanted package is asked about first and the market second, and when neither opens the tip
  // appears. The H5 link adds no such question.
  EXPECT_THAT(asked, ElementsAre(package, CHANNEL_MARKET_PACKAGE));
  EXPECT_FALSE(std::filesystem::exists(trap));
}

}  // namespace
