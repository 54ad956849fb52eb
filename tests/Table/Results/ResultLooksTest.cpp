// The result screens on each shape of screen: what the player must read or tap is in sight.
#include "Core/AppView.h"
#include "Core/View/WindowUtil.h"
#include "Features/Novice/Table/GreenHandResultLayer.h"
#include "Models/AppModel.h"
#include "Models/Novice/GreenHandModel.h"
#include "Models/OnlineParams.h"
#include "Models/Privy/PrivyModel.h"
#include "Models/Rewards/FreeMoneyModel.h"
#include "Models/SideGames/AttachedGameModel.h"
#include "Models/Store/VIPModel.h"
#include "Platform/Engine/Host/Director.h"
#include "Platform/Engine/Views.h"
#include "Records/PropIds.h"
#include "Support/Harness/GameTest.h"
#include "Support/TableModes.h"
#include "Table/Results/OfflineResultLayer.h"
#include "Table/Results/OnlineResultLayer.h"
#include "Table/Results/SampleResult.h"

namespace {

using namespace engine;

// Runs its tests once for each screen size. A test opens a result layer, lets it play to a chosen
// moment, then takes a picture and checks its targets.
class ResultLooks : public support::GameTest, public testing::WithParamInterface<Size> {
 protected:
  // Starts the app at the size under test. The tests add result layers to the bare scene, so the
  // table's cloth is laid here, stretched to the screen.
  void SetUp() override {
    launchToHome({.size = GetParam()});
    AppView::getInstance()->removeAllMediators();
    const auto cloth = sprite("game/bg_game_common.jpg");
    place(cloth).scale(device().scaleX, device().scaleY).centeredIn(director().scene());
  }

  // Replaces a result that is still open, then lets the new one play. The seconds choose the stage
  // that the following look sees: 1.2 catches a round's tip, 4.5 the settled screen.
  template <class View>
  void open(const ZZGAMERESULT& result, float seconds) {
    if (auto* old = top<ResultLayer>()) old->remove();
    // The table mode comes from the room type at this moment, so a test must set its room type
    // before it opens such a view.
    if constexpr (std::is_constructible_v<View, TableMode, ZZGAMERESULT, ResultLayer::SHOWTYPE>) {
      director().scene()->add(
          create<View>(support::tableModeOf(models().getRoomType()), result, ResultLayer::SHOWTYPE::Live));
    } else {
      director().scene()->add(create<View>(result, ResultLayer::SHOWTYPE::Live));
    }
    wait(seconds);
  }

  // A missing target ends only this call, since ASSERT_TRUE returns from the function that holds
  // it; the test goes on to its next screen.
  void look(std::string_view name, std::initializer_list<const char*> targets) {
    gallery(name);
    for (const char* target : targets) {
      const auto sight = find(target);
      ASSERT_TRUE(sight) << name << ": " << target;
      // The box in sight must match the node's own box to half a unit, so a target that shows only
      // in part fails even though it was found.
      EXPECT_NEAR(sight->box.width, sight->node->worldBox().width, 0.5) << name << ": " << target;
      EXPECT_NEAR(sight->box.height, sight->node->worldBox().height, 0.5) << name << ": " << target;
    }
  }

  /// Names, levels and marks stay within their team's box, none over another nor under the banker mark.
  void expectTeamsInTheirBoxes() const {
    // Boxes of letters reach a little beyond their ink.
    constexpr float SLACK = 2;
    // Climbs through the parents, so a part counts at whatever depth it hangs. A node is also
    // within itself, which is why the loop below leaves the box out.
    const auto within = [](const Node* node, const Node* box) {
      for (; node; node = node->parent())
        if (node == box) return true;
      return false;
    };
    const std::vector<support::Sight> sights = list();
    // A result without the mark gives the end of the list, and the check against the mark is then
    // skipped.
    const auto banker = std::ranges::find(sights, "game/icon_banker.png", &support::Sight::name);
    int boxes = 0;
    for (const support::Sight& box : sights) {
      if (!box.name.starts_with("bg/bg_player_info_")) continue;
      ++boxes;
      std::vector<support::Sight> inside;
      for (const support::Sight& sight : sights)
        if (sight.node != box.node && within(sight.node, box.node)) inside.push_back(sight);
      for (std::size_t i = 0; i < inside.size(); ++i) {
        // With a slack of 2, a part in a box from 100 to 300 may reach from 98 to 302.
        const Rect& part = inside[i].box;
        EXPECT_TRUE(part.x + SLACK >= box.box.x && part.right() <= box.box.right() + SLACK &&
                    part.y + SLACK >= box.box.y && part.top() <= box.box.top() + SLACK)
            << inside[i].name << " reaches out of its team's box";
        if (banker != sights.end()) {
          const Rect both = part.overlap(banker->box);
          EXPECT_FALSE(both.width > SLACK && both.height > SLACK) << "the banker mark covers " << inside[i].name;
        }
        for (std::size_t j = i + 1; j < inside.size(); ++j) {
          // Two parts meet only if they share more than the slack both ways: a strip 10 wide and
          // 1.5 high is let through. Starting j after i compares each pair once.
          const Rect both = part.overlap(inside[j].box);
          EXPECT_FALSE(both.width > SLACK && both.height > SLACK) << inside[i].name << " meets " << inside[j].name;
        }
      }
    }
    // Without this count, a change in the pictures' names would leave the loop nothing to check,
    // and the test would pass.
    EXPECT_EQ(boxes, 2);
  }
};

TEST_P(ResultLooks, Offline) {
  ZZGAMERESULT won = sample::result(true);
  sample::setExperience(36);
  open<OfflineResultLayer>(won, 4.5);
  look("result_offline_won", {"继续", "经验+6", "button/btn_arrow_back_yellow.png", "button/btn_go_online_game.png"});

  open<OfflineResultLayer>(sample::result(false), 4.5);
  tap("game/btn_yellow_arrow.png");
  wait(0.3);
  look("result_offline_lost", {"继续", "经验-6", "抠底倍数"});

  won.scoreTotal = 25;
  // The tip counts the lost and won hands together, 4 + 9 = 13; roundComplete has no part in that
  // number.
  won.roundRecord = {.roundComplete = 3, .roundLose = 4, .roundWin = 9, .isNewBest = true};
  open<OfflineResultLayer>(won, 1.2);
  look("result_offline_round", {"这次共玩了13局", "game/icon_fastest.png"});

  won.roundRecord = {};
  // The total is the one after the hand. A win of 6 that ends on 52 began on 46, so it passes the
  // end of the degree at 50 and brings the medal. The 36 above rose from 30 within the same
  // degree.
  sample::setExperience(52);
  open<OfflineResultLayer>(won, 2);
  look("result_offline_degree", {"game/icon_level_up.png"});
}

// The first screen turns on the side game, the membership offer, the streak, the props and the
// bust marks together, so that the layout is tried at its fullest.
TEST_P(ResultLooks, Online) {
  sample::enterRoom({});
  onlineParams().onCheckVarsFinish(true, {{"show_small_game", "1"}});
  models().getAttachedGameModel()->setAttachedGameConfig({{.id = 1}});
  models().getVIPModel()->setVIPConfigInfo({.isindays = true});
  ZZGAMERESULT won = sample::result(true);
  models().getUserModel()->setMyCardAge(9);
  models().getUserModel()->updateGameInfo({.userid = sample::MY_ID, .score = 360, .lessscore_win = 12});
  models().getFreeMoneyModel()->setFreeMoneyInfo({{.id = ZZGETMONETITENINFO::Share, .money = 500}});
  // One assignment feeds both the model and the result, so the two agree on 25 points.
  models().getGameModel()->setTotalScore(won.scoreTotal = 25);
  won.items[0].curWinStreak = 4;
  won.items[0].newBestStreak = true;
  // This status goes with the note on reduced winnings that the sigh brings up on the detail page.
  won.items[0].moneyStatus = 2;
  won.items[0].props = {PropId::DoubleScore};
  won.items[1].props = {PropId::Amulet};
  won.items[1].isBust = won.items[3].isBust = true;
  open<OnlineResultLayer>(won, 4.5);
  look("result_online_won", {"继续", "换桌", "+2400", "4连胜", "game/btn_show_off.png"});
  expectTeamsInTheirBoxes();

  tap("icon/icon_yellow_arrow_detail.png");
  // The page needs time to unfold before the sigh on it can be tapped.
  wait(0.7);
  tap("icon/icon_sigh.png");
  wait(0.4);
  look("result_online_detail", {"隔壁的老王头", "因为您携豆数量少赢豆了"});

  // The models outlive a result layer, so the offer set for the first screen has to be taken back
  // by hand.
  models().getVIPModel()->setVIPConfigInfo({});
  sample::enterRoom({}, ROOMTYPE::Privy);
  models().getPrivyModel()->setPrivyId(880214);
  models().getGameModel()->setMultipleMain(2);
  open<OnlineResultLayer>(sample::result(false), 4.5);
  look("result_online_lost", {"继续", "-2400", "game/bg_privy_result.png"});
  expectTeamsInTheirBoxes();

  sample::enterRoom({.onebyone = true});
  open<OnlineResultLayer>(sample::result(true), 2);
  look("result_online_run_ended", {"连打已结束", "game/icon_result_onebyone.png"});
}

TEST_P(ResultLooks, Novice) {
  models().setRoomType(ROOMTYPE::GreenHand);
  models().setPlayType(PLAYTYPE::Classic);
  // The room type, the play type and this entry belong together and are set before the first open,
  // which derives the table mode from the room type.
  models().getGreenHandModel()->setGreenHandConfig({.rooms = {{.playtype = 1, .cost = 20, .base_point = 10}}});
  ZZGAMERESULT won = sample::result(true);
  sample::setScore(30);
  open<GreenHandResultLayer>(won, 4.5);
  look("result_novice_won", {"继续", "换桌", "+2400", "积分+6", "txt/txt_win.png", "bg/bg_head_victory.png"});

  const ZZGAMERESULT lost = sample::result(false);
  // A loss of 6 that ends on 8 began on 14, so this screen shows a fall through the border at 10.
  sample::setScore(8);
  open<GreenHandResultLayer>(lost, 4.5);
  look("result_novice_lost", {"继续", "换桌", "-2400", "积分-6"});

  // In the middle of a run, with the offer of a members' free day beside the fee.
  models().getVIPModel()->setVIPConfigInfo({.isindays = true});
  ZZGAMERESULT running = sample::result(false);
  // Marks the hand as one in the middle of a run, so the fee and the offer are looked for and the
  // two buttons are not.
  running.temporary = 1;
  open<GreenHandResultLayer>(running, 4.5);
  look("result_novice_intermediate", {"-2400", "房间费", "vip/icon_dredge_vip_horizontal.png"});
  models().getVIPModel()->setVIPConfigInfo({.isdiscday = true});
  open<GreenHandResultLayer>(won, 4.5);
  look("result_novice_discount_day", {"继续", "+2400", "vip/icon_disconts_vip.png"});
}

INSTANTIATE_TEST_SUITE_P(Screens, ResultLooks, testing::ValuesIn(support::SCREEN_SIZES));

}  // namespace
