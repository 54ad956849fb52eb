// The practice rooms of the novice course by taps alone, against the stand-in servers: from the quick start through
// whole hands on the web server's deals, the rewards between them, and out again when the course is over.
#include <fmt/ranges.h>
#include <gmock/gmock.h>

#include <algorithm>
#include <set>

#include "Core/View/WindowUtil.h"
#include "Features/Novice/Table/GreenHandResultLayer.h"
#include "Features/Rewards/Chests/ChestLayer.h"
#include "Journeys/NoviceDeal.h"
#include "Journeys/OnlineJourney.h"
#include "Journeys/Photographer.h"
#include "Models/LocalStorageModel.h"
#include "Models/Novice/GreenHandModel.h"
#include "Models/TableModel.h"
#include "Models/UserModel.h"
#include "Net/Socket/Protocol/pelmarProtocol.pb.h"
#include "Platform/Engine/Base/EventDispatcher.h"
#include "Platform/Engine/Host/Director.h"
#include "Records/Events/CoreEvents.h"
#include "Records/Events/HandEvents.h"
#include "Records/Events/TableEvents.h"
#include "Support/CardNotation.h"
#include "Support/EventLog.h"
#include "Table/Widgets/Hand/BottomUpOrder.h"
#include "UI/Buttons/TintButton.h"

using namespace support;
using testing::IsEmpty;
using testing::SizeIs;

namespace {

constexpr char QUICK_START[] = "button/btn_hall_quick_enter.png";
constexpr char START[] = "开始游戏";
constexpr char ARROW[] = "icon/icon_yellow_arrow.png";
constexpr char CLASSIC[] = "button/btn_classic_play_type.png";
constexpr char CHEST_BOX[] = "chest/icon_chest_small_box.png";
constexpr char CHEST_PROMPT[] = "选择一个礼包抽取奖励";
constexpr char ESCAPE_TEXT[] = "该场次游戏中无法退出";

class NoviceRooms : public OnlineJourney, public testing::WithParamInterface<engine::Size> {
 protected:
  /// The order of the pairs that fry the bottom, band and words, hides no text, button or card of the hand, nor the
  /// menu that fries, and stays on the screen. Gives whether it was shown.
  bool expectFryingOrderClear() const {
    const BottomUpOrder* order = top<BottomUpOrder>();
    if (!order || !shows("任意单张")) return false;
    const auto inOrder = [order](const engine::Node* node) {
      for (; node; node = node->parent())
        if (node == order) return true;
      return false;
    };
    const std::vector<support::Sight> sights = list();
    for (const support::Sight& item : sights) {
      if (!inOrder(item.node)) continue;
      const engine::Rect whole = item.node->worldBox();
      const engine::Size screen = engine::director().surfaceSize();
      EXPECT_TRUE(whole.x >= 0 && whole.y >= 0 && whole.right() <= screen.width && whole.top() <= screen.height)
          << item.name << " leaves the screen";
      for (const support::Sight& other : sights) {
        if (inOrder(other.node) || other.name.starts_with("action/") || other.name == "game/bg_game_common.jpg")
          continue;
        const engine::Rect both = item.box.overlap(other.box);
        EXPECT_FALSE(both.width > 0 && both.height > 0) << item.name << " lies over " << other.name;
      }
    }
    return true;
  }
  /// A player who has played `hands` of the course logs in and takes the quick start to the novice table.
  void enterAs(int hands, PLAYTYPE remembered = PLAYTYPE::Classic) {
    account.change([&](Person& player) { player.noviceHands = hands; });
    launchLoggedIn({.size = GetParam()});
    models().getLocalStorageModel()->setRecordPlayType(remembered);
    tapWhenThere(QUICK_START);
    until(START);
    player.emplace(*this);
  }

  /// The computer players at the table now.
  static std::set<std::uint64_t> opponents() {
    const TableModel& table = *models().getTableModel();
    std::set<std::uint64_t> others;
    for (int seat = 1; seat < SEAT_COUNT; ++seat) others.insert(table.getUserInRealSeat(seat));
    return others;
  }

  /// Waits for the text that begins so.
  void untilText(std::string_view beginning) {
    until(
        [&] {
          return std::ranges::any_of(
              list(), [&](const Sight& sight) { return sight.isText && sight.name.starts_with(beginning); });
        },
        beginning);
  }

  /// Waits for the hand's result; the hand that earns the chest shows the chest first, which is opened and left.
  void untilResultPastTheChest() {
    until([&] { return shows("继 续") || shows(CHEST_PROMPT); }, "the result or the chest");
    if (!shows(CHEST_PROMPT)) return;
    EXPECT_FALSE(shows("继 续")) << "the result under the chest";
    wait(1);
    tap(top<ChestLayer>()->closedChests().front());
    until("chest/txt_win_prize.png");
    tap("common/btn_arrow_back.png");
    until("继 续");
  }

  void expectTheGameServerHeardNoHand() const {
    for (MsgId request : {MsgId::REQReady, MsgId::REQShowMain, MsgId::REQCover, MsgId::REQPlayCards,
                          MsgId::REQFollowCards, MsgId::REQTrusteeship}) {
      EXPECT_THAT(gameServer.requests(request), IsEmpty()) << "a novice hand is the device's own";
    }
  }
};

TEST_P(NoviceRooms, ANewPlayerPlaysWholeHandsAndEachBringsItsReward) {
  enterAs(0);
  EXPECT_EQ(std::tuple(models().getRoomType(), models().getPlayType()),
            std::tuple(ROOMTYPE::GreenHand, PLAYTYPE::Classic));
  wait(1);
  gallery("novice-table-panel");

  // The panel goes up by itself, comes down by its arrow and folds away at the current play type.
  wait(5);
  EXPECT_FALSE(shows(CLASSIC));
  gallery("novice-table-panel-up");
  tap(ARROW);
  wait(1);
  EXPECT_TRUE(shows(CLASSIC));
  tap(CLASSIC);
  wait(1);
  EXPECT_FALSE(shows(CLASSIC));

  // The chest's bubble, for three seconds or until the next tap.
  tapWhenThere(CHEST_BOX);
  until("游戏：");
  EXPECT_TRUE(shows("再玩"));
  gallery("novice-table-chest-bubble");
  wait(3.5f);
  EXPECT_FALSE(shows("游戏："));
  tap(CHEST_BOX);
  until("游戏：");
  tap(CHEST_BOX);
  untilGone("游戏：", 0.5f);

  support::EventLog chest;
  chest.watch(NTF_OPEN_NEW_USER_CHEST_SCENE);
  Photographer photographer(*this, "novice-classic-");
  everyFrame([&](float seconds) { photographer.advance(seconds); });
  photographer.take("start");
  player->before = [&](std::string_view deed) { photographer.take(deed); };
  tap(START);
  until([] { return hand().getProcess() == PROCESS::Main; }, "the deal");
  std::set<std::uint64_t> playing = opponents();
  player->playHand();
  EXPECT_GT(player->tally.plays, 0);
  until([&] { return !webServer.calls("/rookie/reward").empty(); }, "the reward");
  EXPECT_EQ(webServer.calls("/rookie/reward").front()["num"], "1");
  untilText("恭喜您完成了第1局对局奖励您");
  photographer.take("reward");
  until("继 续");
  wait(5);
  gallery(top<GreenHandResultLayer>()->isLocalWin() ? "novice-result-won" : "novice-result-lost");

  // The next hand, and the one after it by the other button, are dealt to three new opponents.
  for (const char* next : {"继 续", "换 桌"}) {
    const std::size_t deals = webServer.calls("/rookie/game/info").size();
    tap(next);
    until([&] { return hand().getProcess() == PROCESS::Main; }, "the next deal");
    EXPECT_EQ(webServer.calls("/rookie/game/info").size(), deals + 1) << next;
    std::set<std::uint64_t> common;
    std::ranges::set_intersection(playing, opponents(), std::inserter(common, common.end()));
    EXPECT_THAT(common, IsEmpty()) << next;
    playing = opponents();
    player->playHand();
    untilResultPastTheChest();
    wait(3);
  }
  // The chest's pick asks for a reward of its own.
  std::vector<WebCall> handRewards = webServer.calls("/rookie/reward");
  std::erase_if(handRewards, [](const WebCall& call) { return call["type"] != "1"; });
  EXPECT_THAT(handRewards, SizeIs(3));
  EXPECT_EQ(handRewards.back()["num"], "3");
  EXPECT_THAT(chest.take(), testing::ElementsAre("NTF_OPEN_NEW_USER_CHEST_SCENE")) << "at the third hand";
  expectTheGameServerHeardNoHand();
}

TEST_P(NoviceRooms, AnIdleTurnHandsThePlayerToTheComputerAndAHandInPlayCannotBeLeft) {
  enterAs(0);
  tap(START);
  until([] { return hand().getProcess() == PROCESS::Main; }, "the deal");
  back();
  until(ESCAPE_TEXT);
  gallery("novice-table-escape");
  tap("确 定");
  untilGone(ESCAPE_TEXT);

  // Nothing is done until a turn of the player's runs out.
  const GameModel& model = hand();
  until(
      [&] {
        const TOKEN_TYPE turn = model.getCurrentToken().tokenType;
        return model.getCurrentToken().seatId == LOCAL_SEAT && (turn == TOKEN_TYPE::Lead || turn == TOKEN_TYPE::Follow);
      },
      "a play of the player's");
  const std::size_t held = player->cards().size();
  until([&] { return model.getTrusteeShip(LOCAL_SEAT); }, "the trusteeship", 30);
  until("取消托管");
  until([&] { return player->cards().size() < held; }, "the computer's play for the player", 5);
  gallery("novice-table-trusteeship");
  tap("取消托管");
  until([&] { return !model.getTrusteeShip(LOCAL_SEAT); }, "the player's own hand");
  player->playHand();

  // Once the result is there the table may be left: Back closes the result, and the next leaves.
  until("继 续");
  back();
  until(START);
  back();
  until([] { return models().getSceneType() == SCENE_TYPE::Home; }, "the home");
  expectTheGameServerHeardNoHand();
}

TEST_P(NoviceRooms, AHandNobodyCanDeclareIsDealtAgainAndAFailedDealGivesTheStartBack) {
  // One deck with every 2 and both jokers in the bottom: nobody can declare.
  std::string hands;
  int dealt = 0;
  for (int seat = 0; seat < SEAT_COUNT; ++seat) {
    hands += seat ? ",[" : "[";
    for (int count = 0; count < 12; ++dealt) {
      const int suit = dealt / 12, face = 1 + dealt % 12;
      hands += (count++ ? "," : "") + std::to_string(suit * 256 + face);
    }
    hands += "]";
  }
  webServer.answer("/rookie/game/info",
                   R"({"code":0,"paly_type":3,"main_card":0,"last_cards":[0,256,512,768,1037,1294],)"
                   R"("cardinfo":[)" +
                       hands + "]}");
  enterAs(0);
  tapWhenThere("button/btn_oneset_play_type.png");
  until([] { return models().getPlayType() == PLAYTYPE::OneSet; }, "the one-deck room");
  until(START);
  tap(START);
  until([&] { return webServer.calls("/rookie/game/info").size() >= 3; }, "a new deal after one nobody declared");
  EXPECT_EQ(webServer.calls("/rookie/game/info").back()["playtype"], "3");

  webServer.behave();
  webServer.amend("/rookie/game/info", engine::ValueMap{{"code", 5}, {"reason", "牌局繁忙"}});
  until(START);
  EXPECT_NE(hand().getProcess(), PROCESS::Main);
  back();
  until([] { return models().getSceneType() == SCENE_TYPE::Home; }, "the home");
}

TEST_P(NoviceRooms, OneDeckShowsTheBottomAndRefusesABurialOfMoreThan25Points) {
  // The player alone holds a 2, and with it the points to bury.
  webServer.answer("/rookie/game/info",
                   noviceDeal(3, card::kOneDeck, {support::cardIds("H2 ST SK S5 HT D46789QA"), {}, {}, {}},
                              support::cardIds("D23 C2 S2 xX")));
  enterAs(0, PLAYTYPE::OneSet);
  ASSERT_EQ(models().getPlayType(), PLAYTYPE::OneSet);
  Photographer photographer(*this, "novice-onedeck-");
  everyFrame([&](float seconds) { photographer.advance(seconds); });
  int pointsAtBreak = -1;
  EventWrapper ears;
  ears.addEventListener(NTF_SCORE_BREAK, [&] { pointsAtBreak = hand().getScoreGrabbed() + hand().getScoreThrow(); });
  tap(START);
  player->playUntil([] { return hand().getProcess() == PROCESS::Cover; }, "the player's burial");
  EXPECT_GT(player->tally.declarations, 0);
  until("扣 底");
  wait(1);
  gallery("novice-onedeck-burial");

  const auto bury = [&](const char* cards) {
    player->pick(support::cardSeqs(cards, hand().getMainSuit(), hand().getMainFace()));
    tap("扣 底");
    wait(0.5f);
  };
  bury("ST HT SK D467");
  EXPECT_TRUE(shows("扣底总分不能超过25分，请重新扣底"));
  EXPECT_EQ(hand().getProcess(), PROCESS::Cover);
  gallery("novice-onedeck-refused");
  bury("ST SK S5 D467");
  EXPECT_EQ(player->cards().size(), 12u) << "25 points may be buried";
  wait(1);
  gallery("novice-onedeck-buried");
  player->playHand();
  const int defenders = hand().getScoreGrabbed() + hand().getScoreThrow();
  if (defenders >= 40) {
    EXPECT_GE(pointsAtBreak, 40) << "the break of one deck";
    EXPECT_LT(pointsAtBreak, 80);
  } else {
    EXPECT_EQ(pointsAtBreak, -1);
  }
  expectTheGameServerHeardNoHand();
}

TEST_P(NoviceRooms, AFryWithAPairChangesTheTrumpAndDoublesTheMultiple) {
  // The right-hand player declares spades with its last card; only the player holds a pair of 2s to fry with.
  const CardIds spades = support::cardIds("S3456789TJQKA S3456789TJQKA S2");
  webServer.answer("/rookie/game/info",
                   noviceDeal(2, card::kTwoDecks,
                              {support::cardIds("H22"), spades, support::cardIds("xX S2"), support::cardIds("xX")},
                              support::cardIds("D22 C22 H34 D34")));
  enterAs(0);
  tapWhenThere("button/btn_bottomup_play_type.png");
  until([] { return models().getPlayType() == PLAYTYPE::BottomUp; }, "the frying room");
  until(START);
  player->habits.declares = false;
  Photographer photographer(*this, "novice-frying-");
  // A window as tall as 4:3 has room for the order between the hand and the menu that fries; on a wider one it
  // gives way to the menu, whose lit suits tell the player what he may fry with.
  const bool roomBesideMenu = GetParam().width * 3 <= GetParam().height * 4;
  const std::vector<std::string> ordersExpected =
      roomBesideMenu ? std::vector<std::string>{"frying", "fry"} : std::vector<std::string>{"frying"};
  std::vector<std::string> ordersSeen;
  photographer.onShot = [&](std::string_view stage) {
    if (stage != "fry" && stage != "frying") return;
    if (expectFryingOrderClear()) ordersSeen.emplace_back(stage);
    if (stage == "fry") {
      EXPECT_TRUE(shows("不炒底")) << "the menu that fries is up";
    }
  };
  everyFrame([&](float seconds) { photographer.advance(seconds); });
  player->before = [&](std::string_view deed) { photographer.take(deed); };
  int passes = 0;
  EventWrapper ears;
  ears.addEventListener(NTF_SHOW_BOTTOM_STATUS, [&](const BOTTOMUP_STATUS& status) {
    passes += status.status == BOTTOMUP_STATUS::Decision::Passed;
  });
  tap(START);
  player->playUntil([] { return hand().getProcess() == PROCESS::Lead; }, "the first lead");
  EXPECT_EQ(player->tally.fries, 1);
  EXPECT_EQ(std::tuple(hand().getMainSuit(), hand().getMultipleMain()), std::tuple(SUIT_HEART, 2));
  EXPECT_EQ(hand().getSeatFst(), 1) << "the banker leads";
  EXPECT_EQ(passes, 5) << "two seats before the fry, three after it";
  EXPECT_EQ(ordersSeen, ordersExpected)
      << "the order was shown as others fried, and as the player did where it has room beside the menu";
  player->playHand();
  expectTheGameServerHeardNoHand();
}

TEST_P(NoviceRooms, ALoginElsewhereInMidHandFreesTheHandAndTheNextEntryHasOneHandFlow) {
  enterAs(0);
  const std::size_t atRest = engine::events().listenerCount();
  for (const bool elsewhere : {true, false}) {
    tap(START);
    player->playUntil([] { return hand().getProcess() == PROCESS::Lead; }, "the first lead");
    if (elsewhere) {
      gameServer.logInElsewhere();
      until("报告：你的账号刚刚在别的设备");
      tap("确 认");
    } else {
      dispatchEvent(EVT_ENTER_HOME);
    }
    until([] { return models().getSceneType() == SCENE_TYPE::Home; }, "the home");
    wait(5);
    EXPECT_EQ(engine::events().listenerCount(EVT_PLAY.name), 0u) << "the hand went with the table";

    tapWhenThere(QUICK_START);
    until(START);
    player.emplace(*this);
    EXPECT_EQ(engine::events().listenerCount(), atRest);
    EXPECT_EQ(engine::events().listenerCount(EVT_READY.name), 1u);
  }
  tap(START);
  player->playHand();
  expectTheGameServerHeardNoHand();
}

TEST_P(NoviceRooms, TheLastHandEndsTheCourseAndTheQuickStartLeadsToOrdinaryRoomsAgain) {
  enterAs(9);
  tap(START);
  player->playHand();
  until("继 续");
  wait(3);
  tap("继 续");
  until("准 备");
  EXPECT_EQ(models().getRoomType(), ROOMTYPE::Online);
  EXPECT_FALSE(models().getGreenHandModel()->getGreenHandConfig().has_rookie_room);
  expectTheGameServerHeardNoHand();

  // Back home the button names the play type remembered, and leads to its rooms.
  // Through the room list.
  for (int presses = 0; presses < 3 && models().getSceneType() != SCENE_TYPE::Home; ++presses) {
    back();
    wait(2);
  }
  ASSERT_EQ(models().getSceneType(), SCENE_TYPE::Home);
  until("button/btn_quick_enter_hall1.png");
  EXPECT_TRUE(shows("txt/txt_quickenter_classic.png"));
  gallery("novice-course-over-home");
  tapWhenThere("button/btn_quick_enter_hall1.png");
  until("准 备");
  EXPECT_EQ(std::tuple(models().getRoomType(), models().getPlayType()),
            std::tuple(ROOMTYPE::Online, PLAYTYPE::Classic));
}

TEST_P(NoviceRooms, BeansOutsideTheRoomsLimitsLeadToAnOrdinaryRoom) {
  webServer.amend("/rookie/room/cfg", engine::ValueMap{{"roominfo", engine::ValueList{engine::ValueMap{
                                                                        {"roomid", 601},
                                                                        {"roomtype", 6},
                                                                        {"playtype", 1},
                                                                        {"money_min", 1'000'000},
                                                                        {"money_max", -1},
                                                                    }}}});
  account.change([](Person& player) { player.noviceHands = 0; });
  launchLoggedIn({.size = GetParam()});
  ASSERT_TRUE(models().getGreenHandModel()->getGreenHandConfig().rooms.size() == 1);
  tapWhenThere(QUICK_START);
  until("准 备");
  EXPECT_EQ(models().getRoomType(), ROOMTYPE::Online);
}

TEST_P(NoviceRooms, ThePlayTypePanelHangsFromTheTopNearTheLeftAndFoldsToItsLowestStripOnItsOwn) {
  enterAs(0);
  const util::WindowUtil& screen = device();
  const float fit = screen.scaleFit;
  const auto panel = [&](std::string_view when) {
    const std::optional<Sight> ground = find("bg/bg_select_play_type.png");
    EXPECT_TRUE(ground) << when;
    return ground ? ground->box : engine::Rect();
  };
  // Down: 299 wide at the table's scale, 15 in from the left edge, hanging from the top edge.
  wait(1.5);
  EXPECT_TRUE(shows(CLASSIC));
  engine::Rect down = panel("down");
  EXPECT_NEAR(down.x, 15 * fit, 1);
  EXPECT_NEAR(down.width, 299 * fit, 1);
  EXPECT_NEAR(down.top(), screen.height, 1);
  EXPECT_NEAR(down.height, std::min(410 * fit, screen.height), 1);
  // Five seconds on it folds up by itself, the lowest 55 of its 410 left on the screen with the arrow.
  wait(5.5);
  EXPECT_FALSE(shows(CLASSIC));
  EXPECT_TRUE(shows(ARROW));
  const engine::Rect up = panel("up");
  EXPECT_NEAR(up.x, 15 * fit, 1);
  EXPECT_NEAR(up.height, 55 * fit, 1);
  EXPECT_NEAR(up.top(), screen.height, 1);
  // The arrow brings it down where it was.
  tap(ARROW);
  wait(1);
  EXPECT_TRUE(shows(CLASSIC));
  down = panel("brought down");
  EXPECT_NEAR(down.x, 15 * fit, 1);
  EXPECT_NEAR(down.top(), screen.height, 1);
}

INSTANTIATE_TEST_SUITE_P(Screens, NoviceRooms, testing::ValuesIn(SCREEN_SIZES));

}  // namespace
