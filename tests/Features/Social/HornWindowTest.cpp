// The horn window and its ready-made lines: the server's newest horns, the draft that outlives the window, what
// sending asks for with and without horns, and the chat card's form of it.
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "Core/CommonWindowMediator.h"
#include "Features/Social/Horns/NoticeDialog.h"
#include "Features/Social/Horns/QuickHornLayer.h"
#include "Models/AppModel.h"
#include "Models/Exchange/PropsModel.h"
#include "Models/LocalStorageModel.h"
#include "Models/Social/HornModel.h"
#include "Models/UserModel.h"
#include "Platform/Engine/Host/Director.h"
#include "Platform/Engine/Widgets/EditBox.h"
#include "Records/Events/ChatEvents.h"
#include "Records/Events/ConnectionEvents.h"
#include "Records/Events/HornEvents.h"
#include "Records/Events/PropEvents.h"
#include "Records/Events/ShopEvents.h"
#include "Records/Events/StoreEvents.h"
#include "Records/Events/TableEvents.h"
#include "Records/Events/TablePopUpEvents.h"
#include "Records/PropIds.h"
#include "Support/EventLog.h"
#include "Support/Harness/GameTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

// Larger than any 32-bit number, so an id cut short on its way into a text would show.
constexpr std::uint64_t ME = 5'000'000'001;

ZZHORNINFO horn(const std::string& words) {
  return {.type = ENUM_HORN_TYPE::Player, .vipInfos = {{.userId = 42, .nick = "江南烟雨"}}, .content = words};
}

// Starts each test in the hall with two horns held and records what the window asks for. Requests
// are logged as the event's name followed by its formatted values, so a test compares whole lines
// such as `EVT_USE_HORN 1 大家好 0 "" 0`.
class HornWindow : public support::GameTest {
 protected:
  void SetUp() override {
    launchToHome();
    models().getUserModel()->setMyUserId(ME);
    holdHorns(2);
    events.watchData(EVT_USE_HORN, [](const HornRequest& horn) {
      return fmt::format("{} {} {} \"{}\" {}", horn.type, horn.content, horn.playerType, horn.playerContent,
                         horn.fromChat);
    });
    events.watchData(NTF_SHOW_PROP_SHOW_DIALOG,
                     [](const PropOffer& offer) { return fmt::format("{} {}", offer.propId, offer.num); });
    events.watch(NTF_HORN_CLICKED, VIEW_CHATLL_CLOSE);
  }
  // Changes the model only. A window that is already open hears of it when the test sends
  // NTF_UPDATE_HORN_COUNT.
  void holdHorns(int count) { models().getPropsModel()->setPropInfos({{.id = PropId::Horn, .num = count}}); }
  void open() {
    dispatchEvent(NTF_SHOW_NOTICE_DIALOG);
    wait(0.5);
  }
  NoticeDialog* window() const { return top<NoticeDialog>(); }
  // Types into the last edit box found, so the window must be open. Empty words leave the box
  // untouched.
  void typeLine(const std::string& words) {
    if (words.empty()) return;
    tap(all<engine::EditBox>().back());
    type(words);
  }

  support::EventLog events;
};

TEST_F(HornWindow, ItOpensOnTheThirtyNewestHornsAndTheCountHeld) {
  for (int line = 1; line <= 31; ++line) models().getHornModel()->add(horn("第" + std::to_string(line) + "条"));
  open();
  ASSERT_TRUE(window());
  EXPECT_FALSE(shows("第1条"));
  EXPECT_TRUE(shows("第31条"));
  EXPECT_TRUE(findWhole("2"));
  gallery("horn-window");
  dispatchEvent(NTF_PUSHN_ONE_NOTICE, horn("刚刚到的"));
  // The count goes into the model before the event that makes the window show it.
  holdHorns(7);
  dispatchEvent(NTF_UPDATE_HORN_COUNT);
  wait(0.3);
  EXPECT_TRUE(shows("刚刚到的"));
  EXPECT_TRUE(findWhole("7"));
}

TEST_F(HornWindow, SendingAsksForHornsForTextOrBlowsTheLine) {
  // Horns are checked before the text: with none held, even an empty line leads to the offer, and
  // the request for text appears only when there is a horn to blow.
  const struct {
    int horns;
    const char* words;
    std::vector<std::string> asked;
    const char* toast;
  } cases[] = {
      {0, "", {"NTF_SHOW_PROP_SHOW_DIALOG 1010 1"}, nullptr},
      {0, "有字也一样", {"NTF_SHOW_PROP_SHOW_DIALOG 1010 1"}, nullptr},
      {2, "", {}, "请输入文字"},
      {2, "大家好", {R"(EVT_USE_HORN 1 大家好 0 "" 0)"}, nullptr},
  };
  for (const auto& row : cases) {
    holdHorns(row.horns);
    // A draft outlives the window, so the words typed in the second row would otherwise fill the
    // box of the third, which needs it empty.
    models().getLocalStorageModel()->setChatText("");
    open();
    typeLine(row.words);
    tap("button/btn_send_messege.png");
    wait(0.2);
    EXPECT_EQ(events.take(), row.asked) << row.horns << " " << row.words;
    if (row.toast) {
      EXPECT_TRUE(shows(row.toast));
    }
    // Only a line that was really sent empties the box.
    if (row.horns > 0 && *row.words) {
      EXPECT_EQ(all<engine::EditBox>().back()->text(), "") << "emptied once sent";
    }
    dispatchEvent(NTF_REMOVE_NOTICE_DIALOG);
    wait(3.2f);
  }
}

TEST_F(HornWindow, ATypedLineComesBackAndAHornsWordsGoIntoTheBox) {
  open();
  typeLine("还没发的");
  tap("button/btn_close_yellow.png");
  wait(0.3);
  EXPECT_FALSE(window());
  open();
  EXPECT_EQ(all<engine::EditBox>().back()->text(), "还没发的");
  // Words taken from a horn replace the draft both in the box and in storage, so they too would
  // come back after closing.
  dispatchEvent(NTF_SET_CHAT_WORDS, std::string("抄来的"));
  EXPECT_EQ(all<engine::EditBox>().back()->text(), "抄来的");
  EXPECT_EQ(models().getLocalStorageModel()->getChatText(), "抄来的");
}

TEST_F(HornWindow, TheQuickHornOpensBesideTheInputAndLightsItsButtonOnlyWhileClosed) {
  open();
  tap("notice/bg_add_quickhorn.png");
  wait(0.5);
  ASSERT_TRUE(top<QuickHornLayer>());
  EXPECT_FALSE(window()->quickHornButton()->isVisible());
  gallery("horn-quick");
  // The button's state follows this event, but a value the window doesn't know must leave it
  // hidden while the quick horn is open.
  dispatchEvent(NTF_UPDATE_QUICKHORN_STATUS, 2);
  EXPECT_FALSE(window()->quickHornButton()->isVisible()) << "other values change nothing";
  tap(engine::Point(100, 600));
  wait(0.3);
  EXPECT_FALSE(top<QuickHornLayer>()) << "a tap outside closes";
  EXPECT_TRUE(window()->quickHornButton()->isVisible());
  tap("notice/bg_add_quickhorn.png");
  wait(0.5);
  back();
  wait(0.3);
  EXPECT_FALSE(top<QuickHornLayer>());
}

TEST_F(HornWindow, TheQuickHornBlowsThePlayersRecordOrOffersHornsAndClosesEitherWay) {
  // 96 wins out of 96 + 71 = 167 games are 57.48 percent, written as 57%.
  models().getUserModel()->updateGameInfo({.userid = ME, .score = 1260, .win = 96, .lose = 71});
  open();
  openWindow(QuickHornMediator::NAME);
  wait(0.5);
  tap("炫耀个人战绩");
  wait(0.3);
  EXPECT_THAT(events.take(), ElementsAre(R"(EVT_USE_HORN 1 积分1260分、胜率57%、累计167局，独孤求败 0 "" 0)"));
  EXPECT_FALSE(top<QuickHornLayer>());
  // Taking the events also clears them, so the next check sees just the offer made for lack of
  // horns.
  holdHorns(0);
  openWindow(QuickHornMediator::NAME);
  wait(0.5);
  tap("分享红包口令");
  wait(0.3);
  EXPECT_THAT(events.take(), ElementsAre("NTF_SHOW_PROP_SHOW_DIALOG 1010 1"));
  EXPECT_FALSE(top<QuickHornLayer>());
}

TEST_F(HornWindow, ARecordsTitleFollowsTheWinRate) {
  // The rows pin the title at each rate: 10% still has the lowest, 20% the second, and 50%, 51%
  // and 55% have three different ones, so a single point matters there. With no games played the
  // rate is 0% and nothing is divided by zero.
  const struct {
    int wins, losses;
    const char* text;
  } cases[] = {
      {0, 0, "积分0分、胜率0%、累计0局，难求一胜"},      {1, 9, "积分0分、胜率10%、累计10局，难求一胜"},
      {1, 4, "积分0分、胜率20%、累计5局，初窥门径"},     {1, 1, "积分0分、胜率50%、累计2局，登堂入室"},
      {51, 49, "积分0分、胜率51%、累计100局，牌技大成"}, {11, 9, "积分0分、胜率55%、累计20局，独孤求败"},
  };
  for (const auto& row : cases) {
    models().getUserModel()->updateGameInfo({.userid = ME, .win = row.wins, .lose = row.losses});
    EXPECT_EQ(QuickHornLayer::getMilitaryLabel(), row.text);
  }
  EXPECT_EQ(QuickHornLayer::getRedPacketLabel(), "点下方红包输入5000000001得一万豆");
}

TEST_F(HornWindow, ThePrivateRoomsDialogTakesTheWindowsPlace) {
  open();
  // Both dialogs serve the same purpose, so the request for the private room's one must close the
  // hall's.
  dispatchEvent(NTF_SHOW_PRIVY_NOTICE_DIALOG);
  wait(0.2);
  EXPECT_FALSE(window());
}

TEST_F(HornWindow, TheChatCardsFormHearsHornsItselfAndHandsItsButtonsToTheChat) {
  // The flag selects the chat card's form. It is added straight to the scene with no mediator
  // opening it, so the new horn can reach it only through its own listening.
  auto card = create<NoticeDialog>(true);
  engine::director().scene()->add(card);
  dispatchEvent(NTF_PUSHN_ONE_NOTICE, horn("桌上听到的"));
  wait(0.3);
  EXPECT_TRUE(shows("桌上听到的"));
  tap("props/icon_prop_horn.png");
  tap("button/btn_close_yellow.png");
  wait(0.2);
  // The card's buttons only announce the tap; acting on it, closing included, is left to the chat.
  EXPECT_THAT(events.take(), ElementsAre("NTF_HORN_CLICKED", "VIEW_CHATLL_CLOSE"));
}

}  // namespace
