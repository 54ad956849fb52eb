// The private table by taps: a seat chosen and changed, a hand played and the next one begun.
#include "Core/Bridge/PlatformFunction.h"
#include "Features/Privy/PrivyController.h"
#include "Features/Privy/PrivyLink.h"
#include "Features/Privy/Table/FriendPanel.h"
#include "Features/Privy/Table/PracticeTotalResultDialog.h"
#include "Features/Privy/Table/PrivyGameLayer.h"
#include "Features/Privy/Table/PrivyGameMenu.h"
#include "Journeys/OnlineJourney.h"
#include "Models/Config/ChatCatalogue.h"
#include "Models/Config/Money.h"
#include "Models/Privy/PrivyModel.h"
#include "Models/TableModel.h"
#include "Models/UserModel.h"
#include "Net/Socket/OnlineModel.h"
#include "Platform/Java/JavaSide.h"
#include "Records/Events/ConnectionEvents.h"
#include "Records/Events/HandEvents.h"
#include "Records/Events/PrivyEvents.h"
#include "Records/MessageIds.h"
#include "Support/EventLog.h"
#include "Support/Servers/Game/BotTable.h"
#include "Table/Widgets/Menus/ChatButton.h"

namespace {

/// What floats over a seat with its change at a result.
constexpr const char* MONEY_FLOAT = "icon/icon_money_small.png";

class PrivyTable : public OnlineJourney, public testing::WithParamInterface<engine::Size> {
 protected:
  void createRoom(ZZPRIVYGAME rules = {.createnick = "柚子同学", .playtype = 2, .btmoney = 500, .main5river = 1}) {
    gameServer.options.thinkingSeconds = 0.2f;
    launchLoggedIn({.size = GetParam()});
    dispatchEvent(EVT_PRIVY_CREATE, rules);
    until([this] { return top<PrivyGameLayer>() != nullptr; }, "the private table");
    wait(1);
    player.emplace(*this);
  }
  int mySeat() const { return models().getTableModel()->getMyRealSeat(); }
  /// Standing at the table, taps the sit-down button and waits for a seat.
  void takeASeat() {
    tapWhenThere("game/btn_head_sitdown.png");
    until([this] { return isSeat(mySeat()); }, "a seat");
  }
  /// How often the player has asked to join the room so far.
  std::size_t joins() const { return gameServer.requests(MsgId::REQPrivyJoinGame).size(); }
  /// Until the player asks to join the room once more than `before` times, as he does when the connection is back.
  void untilJoinedAgain(std::size_t before) {
    until([&] { return joins() > before; }, "the room joined again");
  }

  /// The banner that explains the river rule until the first deal is written over no other text.
  void expectRuleBannerClear() const {
    for (const std::string_view line : {"除打无主时，主牌≤5张可过河给同伴。", "五主过河"}) {
      const auto banner = findWhole(line);
      ASSERT_TRUE(banner) << line;
      for (const support::Sight& sight : list()) {
        if (sight.isText && sight.node != banner->node) {
          EXPECT_FALSE(banner->box.intersects(sight.box)) << line << " is written over " << sight.name;
        }
      }
    }
  }
  std::string roomCaption() const { return fmt::format("房间号 {}", gameServer.privyRoom()); }
};

TEST_P(PrivyTable, TheChosenSeatComesRoundToTheBottomAndAHandIsPlayedThere) {
  createRoom();
  gallery("privy_table_standing");
  untilGone("bg/bg_prompt.png");  // the room's number, shown on coming in for a moment
  expectRuleBannerClear();
  EXPECT_TRUE(shows(roomCaption())) << "the room's number stays in sight beside the banner";
  EXPECT_EQ(mySeat(), NO_SEAT);
  // Seen from seat 0, which waits for the player, the bot who keeps the player company sits opposite, named.
  EXPECT_EQ(models().getTableModel()->getUserInRealSeat(0), 0u);
  const std::uint64_t bot = models().getTableModel()->getUserInRealSeat(support::BotTable::WAITING_BOT_SEAT);
  EXPECT_TRUE(shows(models().getUserModel()->getDisplayedInfo(bot).name)) << "a seated player's name";
  takeASeat();
  wait(1);
  gallery("privy_table_seated");
  expectRuleBannerClear();
  support::EventLog guessing;
  guessing.watch(NTF_UPDATE_GUESS_CARDS);
  tapWhenThere("准 备");
  until([] { return hand().getProcess() > PROCESS::Ready; }, "the deal");
  wait(0.5);
  EXPECT_FALSE(shows("五主过河")) << "the deal clears the banner";
  EXPECT_TRUE(shows(roomCaption()));
  EXPECT_EQ(guessing.take(), std::vector<std::string>{"NTF_UPDATE_GUESS_CARDS"}) << "the menu's guessing light";
  player->playHand();
  wait(1.5);
  EXPECT_TRUE(shows(MONEY_FLOAT)) << "the hand's beans float over the seats";
  until("继 续");
  wait(2);  // the result comes in
  gallery("privy_table_result");
  // The room's card and the show-off keep off the screen's edge and leave the seat, the table's buttons under the
  // result and its timed props in sight.
  const struct {
    const char* window;
    std::vector<std::string_view> clear;
  } besides[] = {
      {"game/bg_privy_result.png",
       {"柚子同学", "common/icon_head_default.png", "bg/bg_result_common_blue.png", "game/btn_bottom_card.png",
        "game/btn_last_round.png", "game/btn_see_score.png", "game/btn_chat_new.png"}},
      {"bg/bg_result_show_off.png", {"game/icon_game_double.png", "game/icon_game_amulet.png"}},
  };
  const engine::Size screen = GetParam();
  for (const auto& [window, clear] : besides) {
    const auto shown = find(window);
    ASSERT_TRUE(shown) << window << " beside the result";
    EXPECT_GT(shown->box.x, 2) << window << " at the left edge";
    EXPECT_LT(shown->box.right(), screen.width - 2) << window << " at the right edge";
    for (const support::Sight& sight : list()) {
      if (std::ranges::find(clear, sight.name) != clear.end()) {
        EXPECT_FALSE(shown->box.intersects(sight.box)) << window << " covers " << sight.name;
      }
    }
  }
  EXPECT_EQ(account.privyRooms.hands().size(), 1u) << "the hand is kept for the history";
  tap("继 续");
  until([this] { return gameServer.hand().turn != TOKEN_TYPE::None; }, "the next hand");
}

TEST_P(PrivyTable, ThePlayerStandsUpFromTheGroupMenuAndSitsAgain) {
  createRoom();
  takeASeat();
  wait(1);
  const auto friendShown = [this] { return top<PrivyGameMenu>()->friendButton()->isButtonVisible(); };
  EXPECT_TRUE(friendShown());
  tapWhenThere("common/btn_cross.png");
  wait(0.5);
  gallery("privy_group_menu");
  EXPECT_FALSE(friendShown()) << "the open corner menu takes its place";
  tapWhenThere("game/btn_stand_up.png");
  until([this] { return !isSeat(mySeat()); }, "standing");
  EXPECT_TRUE(friendShown());
  EXPECT_FALSE(isSeat(models().getPrivyModel()->getCurrRealSeat()));
  tapWhenThere("game/btn_head_sitdown.png");
  until([this] { return isSeat(mySeat()); }, "a seat again");
  until("准 备");
}

TEST_P(PrivyTable, TheFriendPanelListsEverybodyAtTheTableAndAHeadOpensTheCard) {
  createRoom();
  const auto badge = [] { return GameMenuFriend::getFriendInfo().size(); };
  EXPECT_EQ(badge(), 3u) << "the player, the waiting bot and the watcher";
  EXPECT_TRUE(shows("3")) << "the badge";
  // The watcher holds no seat, so its phrase shows beside the friend button, under its name.
  until([this] { return shows("看牌的阿秋:"); }, "the watcher's phrase");
  EXPECT_TRUE(shows(config::getChatText(2)));
  wait(0.3);
  gallery("privy_friend_bubble");
  // The bubble hangs below the friend button, its tail under it, and the name stands clear of the bubble.
  const auto name = find("看牌的阿秋:"), bubble = find("bg/bg_chat_pop_down.png"), button = find("game/btn_friend.png");
  ASSERT_TRUE(name && bubble && button);
  EXPECT_FALSE(name->box.intersects(bubble->box)) << "the name straddles the bubble";
  EXPECT_LE(bubble->box.top(), button->box.y + button->box.height / 8) << "below the button";
  EXPECT_TRUE(bubble->box.x < button->box.center().x && button->box.center().x < bubble->box.right())
      << "the tail under the button";
  // The open corner menu takes the button's place, and the bubble goes with it.
  tap("common/btn_cross.png");
  wait(0.5);
  EXPECT_FALSE(shows(config::getChatText(2)));
  EXPECT_FALSE(shows("看牌的阿秋:"));
  wait(21);
  EXPECT_FALSE(shows("看牌的阿秋:")) << "nor does the next phrase show over the open menu";
  tap("common/btn_cross.png");
  wait(0.5);
  wait(4);
  const std::uint64_t bot = models().getTableModel()->getUserInRealSeat(support::BotTable::WAITING_BOT_SEAT);
  const std::string botName = models().getUserModel()->getDisplayedInfo(bot).name;
  gameServer.botChat(support::BotTable::WAITING_BOT_SEAT, 3);
  until([this] { return shows(config::getChatText(3)); }, "the seated bot's phrase at its seat");
  EXPECT_FALSE(shows(botName + ":")) << "a seated player's phrase stays at the seat";
  takeASeat();
  tapWhenThere("准 备");
  until([this] { return GameMenuFriend::getFriendInfo().size() == 5u; }, "the bots in their seats");
  EXPECT_TRUE(shows("5")) << "the badge";
  player->playHand();
  until("继 续");
  back();
  wait(1);
  tapWhenThere("game/btn_friend.png");
  wait(0.5);
  EXPECT_TRUE(shows("看牌的阿秋")) << "the watcher";
  gallery("privy_friend_panel");
  FriendPanel* panel = top<FriendPanel>();
  ASSERT_TRUE(panel && panel->getViewVisibel());
  tap(engine::Point{10, 10});
  wait(0.5);
  EXPECT_FALSE(panel->getViewVisibel()) << "a touch elsewhere closes it";
}

TEST_P(PrivyTable, EveryHandMovesTheBeansAtTheTableAndTheLeaveTipAddsThemUp) {
  createRoom();  // a stake of 500 and a fee of 1,000
  const std::int64_t before = account.player().beans;
  takeASeat();
  tapWhenThere("准 备");
  std::int64_t played = 0;
  for (int round = 0; round < 2; ++round) {
    player->playHand();
    until("继 续");
    const ZZGAMERESULTITEM mine = hand().getGameResult().items.at(0);  // by view seat, the own first
    EXPECT_EQ(mine.moneyRoomCostChange, 1000) << "the room's fee";
    EXPECT_NE(mine.freeScore, 0) << "what the hand was worth";
    EXPECT_EQ(mine.moneyPlayChange,
              std::abs(mine.freeScore) * 500 * hand().getMultipleMain() * (mine.moneyPlayChange < 0 ? -1 : 1));
    played += mine.moneyPlayChange - mine.moneyRoomCostChange;
    EXPECT_EQ(models().getUserModel()->getMyGameInfo().money, before + played) << "after hand " << round + 1;
    EXPECT_TRUE(shows(config::getCalculateMoney(before + played))) << "the player's bar";
    if (round == 0) tap("继 续");
  }
  EXPECT_EQ(account.player().beans, before + played) << "what the servers keep";
  back();  // closes the result
  wait(1);
  back();  // after a result, the leave tip
  until("狠心离开");
  EXPECT_TRUE(shows((played < 0 ? "-" : "+") + config::getCalculateMoney(std::abs(played))))
      << "the two hands and their fees";
  wait(0.5);
  gallery("privy_leave_tip");
  tap("狠心离开");
  until([] { return models().getSceneType() == SCENE_TYPE::Room; }, "the private-room hall");
  wait(1);
  EXPECT_TRUE(shows(config::getCalculateMoney(before + played))) << "the hall's purse";
}

TEST_P(PrivyTable, TheChatButtonRestsAfterTheOwnPhrase) {
  createRoom();
  takeASeat();
  tapWhenThere("game/btn_chat_new.png");
  tapWhenThere("button/btn_phrase_joy.png");
  until([this] { return gameServer.requests(MsgId::REQChat).size() == 1; }, "the phrase");
  ChatButton* button = top<ChatButton>();
  ASSERT_TRUE(button);
  EXPECT_FALSE(button->isEnabled());
  until("num/num_face_white_4.png");
  gallery("privy_chat_resting");
  until([&] { return button->isEnabled(); }, "the button free again");
}

TEST_P(PrivyTable, ARestartWhileSeatedComesBackToTheTableThroughTheLogin) {
  createRoom();
  const int number = gameServer.privyRoom();
  takeASeat();
  launchLoggedIn({.size = GetParam()});
  until([this] { return top<PrivyGameLayer>() != nullptr; }, "the table again");
  EXPECT_EQ(webServer.calls("/privy/jointable").back()["privytableid"], "-65535");
  EXPECT_EQ(gameServer.privyRoom(), number);
  EXPECT_EQ(models().getPrivyModel()->getPrivyId(), number);
}

// A short cut while seated: meanwhile the bot who waited leaves and the watcher sits down in its seat. The table comes
// back as the server has it, and the ready button starts the hand.
TEST_P(PrivyTable, AShortCutWhileSeatedShowsTheRoomAsTheServerHasItAndTheReadyButtonWorks) {
  createRoom();
  takeASeat();
  until("准 备");
  const int seat = mySeat();
  const std::size_t joined = joins();
  gameServer.cut();
  gameServer.watcherTakesTheWaitingSeat();
  untilJoinedAgain(joined);
  until("准 备");
  wait(1);
  const TableModel& table = *models().getTableModel();
  EXPECT_EQ(mySeat(), seat);
  EXPECT_EQ(table.getUserInRealSeat(support::BotTable::WAITING_BOT_SEAT), support::WATCHER.id);
  EXPECT_FALSE(table.inTable(support::BOTS[0].id));
  EXPECT_FALSE(shows(support::BOTS[0].nick)) << "the player who left";
  EXPECT_TRUE(shows(support::WATCHER.nick)) << "the one who sat down";
  gallery("privy_table_after_a_cut");
  tap("准 备");
  until([] { return hand().getProcess() > PROCESS::Ready; }, "the deal");
}

// Each short cut finds the player seated and not ready, and the ready button comes back each time.
TEST_P(PrivyTable, TheReadyButtonComesBackAfterEachOfTwoCuts) {
  createRoom();
  takeASeat();
  until("准 备");
  for (int cut = 1; cut <= 2; ++cut) {
    const std::size_t joined = joins();
    gameServer.cut();
    untilJoinedAgain(joined);
    wait(0.5);
    until("准 备", 5);
  }
  tap("准 备");
  until([] { return hand().getProcess() > PROCESS::Ready; }, "the deal");
}

// A cut right after the result: the table built again shows the result received, and goes on from it.
TEST_P(PrivyTable, AResultJustBeforeACutIsShownWhenTheTableIsBack) {
  createRoom();
  takeASeat();
  tapWhenThere("准 备");
  until([] { return hand().getProcess() > PROCESS::Ready; }, "the deal");
  gameServer.cutAfter(MsgId::NTFResult);
  const std::size_t joined = joins();
  player->playHand();
  untilJoinedAgain(joined);
  until("继 续", 5);
  wait(1.5);
  EXPECT_TRUE(shows("准 备")) << "seated and not ready again, the player may also get ready from the table";
  gallery("privy_result_after_a_cut");
  tap("继 续");
  until([this] { return gameServer.hand().turn != TOKEN_TYPE::None; }, "the next hand");
}

// A room that is gone by the time the connection is back is told, and the player goes to the private-room hall.
TEST_P(PrivyTable, ARoomGoneAfterAShortCutIsToldAndLeadsToTheHall) {
  createRoom();
  takeASeat();
  until("准 备");
  gameServer.refuse(MsgId::REQPrivyJoinGame, 4);
  gameServer.cut();
  until("进入私人房间失败，重新输入房间号试试吧。");
  wait(0.5);
  gallery("privy_room_gone");
  tap("确 认");
  until([] { return models().getSceneType() == SCENE_TYPE::Room; }, "the private-room hall");
  EXPECT_EQ(models().getRoomType(), ROOMTYPE::Privy);
}

// Without the game server the ready button says so and leads to the private-room hall.
TEST_P(PrivyTable, TheReadyButtonWithoutTheGameServerLeadsToTheHall) {
  createRoom();
  takeASeat();
  until("准 备");
  models().getOnlineModel()->destoryOnlineGame();
  tap("准 备");
  until([] { return models().getSceneType() == SCENE_TYPE::Room; }, "the private-room hall");
  EXPECT_EQ(models().getRoomType(), ROOMTYPE::Privy);
  until("进入私人房间失败，重新输入房间号试试吧。");
}

// A server may tell a change of seats by the sit-down alone: the player still sits in one seat only.
TEST_P(PrivyTable, ASeatChangeToldBySitDownAloneShowsThePlayerOnce) {
  createRoom();
  gameServer.exchangeBySitDownAlone = true;
  takeASeat();
  wait(1);
  const auto drawn = [this] {
    return std::ranges::count_if(list(),
                                 [](const support::Sight& sight) { return sight.name == support::PLAYER.nick; });
  };
  const auto seatsHeld = [] {
    const TableModel& table = *models().getTableModel();
    int held = 0;
    for (int seat = 0; seat < SEAT_COUNT; ++seat) held += table.getUserInRealSeat(seat) == support::PLAYER.id;
    return held;
  };
  const auto once = drawn();
  const int first = mySeat();
  tapWhenThere("game/btn_head_sitdown.png");
  until([&] { return gameServer.requests(MsgId::REQPrivyExchangeSeat).size() == 1; }, "the change of seats");
  until([&] { return mySeat() != first; }, "the other seat");
  wait(1);
  EXPECT_EQ(seatsHeld(), 1);
  EXPECT_EQ(drawn(), once) << "the player drawn on the old seat as well";
  gallery("privy_table_seat_changed");
}

TEST_P(PrivyTable, LeavingInAHandAsksToEscapeAndWithoutTheGameServerLeadsToTheHall) {
  createRoom();
  takeASeat();
  tapWhenThere("准 备");
  // Until the deal reaches the client, a ready player is asked whether to leave at all.
  until([] { return hand().getProcess() > PROCESS::Ready; }, "the deal");
  wait(1);
  EXPECT_FALSE(top<PrivyGameMenu>()->friendButton()->isButtonVisible()) << "no friend button in a hand";
  back();
  until("积分，确认逃跑么？");
  tap("点错了");
  wait(0.5);
  EXPECT_EQ(models().getSceneType(), SCENE_TYPE::Game) << "the hand goes on";

  player->playHand();
  until("继 续");
  gameServer.misbehave(support::GameFault::Refuse);
  until([] { return !models().getOnlineModel()->getGameConnected(); }, "the game server gone");
  dispatchEvent(EVT_EXIT_GAME_ONLINE);  // what leaving asks for once the game server is gone
  until([] { return models().getSceneType() == SCENE_TYPE::Room; }, "the private-room hall");
  EXPECT_EQ(models().getRoomType(), ROOMTYPE::Privy);
}

TEST_P(PrivyTable, APracticeRoomEndsWithItsTotalAndNoHandResultAfterIt) {
  createRoom({.createnick = "柚子同学", .playtype = 1, .playgames = 2, .costmode = 1});
  takeASeat();
  tapWhenThere("准 备");
  player->playHand();
  wait(1.5);
  EXPECT_FALSE(shows(MONEY_FLOAT)) << "a practice hand moves no beans";
  tapWhenThere("继 续");
  player->playHand();
  until([this] { return top<PracticeTotalResultDialog>() != nullptr; }, "the total");
  wait(3);
  EXPECT_FALSE(shows("继 续")) << "no hand result after the total";
  EXPECT_TRUE(shows("胜：")) << "both teams";
  gallery("privy_practice_total");
  tap("分享战绩");
  wait(1.5);
  EXPECT_TRUE(shows("QQ好友")) << "the picture's preview offers the platforms";
  back();
  wait(0.5);
  EXPECT_TRUE(shows("再打一圈")) << "the buttons come back after the picture";
  tap("再打一圈");
  until([this] { return models().getSceneType() != SCENE_TYPE::Game; }, "away from the table");
}

TEST_P(PrivyTable, AnInvitationNamesTheRoomAndTheGameOpenedWithItJoinsThatRoomOnce) {
  std::vector<std::string> shared;
  createRoom();
  java::observeCalls([&](const java::Method& method, const engine::ValueList& arguments) {
    if (method.name == std::string("sharePage")) shared.push_back(arguments.at(4).asString());
  });
  const int number = gameServer.privyRoom();
  tapWhenThere("button/privy_share_wx_small.png");
  ASSERT_EQ(shared.size(), 1u);
  const std::string link = shared.front();
  EXPECT_EQ(readPrivyInvitationRoom(link.substr(link.find('?') + 1)), number) << link;

  back();  // before the deal the table is left at once
  until([] { return models().getSceneType() == SCENE_TYPE::Room; }, "the private-room hall");
  EXPECT_EQ(gameServer.privyRoom(), 0);
  const std::size_t joinsBefore = webServer.calls("/privy/jointable").size();
  launchLoggedIn({.size = GetParam(), .prepare = [&] {
                    PlatformFunction::onSaveSchemesData(INNER_LINK_PATH, link.substr(link.find('?') + 1));
                  }});
  until([this] { return top<PrivyGameLayer>() != nullptr; }, "the room of the link");
  EXPECT_FALSE(shows("房间信息")) << "a link joins at once";
  EXPECT_EQ(gameServer.privyRoom(), number);
  dispatchEvent(EVT_CHECK_SCHEMES);  // as on coming back from the background
  wait(1);
  EXPECT_EQ(webServer.calls("/privy/jointable").size(), joinsBefore + 1);
}

// One who looks on says something now and then, not the same phrase over and over while the player waits.
TEST_P(PrivyTable, TheWatchersPhraseComesOnceWhileThePlayerWaitsAndGoesAfterAFewSeconds) {
  createRoom();
  const std::string phrase = config::getChatText(2);
  int times = 0;
  float shown = 0, longest = 0;
  for (float waited = 0; waited < 120; waited += 0.25f) {
    wait(0.25f);
    if (!shows(phrase)) {
      shown = 0;
      continue;
    }
    if (shown == 0) ++times;
    longest = std::max(longest, shown += 0.25f);
  }
  EXPECT_EQ(times, 1) << "the watcher's phrase";
  EXPECT_LE(longest, 5) << "seconds in sight";
}

INSTANTIATE_TEST_SUITE_P(Screens, PrivyTable, testing::ValuesIn(support::SCREEN_SIZES),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.width, info.param.height); });

}  // namespace
