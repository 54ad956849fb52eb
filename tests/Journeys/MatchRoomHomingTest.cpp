// The way home from the tournament rooms, whatever lies over them: the hall's own pop-ups, which may come in just
// after the player went on from the home, the ranking strip, the drop-down list of rooms, a refusal or a waiting
// overlay. The Back key leads home from the rooms themselves.
#include <fmt/format.h>

#include "Features/Rewards/Activities/ActivityController.h"
#include "Features/Rewards/Activities/UserComebackController.h"
#include "Features/Rewards/WelcomeGift/MeetingGiftController.h"
#include "Journeys/OnlineJourney.h"
#include "Models/AppModel.h"
#include "Models/Match/MatchModel.h"
#include "Platform/Engine/Http/HttpClient.h"
#include "Records/Events/MatchEvents.h"
#include "Records/Events/PopUpEvents.h"
#include "Records/Events/SceneEvents.h"
#include "Support/Harness/Monkey.h"

namespace {

using support::WebFault;

struct Over {
  const char* name;
  /// Before the login.
  std::function<void(support::StandIns&)> prepare;
  /// In the tournament rooms.
  std::function<void(support::StandIns&)> open;
  /// What shows that it is there.
  const char* shown;

  friend void PrintTo(const Over& over, std::ostream* out) { *out << over.name; }
};

void none(support::StandIns&) {}

/// A tap on the record button, whose reply comes to harm.
std::function<void(support::StandIns&)> recordWith(WebFault fault) {
  return [fault](support::StandIns& servers) {
    servers.webServer.misbehave(fault, "/match/record");
    dispatchEvent(EVT_GET_MATCH_MILITARY_INFO);
  };
}

bool inTheTournamentRooms() {
  return models().getSceneType() == SCENE_TYPE::Room && models().getRoomType() == ROOMTYPE::Match;
}

class MatchRoomHoming : public OnlineJourney {
 protected:
  void enterTheTournamentRooms() {
    tapWhenThere("home/btn_more_plays.png");
    tapWhenThere("home/btn_room_match_big.png");
    until(inTheTournamentRooms, "the tournament rooms");
    wait(1);
  }
};

TEST_F(MatchRoomHoming, TheBackKeyLeadsHomeFromTheRooms) {
  launchLoggedIn();
  enterTheTournamentRooms();
  back();
  until([] { return models().getSceneType() == SCENE_TYPE::Home; }, "the home", 5);
}

class MatchRoomHomingFrom : public MatchRoomHoming, public testing::WithParamInterface<Over> {};

// The monkey, told to go home at once, finds Back or a button that leads there.
TEST_P(MatchRoomHomingFrom, BackOrAButtonLeadsHome) {
  // A stalled reply gives up soon, in real time, while the game's clock runs far ahead.
  launchLoggedIn({.prepare = [] { engine::http().limitTimeouts(std::chrono::milliseconds(250)); }});
  GetParam().prepare(*this);
  enterTheTournamentRooms();
  GetParam().open(*this);
  until(GetParam().shown, 10);
  support::Monkey monkey(*this, 1);
  monkey.run(0);
  EXPECT_EQ(models().getSceneType(), SCENE_TYPE::Home);
}

const Over OVERS[] = {
    {"SignIn", none, [](auto&) { dispatchEvent(EVT_GET_SIGNINFO); }, "sign/bg_sign.png"},
    // Opened by itself it has no close button: the gift is taken or the player goes to play.
    {"WelcomeGift", [](support::StandIns& servers) { servers.webServer.offerWelcomeGifts(); },
     [](auto&) { dispatchEvent(EVT_GET_MEETINTGIFT_CFG, MeetingGiftController::FROM_QUEUE); },
     "txt/txt_meeting_gift_title.png"},
    {"Activities", none, [](auto&) { dispatchEvent(EVT_GET_ACTIVITY_INFO, ActivityController::ON_REQUEST); }, "公告"},
    {"Comeback", none, [](auto&) { dispatchEvent(EVT_GET_USERCOMEBACK_INFO, UserComebackController::FROM_QUEUE); },
     "回归登录"},
    {"MembersPackage", none, [](auto&) { dispatchEvent(NTF_SHOW_VIP_PACKET_DIALOG, 0); }, "每周三可领取大礼包"},
    {"MembershipTrial", none, [](auto&) { dispatchEvent(EVT_GET_VIP_EXP_OPTONS, 2); }, "点击图标可切换，只能任选两项"},
    {"FirstCharge", [](support::StandIns& servers) { servers.webServer.offerFirstCharge(); },
     [](auto&) { dispatchEvent(NTF_SHOW_CONFIRM_PURCHASE, std::string("ConfirmPurchaseMediator")); }, "x70000"},
    {"RankingStrip",
     [](support::StandIns& servers) {
       engine::ValueList pages;
       for (int type : {1, 2}) pages.push_back(engine::Value{{"type", type}, {"curid", 20240600 + type}});
       servers.webServer.amend("/match/rank/cfg/v1", engine::Value{{"RankCfgList", pages}});
       models().getMatchModel()->setIsShow(1);
     },
     [](auto&) { dispatchEvent(EVT_GET_MATCH_RANK_INFO); }, "match/bg_match_rank_entray.png"},
    {"RoomList", none, [](auto&) { dispatchEvent(NTF_ROOM_SELECT_LAYER, PLAYERTYPE::Match); }, "经典场"},
    {"RefusedRecord", none, recordWith(WebFault::Refuse), "确 定"},
    {"GarbledRecord", none, recordWith(WebFault::Garble), "确 定"},
    {"CutRecord", none, recordWith(WebFault::Cut), "确 定"},
    {"EmptyRecord", none, recordWith(WebFault::Empty), "确 定"},
    {"StalledRecord", none, recordWith(WebFault::Stall), "确 定"},
};

INSTANTIATE_TEST_SUITE_P(Over, MatchRoomHomingFrom, testing::ValuesIn(OVERS),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
