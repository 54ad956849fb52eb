// The novice course's chest, by taps against the stand-in servers: the hand that earns it ends with the chest and
// then the result, one window after the other, and an answer to the pick that the scene cannot show still leaves
// the player a way on.
#include <gmock/gmock.h>

#include <set>

#include "Features/Novice/Table/GreenHandResultLayer.h"
#include "Features/Rewards/Chests/ChestLayer.h"
#include "Journeys/OnlineJourney.h"
#include "Models/Novice/GreenHandModel.h"
#include "Models/UserModel.h"
#include "Support/EventLog.h"
#include "Support/Servers/Web/Replies.h"
#include "Table/Widgets/Seat/Role.h"
#include "UI/Buttons/TintButton.h"

using namespace support;

namespace {

constexpr char QUICK_START[] = "button/btn_hall_quick_enter.png";
constexpr char START[] = "开始游戏";
constexpr char PROMPT[] = "选择一个礼包抽取奖励";

class NoviceChest : public OnlineJourney, public testing::WithParamInterface<engine::Size> {
 protected:
  /// The player's next novice hand is the one that earns the chest.
  void playTheChestsHand() {
    const int chestAfter = webOperations().at("/rookie/room/cfg")["reply"]["game_for_chest"].asInt();
    account.change([&](Person& player) { player.noviceHands = chestAfter - 1; });
    launchLoggedIn({.size = GetParam()});
    tapWhenThere(QUICK_START);
    until(START);
    player.emplace(*this);
    tap(START);
    until([] { return hand().getProcess() == PROCESS::Main; }, "the deal");
    player->playHand();
  }

  /// Whether the chest and the hand's result have stood over each other.
  bool stacked() const { return top<ChestLayer>() != nullptr && top<GreenHandResultLayer>() != nullptr; }

  /// The computer players whom the seats show.
  std::set<std::uint64_t> opponents() const {
    std::set<std::uint64_t> others;
    for (const Role* role : all<Role>())
      if (role->userId() != 0 && role->userId() != models().getUserModel()->getMyUserId())
        others.insert(role->userId());
    return others;
  }
};

TEST_P(NoviceChest, TheChestComesFirstAndTheResultAfterIt) {
  playTheChestsHand();
  const std::set<std::uint64_t> played = opponents();
  bool together = false;
  everyFrame([&](float) { together = together || stacked(); });
  until(PROMPT);
  wait(5);
  gallery("novice-chest-chooser");
  EXPECT_EQ(top<GreenHandResultLayer>(), nullptr);
  // A player who takes his time over the chest finds the result after it, not under it.
  wait(30);
  tap(top<ChestLayer>()->closedChests()[1]);
  until("chest/txt_win_prize.png");
  wait(2);
  gallery("novice-chest-revealed");
  tap("common/btn_arrow_back.png");
  until("继 续");
  wait(2);
  gallery("novice-chest-result");
  EXPECT_EQ(top<ChestLayer>(), nullptr);
  EXPECT_FALSE(together) << "the chest over the result";
  // Those who played the hand are at the table while its result is shown; three others take the next.
  EXPECT_EQ(opponents(), played);
  tap("继 续");
  until([] { return hand().getProcess() == PROCESS::Main; }, "the next deal");
  std::set<std::uint64_t> common;
  std::ranges::set_intersection(played, opponents(), std::inserter(common, common.end()));
  EXPECT_THAT(common, testing::IsEmpty());
}

/// Answers to the pick that the scene has nothing to show for.
const char* const ODD_ANSWERS[] = {
    R"({"code":0})",
    R"({"code":0,"type":0})",
    R"({"code":0,"type":2,"reward":[],"show_prop":[]})",
    R"({"code":0,"type":1,"reward":[]})",
    R"({"code":0,"type":2,"reward":[{"propid":-1,"propnum":1,"propname":"","type":1}],"show_prop":[]})",
};

TEST_P(NoviceChest, AnOddAnswerToThePickLeavesTheChestsToPickAgainOrToLeave) {
  playTheChestsHand();
  until(PROMPT);
  wait(1);
  const GreenHandConfig course = models().getGreenHandModel()->getGreenHandConfig();
  const std::int64_t beans = models().getUserModel()->getMyGameInfo().money;
  for (const char* answer : ODD_ANSWERS) {
    SCOPED_TRACE(answer);
    ASSERT_NE(top<ChestLayer>(), nullptr);
    webServer.answer("/rookie/reward", answer);
    const std::size_t asked = webServer.calls("/rookie/reward").size();
    tap(top<ChestLayer>()->closedChests()[0]);
    until([&] { return webServer.calls("/rookie/reward").size() > asked; }, "the pick");
    wait(1);
    const ChestLayer* chest = top<ChestLayer>();
    ASSERT_NE(chest, nullptr) << "the scene stays";
    EXPECT_TRUE(chest->backButton()->isVisible()) << "it can be left";
    EXPECT_THAT(chest->closedChests(), testing::SizeIs(4)) << "and a chest picked again";
    EXPECT_EQ(models().getGreenHandModel()->getGreenHandConfig().games, course.games);
    EXPECT_EQ(models().getUserModel()->getMyGameInfo().money, beans);
  }
  gallery("novice-chest-odd-answer");
  // The chest is still the player's: a sound answer opens it.
  webServer.behave();
  tap(top<ChestLayer>()->closedChests()[2]);
  until("chest/txt_win_prize.png");
  tap("common/btn_arrow_back.png");
  untilGone("common/btn_arrow_back.png", 2);
  EXPECT_EQ(top<ChestLayer>(), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Screens, NoviceChest, testing::ValuesIn(SCREEN_SIZES));

}  // namespace
