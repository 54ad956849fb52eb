// The figures that the screens show after a hand, a chest or a purchase, against what the servers said and paid:
// a private room's result and records, a practice room's count, the novice chest, the members' first gift and the
// replay list.
#include "Features/Privy/History/PrivyHistory.h"
#include "Features/Privy/Table/PrivyGameLayer.h"
#include "Journeys/OnlineJourney.h"
#include "Models/Config/Money.h"
#include "Models/LocalStorageModel.h"
#include "Models/Privy/PrivyModel.h"
#include "Models/Store/VIPModel.h"
#include "Models/TableModel.h"
#include "Models/UserModel.h"
#include "Records/Events/PrivyEvents.h"
#include "Support/Servers/Web/Replies.h"
#include "Table/Results/ResultTeams.h"

namespace {

using support::PLAYER;

std::int64_t shownBeans() { return models().getUserModel()->getMyGameInfo().money; }

/// The player's side at 3, the other side at 2.
const std::pair<std::string, std::string> LEVELS{"3", "2"};

class PrivyFigures : public OnlineJourney {
 protected:
  void createRoom(ZZPRIVYGAME rules = {.createnick = "柚子同学", .playtype = 2, .btmoney = 500, .main5river = 1}) {
    gameServer.options.thinkingSeconds = 0.2f;
    launchLoggedIn();
    dispatchEvent(EVT_PRIVY_CREATE, rules);
    until([this] { return top<PrivyGameLayer>() != nullptr; }, "the private table");
    wait(1);
    player.emplace(*this);
    tapWhenThere("game/btn_head_sitdown.png");
    until([] { return isSeat(models().getTableModel()->getMyRealSeat()); }, "a seat");
    tapWhenThere("准 备");
  }
};

TEST_F(PrivyFigures, AResultShownAgainHasTheLevelsAndTheBankerThatTheHandLeft) {
  // The defenders, the player's side, win this first hand by 120 and take the bank: the server says that side A
  // climbs to 3 and the partner banks next.
  gameServer.options.seed = 31;
  createRoom();
  player->habits.declares = false;
  player->playHand();
  until("继 续");
  wait(4);  // the levels count up and the banker mark moves
  const ZZGAMERESULT live = hand().getGameResult();
  ASSERT_EQ(std::tuple(live.bankerSeat, live.nextBankerSeat, live.bankerLost, live.otherFace),
            std::tuple(slotOf(ViewSeat::Right), slotOf(ViewSeat::Partner), 1, static_cast<int>(FACE_3)))
      << "the hand this journey is about";
  ResultTeams* teams = top<ResultTeams>();
  ASSERT_TRUE(teams);
  EXPECT_EQ(std::pair(teams->faceShown(TEAM_A), teams->faceShown(TEAM_B)), LEVELS);

  back();  // closes the result
  wait(1);
  tapWhenThere("game/btn_view_score.png");
  wait(1);
  teams = top<ResultTeams>();
  ASSERT_TRUE(teams);
  gallery("figures_privy_result_again");
  EXPECT_EQ(std::pair(teams->faceShown(TEAM_A), teams->faceShown(TEAM_B)), LEVELS)
      << "shown again, the result keeps the levels";
  const auto mark = find("game/icon_banker.png"), partner = find("江南烟雨");
  ASSERT_TRUE(mark && partner);
  EXPECT_LT(std::abs(mark->box.center().y - partner->box.center().y), partner->box.height)
      << "the mark beside the partner, who banks next";
}

TEST_F(PrivyFigures, TheRecordsOfARoomAddUpToWhatThePurseMovedAndShowEveryHead) {
  const std::int64_t before = account.player().beans;
  createRoom();  // a stake of 500 and a fee of 1,000 a hand
  std::vector<std::int64_t> moved;
  for (int round = 0; round < 2; ++round) {
    const std::int64_t start = account.player().beans;
    player->playHand();
    until("继 续");
    moved.push_back(account.player().beans - start);
    if (round == 0) tap("继 续");
  }
  back();  // closes the result
  wait(1);
  back();  // the leave tip
  tapWhenThere("狠心离开");
  until([] { return models().getSceneType() == SCENE_TYPE::Room; }, "the private-room hall");
  tapWhenThere("button/btn_military_exploits.png");
  until("战绩总览");
  wait(1);
  gallery("figures_privy_records");
  const ZZPRIVYROOMHISTORY room = top<PrivyHistory>()->rows().front();
  EXPECT_EQ(room.userinfo.at(PLAYER.id).money_chg, account.player().beans - before) << "the hands and their fees";
  for (const auto& [id, user] : room.userinfo) EXPECT_FALSE(user.avatar.empty() && user.avatarurl.empty()) << id;
  EXPECT_FALSE(shows("common/icon_head_default.png")) << "no blank heads";

  // The newest room is the top row.
  std::optional<support::Sight> newest;
  for (const support::Sight& sight : list())
    if (sight.name == PLAYER.nick && (!newest || sight.box.y > newest->box.y)) newest = sight;
  ASSERT_TRUE(newest);
  tap(newest->box.center());
  until("详  情");
  wait(1);
  gallery("figures_privy_records_detail");
  for (const std::int64_t change : moved) {
    const std::string text = (change < 0 ? "-" : "+") + config::getCalculateMoney(std::abs(change));
    EXPECT_TRUE(shows(text)) << "a hand's beans with its fee: " << text;
  }
}

TEST_F(PrivyFigures, APracticeRoomCountsTheHandsPlayed) {
  createRoom({.createnick = "柚子同学", .playtype = 1, .playgames = 4, .costmode = 1});
  until([] { return hand().getProcess() > PROCESS::Ready; }, "the deal");
  wait(1);
  EXPECT_TRUE(shows("局数：1/4")) << "the first hand of four";
  player->playHand();
  until("继 续");
  wait(1);
  EXPECT_TRUE(shows("局数：1/4")) << "one hand played";
  tap("继 续");
  until([] { return hand().getProcess() > PROCESS::Ready; }, "the next deal");
  wait(1);
  EXPECT_TRUE(shows("局数：2/4"));
}

class NoviceChestFigures : public OnlineJourney {};

TEST_F(NoviceChestFigures, TheChestsBeansShowInThePurseAtOnce) {
  account.change([](support::Person& person) { person.noviceHands = 2; });  // the chest opens after the third
  launchLoggedIn();
  models().getLocalStorageModel()->setRecordPlayType(PLAYTYPE::Classic);
  tapWhenThere("button/btn_hall_quick_enter.png");
  until("开始游戏");
  player.emplace(*this);
  tap("开始游戏");
  until([] { return hand().getProcess() == PROCESS::Main; }, "the deal");
  player->playHand();
  until("chest/icon_green_hand_box_close.png");
  wait(1);
  const std::int64_t before = account.player().beans;
  tap("chest/icon_green_hand_box_close.png");
  until([&] { return account.player().beans > before; }, "the chest's beans in the account");
  wait(1);
  gallery("figures_novice_chest");
  EXPECT_EQ(shownBeans(), account.player().beans);
  const std::string purse = config::getCalculateMoney(account.player().beans);
  back();
  wait(1);
  EXPECT_TRUE(shows(purse)) << "the table's purse";
}

class MembershipFigures : public OnlineJourney {};

TEST_F(MembershipFigures, TheFirstCardBringsTheGiftItsDialogPromises) {
  account.change([](support::Person& person) { person.coins = 5000; });
  launchLoggedIn();
  wait(1);
  tapWhenThere("home/icon_shop_car.png");
  tapWhenThere("会 员");
  tapWhenThere("1000");
  until("首充会员礼包");
  wait(1);
  EXPECT_TRUE(shows("游戏豆x10000"));
  EXPECT_TRUE(shows("喇叭x1"));
  const support::Person before = account.player();
  tap("common/btn_blue_m_new.png");
  until([] { return models().getVIPModel()->getMyVIPValid(); }, "the membership");
  until("x10000");
  const support::Person after = account.player();
  EXPECT_EQ(after.beans, before.beans + 10000);
  const auto horns = [](const support::Person& person) {
    const auto held = std::ranges::find(person.bag, 1010, &support::HeldProp::id);
    return held == person.bag.end() ? 0 : held->num;
  };
  EXPECT_EQ(horns(after), horns(before) + 1);
  EXPECT_EQ(shownBeans(), after.beans) << "the purse shows the gift";
}

}  // namespace
