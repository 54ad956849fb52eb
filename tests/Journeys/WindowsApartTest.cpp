// The scenes in which one window used to open over another, by taps against the stand-in servers on each screen:
// every frame of them is checked for two windows in sight that stand over each other where neither is meant to.
#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include <set>

#include "Features/Rewards/Chests/ChestLayer.h"
#include "Features/Rewards/Tasks/TaskLayer.h"
#include "Features/SideGames/Guessing/GuessCardsLayer.h"
#include "Features/Store/Shop/ShopLayer.h"
#include "Journeys/NoviceDeal.h"
#include "Journeys/OnlineJourney.h"
#include "Models/AppModel.h"
#include "Models/LocalStorageModel.h"
#include "Models/SideGames/AttachedGameModel.h"
#include "Models/SideGames/GuessCardsModel.h"
#include "Models/Social/ChatModel.h"
#include "Models/UserModel.h"
#include "Support/CardNotation.h"
#include "Support/Harness/Windows.h"
#include "Support/Servers/Web/Replies.h"
#include "Table/Layers/RoomTableLayer.h"
#include "Table/Widgets/Cards/CardSet.h"
#include "Table/Widgets/Hand/GameMainMenu.h"
#include "Table/Widgets/Panels/GameFacePanel.h"
#include "Table/Widgets/PlayerCard/UserInfoLayer.h"
#include "Table/Widgets/Seat/Role.h"
#include "UI/Buttons/TintButton.h"
#include "UI/Messages/WaitingLayer.h"
#include "UI/Players/Head.h"

using namespace support;
using testing::IsEmpty;

namespace {

constexpr char QUICK_START[] = "button/btn_hall_quick_enter.png", START[] = "开始游戏";
constexpr char CHEST_PROMPT[] = "选择一个礼包抽取奖励";
constexpr char PAID[] = "您的充值已经到账，感谢购买。", UNDER_WAY[] = "订单处理中，请稍候";
constexpr char TASK_DONE[] = "恭喜您！完成旗开得胜任务，快去任务中心领取奖励吧！";
/// The online variables "show_bet", "privy_game" and "show_small_game", each "1".
constexpr char SMALL_GAMES_ON[] =
    "W3sibmFtZSI6InNob3dfYmV0IiwidmFsdWUiOiIxIn0seyJuYW1lIjoicHJpdnlfZ2FtZSIsInZhbHVlIjoiMSJ9LHsibmFtZSI6InNob3dfc21hbG"
    "xfZ2FtZSIsInZhbHVlIjoiMSJ9XQ==";

class WindowsApart : public OnlineJourney, public testing::WithParamInterface<engine::Size> {
 protected:
  void launch() { launchLoggedIn({.size = GetParam()}); }

  /// From the home to a seat at the room's table, not yet ready.
  void sitDownAt(const Room& room) {
    gameServer.options.thinkingSeconds = 0.2f;
    launch();
    tapWhenThere(room.entry);
    if (room.level) tapWhenThere(room.level);
    until("准 备");
    wait(0.5);
    player.emplace(*this);
  }

  /// A new player, or one who has played some of the course's hands, takes the quick start to the novice table, of the
  /// play type he played last, watched from the tap.
  void enterTheNoviceTable(PLAYTYPE remembered = PLAYTYPE::Classic, int handsPlayed = 0) {
    account.change([=](Person& person) { person.noviceHands = handsPlayed; });
    launch();
    models().getLocalStorageModel()->setRecordPlayType(remembered);
    watch.scene("the novice table");
    tapWhenThere(QUICK_START);
    until(START);
    player.emplace(*this);
  }
  /// The hand from the tap on the start.
  void startTheNoviceHand(std::string scene) {
    watch.scene(std::move(scene));
    tap(START);
  }

  void expectApart() {
    EXPECT_THAT(watch.faults(), IsEmpty()) << "at " << GetParam().width << "x" << GetParam().height;
  }

  WindowWatch watch{*this};
};

TEST_P(WindowsApart, TheNoviceHandEndsWithItsChestAndThenItsResult) {
  // The hand that earns the chest.
  enterTheNoviceTable(PLAYTYPE::Classic, webOperations().at("/rookie/room/cfg")["reply"]["game_for_chest"].asInt() - 1);
  startTheNoviceHand("the novice hand");
  until([] { return hand().getProcess() == PROCESS::Main; }, "the deal");
  player->playHand();
  watch.scene("the chest");
  until(CHEST_PROMPT);
  // A player who takes his time over the chests.
  wait(30);
  tap(top<ChestLayer>()->closedChests()[1]);
  until("chest/txt_win_prize.png");
  wait(1);
  tap("common/btn_arrow_back.png");
  watch.scene("the result");
  until("继 续");
  wait(3);
  expectApart();
}

TEST_P(WindowsApart, TheFryingBurial) {
  // The right-hand player declares spades with its last card; only the player holds a pair of 2s to fry with.
  const CardIds spades = support::cardIds("S3456789TJQKA S3456789TJQKA S2");
  webServer.answer("/rookie/game/info",
                   noviceDeal(2, card::kTwoDecks,
                              {support::cardIds("H22"), spades, support::cardIds("xX S2"), support::cardIds("xX")},
                              support::cardIds("D22 C22 H34 D34")));
  enterTheNoviceTable();
  tapWhenThere("button/btn_bottomup_play_type.png");
  until([] { return models().getPlayType() == PLAYTYPE::BottomUp; }, "the frying room");
  until(START);
  player->habits.declares = false;
  startTheNoviceHand("the frying");
  player->playUntil([] { return hand().getProcess() == PROCESS::Lead; }, "the first lead");
  EXPECT_EQ(player->tally.fries, 1);
  expectApart();
}

TEST_P(WindowsApart, TheOneDeckBurial) {
  // The player alone holds a 2, and with it the points to bury.
  webServer.answer("/rookie/game/info",
                   noviceDeal(3, card::kOneDeck, {support::cardIds("H2 ST SK S5 HT D46789QA"), {}, {}, {}},
                              support::cardIds("D23 C2 S2 xX")));
  enterTheNoviceTable(PLAYTYPE::OneSet);
  ASSERT_EQ(models().getPlayType(), PLAYTYPE::OneSet);
  startTheNoviceHand("the one-deck burial");
  player->playUntil([] { return hand().getProcess() == PROCESS::Cover; }, "the player's burial");
  until("扣 底");
  wait(1);
  player->pick(support::cardSeqs("ST SK S5 D467", hand().getMainSuit(), hand().getMainFace()));
  tap("扣 底");
  wait(1);
  player->playUntil([] { return hand().getProcess() == PROCESS::Lead; }, "the first lead");
  expectApart();
}

TEST_P(WindowsApart, ATaskDoneWhileTheTaskDialogIsOpen) {
  watch.scene("the way in");
  launch();
  account.change([](Person& person) { person.wins += 2; });  // 旗开得胜 reaches 3 of 3
  watch.scene("the task dialog");
  tapWhenThere("button/btn_more_function.png");
  tapWhenThere("button/btn_task.png");
  until([this] { return top<TaskLayer>() != nullptr; }, "the task dialog");
  until(TASK_DONE);
  untilGone(TASK_DONE);
  expectApart();
}

TEST_P(WindowsApart, QuickTapsOnAPurchaseBringThePaidBannerAndTheOrderToast) {
  watch.scene("the way in");
  launch();
  wait(2);
  watch.scene("the shop");
  tapWhenThere("home/icon_shop_car.png");
  until([this] { return top<ShopLayer>() != nullptr; }, "the shop");
  wait(1);
  // Quick taps, frame after frame: the first is paid at once, and one of those after it finds the order under way.
  for (int taps = 0; taps < 6 && !shows(UNDER_WAY); ++taps) tap("10万豆");
  // On a loaded machine the payment's reply may come a few frames after the toast.
  until([this] { return shows(UNDER_WAY) && shows(PAID); }, "the paid banner beside the order toast", 1);
  wait(0.3f);
  gallery("windows-paid-and-under-way");
  untilGone(PAID);
  until([] { return !WaitingLayer::sharedInstance()->isShowing(); }, "no overlay");
  expectApart();
}

TEST_P(WindowsApart, TheGuessingStripOpenUntilTheOwnTurn) {
  watch.scene("the way in");
  sitDownAt(CLASSIC);
  // The player leaves the deal alone, so that nothing but his turn puts the strip away.
  player->habits.declares = false;
  watch.scene("the guessing strip");
  tap("准 备");
  player->playUntil([&] { return gameServer.hand().turn != TOKEN_TYPE::None; }, "the deal");
  until([] { return models().getGuessCardsModel()->getGuessInfo(1).type == 1; }, "the kinds on offer");
  tap("button/btn_more_btn.png");
  wait(0.5);
  tap("button/btn_guess.png");
  wait(0.5);
  ASSERT_TRUE(GuessCardsLayer::getInstance()->isOpen());
  player->playHand();
  until("继 续");
  expectApart();
}

TEST_P(WindowsApart, TheTablesChestTakenInTheOwnTurn) {
  // The chest's tenth hand is played already: its badge offers the chest.
  account.change([](Person& person) { person.countHands(room::Classic, 0, 8); });
  watch.scene("the way in");
  sitDownAt(CLASSIC);
  bool trusteeship = false;
  everyFrame([&](float) { trusteeship = trusteeship || gameServer.isInTrusteeship(); });
  watch.scene("the chest in the own turn");
  tap("准 备");
  player->playUntil([this] { return player->button("出 牌") != nullptr; }, "the own turn in the play");
  tap("chest/icon_game_box.png");
  wait(1);
  gallery("windows-chest-in-the-own-turn");
  // The chest opens once the turn has passed, and gives way when the next one comes.
  player->playUntil([this] { return top<ChestLayer>() != nullptr; }, "the chest scene");
  player->playUntil([this] { return top<ChestLayer>() == nullptr; }, "the chest giving way");
  player->playHand();
  until("继 续");
  EXPECT_FALSE(trusteeship);
  expectApart();
}

TEST_P(WindowsApart, APlayerCardOpenedWhileTheTrumpIsCalled) {
  sitDownAt(CLASSIC);
  player->habits.declares = false;
  tap("准 备");
  const auto calling = [this] {
    const std::vector<GameMainMenu*> menus = all<GameMainMenu>();
    return std::ranges::any_of(menus, [](const GameMainMenu* menu) { return menu->isShown(); });
  };
  until([&] { return calling() && gameServer.hand().turn == TOKEN_TYPE::Deal; }, "the call for trump");
  tap(top<RoomTableLayer>()->roleAt(ViewSeat::Partner)->getHead());
  until([this] { return top<UserInfoLayer>() != nullptr; }, "the partner's card");
  wait(0.5);
  gallery("windows-player-card-over-the-call");
  EXPECT_FALSE(calling()) << "the call for trump stands under the card";
  // The card and its column of suits leave the score board and the seats in sight.
  const auto under = [](const engine::Node* node, const engine::Node* root) {
    for (; node; node = node->parent())
      if (node == root) return true;
    return false;
  };
  const std::vector<Sight> sights = list();
  const RoomTableLayer* table = top<RoomTableLayer>();
  for (const Sight& part : sights) {
    if (part.name != "bg/bg_rect_blue_9.png" && part.name != "game/bg_suitinfo.png") continue;
    for (const Sight& sight : sights) {
      const bool seat = std::ranges::any_of(VIEW_SEATS, [&](ViewSeat each) {
        return under(sight.node, table->roleAt(each)) && !under(sight.node, table->roleAt(each)->getDeck());
      });
      if (seat || under(sight.node, top<GameFacePanel>())) {
        EXPECT_FALSE(part.box.intersects(sight.box)) << part.name << " over " << sight.name;
      }
    }
  }
  tap("逃跑");
  until([this] { return top<UserInfoLayer>() == nullptr; }, "the card's close");
  if (gameServer.hand().turn == TOKEN_TYPE::Deal) {
    EXPECT_TRUE(calling()) << "the call for trump comes back";
  }
}

TEST_P(WindowsApart, LeavingAnOnlineTableOffersTheSideGames) {
  watch.scene("the way in");
  webServer.amend("/onlinevars/check", {{"data", SMALL_GAMES_ON}});
  sitDownAt(CLASSIC);
  models().getUserModel()->setMyCardAge(9);
  until([] { return models().getAttachedGameModel()->getAttachedGameList().size() == 2; }, "the games on offer");
  watch.scene("the leave dialog");
  back();
  until("温馨提示");
  wait(3);
  expectApart();
}

TEST_P(WindowsApart, APhraseAtTheTableAndThenTheExitDialog) {
  watch.scene("the way in");
  sitDownAt(CLASSIC);
  watch.scene("the chat");
  tapWhenThere("game/btn_chat_new.png");
  until("button/btn_phrase_joy.png");
  wait(0.5);
  tap("button/btn_phrase_joy.png");
  until([&] { return !models().getChatModel()->getChatInfo().empty(); }, "the phrase said");
  wait(0.5);
  watch.scene("the exit dialog over the phrase");
  back();
  wait(5);
  expectApart();
}

INSTANTIATE_TEST_SUITE_P(Screens, WindowsApart, testing::ValuesIn(SCREEN_SIZES));

}  // namespace
