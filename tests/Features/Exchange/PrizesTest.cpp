#include <gmock/gmock.h>

#include "Core/EventWrapper.h"
#include "Features/Exchange/Prizes/ExchangeController.h"
#include "Features/Exchange/Prizes/ExchangeDialogs.h"
#include "Features/Exchange/Prizes/ExchangeItem.h"
#include "Features/Exchange/Prizes/ExchangeLayer.h"
#include "Features/Exchange/Prizes/ResultDialogs.h"
#include "Models/AppModel.h"
#include "Models/Exchange/ExchangeModel.h"
#include "Models/Exchange/PropsModel.h"
#include "Models/LocalStorageModel.h"
#include "Models/UserModel.h"
#include "Platform/Engine/Base/EventDispatcher.h"
#include "Platform/Engine/Host/Director.h"
#include "Platform/Engine/Host/Input.h"
#include "Records/Events/CoreEvents.h"
#include "Records/Events/ExchangeEvents.h"
#include "Records/PropIds.h"
#include "Support/Servers/OnlineTest.h"
#include "UI/Buttons/LabelButton.h"
#include "UI/Messages/WaitingLayer.h"

namespace {

using engine::EditBox;
using engine::Size;
using support::WebFault;

constexpr char EXCHANGE_BUTTON[] = "button/btn_exchange.png";
// Goods on the ticket page. The name appearing on screen also serves as the sign that the
// catalogue has arrived.
constexpr char BEANS_GOODS[] = "超值游戏豆";

class Prizes : public support::OnlineTest {
 protected:
  /// Logged in, with so many exchange tickets on the server and in the bag.
  void launchWithTickets(int tickets, Size size = {1280, 720}) {
    account.change([&](support::Person& player) { player.hold(PropId::ExchangeCoupon).num = tickets; });
    launchLoggedIn({.size = size});
    models().getPropsModel()->setPropInfos({{.id = PropId::ExchangeCoupon, .num = tickets}});
  }

  // Works with a catalogue that contains the beans goods. Tests that replace the catalogue tap the
  // button themselves and wait for a text of their own.
  void openExchange() {
    tap(EXCHANGE_BUTTON);
    until(BEANS_GOODS);
    wait(0.5);
  }

  /// Replaces what the box holds, as the player would with the keyboard.
  void retype(EditBox* box, std::string_view text) {
    // The tap comes first because the key presses go to whichever box has the focus. The box may
    // open with a number in it, so it is emptied key by key; an empty text then leaves it blank,
    // which is a case of its own for the dialogs.
    tap(box);
    while (!box->text().empty()) engine::input().focus()->pressKey(EditBox::Key::Backspace);
    if (!text.empty()) type(text);
    box->endEditing();
    step();
  }

  bool waits() const { return WaitingLayer::sharedInstance()->isShowing(); }
  // Read from the client's models, so a changed number shows that the reply was taken in and not
  // merely that a request went out.
  int tickets() const { return models().getPropsModel()->getPropNum(PropId::ExchangeCoupon); }
  std::int64_t beans() const { return models().getUserModel()->getMyGameInfo().money; }
  // Null when no exchange window is open, which the tests use to tell that it has closed or never
  // opened.
  ExchangeLayer* window() const { return top<ExchangeLayer>(); }
};

class PrizesLooks : public Prizes, public testing::WithParamInterface<Size> {};

// One journey through the ticket page, its steps depending on each other: 12 tickets, less 5 for
// beans leaves 7, less 2 for the horn leaves 5, and the phone fee is ordered with what remains. A
// step put in between shifts the later counts.
TEST_P(PrizesLooks, TicketsBuyBeansGoodsAndPhoneFee) {
  launchWithTickets(12, GetParam());
  // The login message is waited out first, or it could still stand on the screen when the first
  // picture is taken.
  untilGone("凯岚账号登录成功！");
  openExchange();
  gallery("exchange_tickets");
  EXPECT_TRUE(models().getExchangeModel()->getIsExchangeOpened());
  EXPECT_FALSE(find("shop/txt_exchange_title.png")->box.intersects(find("common/btn_back_room.png")->box))
      << "the title stands clear of the back button";
  EXPECT_TRUE(shows("恭喜西湖龙井在10:02抢到了")) << "the ticker of winners";
  const auto soldOut = all<ExchangeItem>();
  const auto fee30 = std::ranges::find(soldOut, "t_fee30", [](ExchangeItem* cell) { return cell->goods().goodsid; });
  ASSERT_NE(fee30, soldOut.end());
  ASSERT_TRUE((*fee30)->countdown()) << "the sold-out phone fee counts down";
  // The round is an hour and a half away. The pattern takes 01:30:00 and anything from 01:29:50 to
  // 01:29:59, allowing for the seconds spent opening the window.
  EXPECT_THAT((*fee30)->countdown()->text(), testing::MatchesRegex("01:(29:5.|30:00)"));
  EXPECT_EQ(std::ranges::count(list(), std::string("exchange/exchange_default_fee.png"), &support::Sight::name), 1)
      << "the countdown stands alone over the sold-out phone fee, its picture out of sight";

  tap(BEANS_GOODS);
  until("兑换游戏豆");
  wait(0.5);
  EXPECT_TRUE(shows("1兑换券=100豆，您拥有12张兑换券．"));
  auto* beansDialog = top<ExchangeBeansDialog>();
  // The box opens with the whole holding as its proposal, which is why it has to be emptied before
  // another number is typed.
  EXPECT_EQ(beansDialog->editBox()->text(), "12");
  gallery("exchange_beans_dialog");
  retype(beansDialog->editBox(), "5");
  EXPECT_TRUE(shows("可兑换500豆，兑换多送50豆．"));
  // Read before the exchange is confirmed, to compare with the result: 5 tickets at 100 beans make
  // 500, and the 50 on top make the 550 expected below.
  const std::int64_t before = beans();
  tap("确认兑换");
  until("兑换成功");
  ASSERT_EQ(webServer.calls("/ticket/money/deliver").size(), 1);
  EXPECT_EQ(webServer.calls("/ticket/money/deliver")[0]["num"], "5");
  EXPECT_EQ(tickets(), 7);
  EXPECT_EQ(beans(), before + 550);
  EXPECT_TRUE(shows("恭喜成功兑换“550豆”"));
  wait(0.5);
  gallery("exchange_result_beans");
  tap("button/btn_close_yellow.png");
  untilGone("兑换成功");

  tap("小喇叭");
  until("所需兑换券：");
  wait(0.5);
  gallery("exchange_confirm_tickets");
  tap("确认兑换");
  until("兑换成功");
  EXPECT_EQ(webServer.calls("/ticket/prop/deliver").at(0)["goodsid"], "t_horn");
  EXPECT_EQ(tickets(), 5);
  wait(0.5);
  gallery("exchange_result_goods");
  tap("button/btn_close_yellow.png");
  untilGone("兑换成功");

  tap(window()->goodsButtons().at(1));  // the ticker names it too
  until("所需兑换券：");
  tap("确认兑换");
  until("兑换话费");
  // Kept across the refused attempt. That is sound as long as the dialog stays open after an empty
  // number, which is checked before the pointer is used again.
  auto* phone = top<ExchangeFeeDialog>();
  wait(0.5);
  gallery("exchange_phone_number");
  tap("确认兑换");
  until("手机号不能为空！");
  EXPECT_TRUE(webServer.calls("/ticket/fee/deliver").empty());
  EXPECT_TRUE(shows("兑换话费")) << "the dialog stays for the number";
  untilGone("手机号不能为空！");
  retype(phone->editBox(), "13800138000");
  tap("确认兑换");
  until("提交成功");
  EXPECT_EQ(webServer.calls("/ticket/fee/deliver").at(0)["mobile"], "13800138000");
  EXPECT_EQ(models().getLocalStorageModel()->getMobileText(), "13800138000");
  EXPECT_FALSE(shows("兑换话费"));
  wait(0.5);
  gallery("exchange_result_fee");
  tap("button/btn_close_yellow.png");
  untilGone("提交成功");

  tap("exchange/btn_exchange_help_big.png");
  until("每天兑换时间：");
  EXPECT_TRUE(shows("第三轮") && shows("20:00"));
  wait(0.5);
  gallery("exchange_fee_help");
  back();
  untilGone("每天兑换时间：");
  EXPECT_FALSE(waits());
}

TEST_P(PrizesLooks, TheBeanPageAndTheRecords) {
  launchWithTickets(3, GetParam());
  untilGone("凯岚账号登录成功！");
  openExchange();
  tap("游戏豆");
  until("玫瑰");
  EXPECT_FALSE(models().getExchangeModel()->getIsExchangeOpened()) << "only the ticket page counts as open";
  for (ExchangeItem* cell : all<ExchangeItem>())
    EXPECT_NE(cell->goods().type, 1) << "phone fee is never sold for beans";
  gallery("exchange_bean_page");
  tap("玫瑰");
  until("所需游戏豆：");
  wait(0.5);
  gallery("exchange_confirm_beans");
  // Taken before confirming, since the rose costs 500 beans and the new balance is compared with
  // this one.
  const std::int64_t before = beans();
  tap("确认兑换");
  until("兑换成功");
  EXPECT_EQ(webServer.calls("/money/exchange").at(0)["num"], "1");
  EXPECT_EQ(beans(), before - 500);
  tap("button/btn_close_yellow.png");
  untilGone("兑换成功");

  tap("兑换记录");
  until("兑换时间");
  // The heading is not enough to go by: the overlay must be gone too before the rows are read.
  until([&] { return !waits(); }, "the records");
  gallery("exchange_records");
  EXPECT_TRUE(shows("已到账") && shows("处理中"));
  const auto gift = find("icon/icon_gift_exchange.png");
  ASSERT_TRUE(gift);
  for (const char* other : {"exchange/exchange_record_bg.png", "shop/bg_gradient_white.png", "兑换记录"})
    EXPECT_FALSE(gift->box.intersects(find(other)->box)) << "the gift-code button lies over " << other;
  // The failed order is recognised by its visible redeliver button. The row is used again after
  // the refusal, which must leave it in place; after the success the rows are looked up afresh.
  ExchangeRecordItem* failed = nullptr;
  for (ExchangeRecordItem* row : all<ExchangeRecordItem>())
    if (row->redeliverButton()->isVisible()) failed = row;
  ASSERT_TRUE(failed) << "the failed phone-fee order offers to be delivered again";
  EXPECT_FALSE(failed->statusLabel()->isVisible());

  webServer.amend("/ticket/fee/deliver", engine::Value{{"code", 9}, {"reason", "通道繁忙"}});
  // Past a double tap after the exchange.
  wait(0.5);
  tap(failed->redeliverButton());
  until("通道繁忙");
  EXPECT_TRUE(failed->redeliverButton()->isVisible()) << "a refused order keeps its row";
  webServer.behave();
  tap(failed->redeliverButton());
  until("提交成功");
  // The refused attempt was recorded as well, so the last call is the one that went through.
  const auto sent = webServer.calls("/ticket/fee/deliver").back();
  EXPECT_EQ(sent["orderid"], "e0901");
  EXPECT_EQ(sent["mobile"], "") << "delivered again to the number of the order";
  tap("button/btn_close_yellow.png");
  until([&] { return !waits(); }, "the records again");
  wait(0.5);
  for (ExchangeRecordItem* row : all<ExchangeRecordItem>()) EXPECT_FALSE(row->redeliverButton()->isVisible());
}

// Repeats both journeys at each screen size, so a layout in which things overlap or run out of
// reach on one of them fails there.
INSTANTIATE_TEST_SUITE_P(Screens, PrizesLooks, testing::ValuesIn(support::SCREEN_SIZES));

TEST_F(Prizes, AnEmptyRecordPageLeadsBackToTheGoods) {
  launchWithTickets(0);
  // Has to be set before the records are opened, as the page decides between rows and the way back
  // to the goods by this reply.
  webServer.amend("/exchange/record", engine::Value{{"records", engine::ValueList{}}});
  openExchange();
  tap(BEANS_GOODS);
  until("兑换券不足");
  wait(0.5);
  gallery("exchange_tickets_short");
  tap("知道了");
  untilGone("兑换券不足");
  tap("兑换记录");
  until("我要兑换");
  EXPECT_TRUE(shows("这里会显示你的兑换记录,目前没有兑换记录"));
  EXPECT_FALSE(waits());
  gallery("exchange_records_empty");
  tap("我要兑换");
  until(BEANS_GOODS);
  EXPECT_TRUE(models().getExchangeModel()->getIsExchangeOpened());
}

TEST_F(Prizes, TheBeansDialogRefusesWhatCannotBeSpent) {
  launchWithTickets(120000);
  openExchange();
  struct Case {
    const char* typed;
    bool sent;
  };
  // The one amount that goes through comes last, because it spends all 120000 tickets and the
  // earlier rows need the full holding. 120001 is one more than is held. Naming Case on the first
  // entry lets the type of the list be deduced for the others.
  for (const Case& tried : {Case{"0", false}, {"", false}, {"120001", false}, {"120000", true}}) {
    tap(BEANS_GOODS);
    until("兑换游戏豆");
    EXPECT_EQ(top<ExchangeBeansDialog>()->editBox()->text(), "120000") << "plain digits, read back whole";
    retype(top<ExchangeBeansDialog>()->editBox(), tried.typed);
    const std::size_t calls = webServer.calls("/ticket/money/deliver").size();
    tap("确认兑换");
    // A fixed wait, since a refused amount sends no request that could be waited for.
    wait(1);
    EXPECT_EQ(webServer.calls("/ticket/money/deliver").size(), calls + (tried.sent ? 1 : 0)) << tried.typed;
    EXPECT_EQ(shows("兑换券不足"), !tried.sent) << tried.typed;
    EXPECT_FALSE(shows("兑换游戏豆")) << "the dialog closes either way";
    tap(tried.sent ? "button/btn_close_yellow.png" : "知道了");
    wait(0.5);
    if (tried.sent) break;
  }
  EXPECT_EQ(tickets(), 0);
}

TEST_F(Prizes, ASoldOutPhoneFeeCountsDownAndAsksQuietlyForTheNextRound) {
  launchWithTickets(40);
  // Builds a catalogue of a single phone fee, varying the stock left and the seconds until the
  // next round.
  const auto catalogue = [](int left, int secondsToRefill) {
    engine::Value goods = *engine::Value::parse(
        R"({"goodsid":"t_fee30","goodsname1":"30元话费","goodsdesc":"","type":1,"pricevalue":30,"counttotal":20})");
    goods.set("countleft", left);
    goods.set("lefttime", secondsToRefill);
    return engine::Value{{"ticketlist", engine::ValueList{goods}}};
  };
  // Opening the window makes the first request. Two countdowns running out make the second and
  // third, and the event sent by hand makes the fourth.
  const auto refreshes = [&] { return webServer.calls("/ticket/cfg").size(); };
  webServer.amend("/ticket/cfg", catalogue(0, 3));
  tap(EXCHANGE_BUTTON);
  until("距下轮兑换");
  // The same cell is read after each refresh, so the test also requires that a refresh updates the
  // cell in place instead of building a new one.
  auto* cell = top<ExchangeItem>();
  ASSERT_TRUE(cell && cell->countdown());
  EXPECT_THAT(cell->countdown()->text(), testing::StartsWith("00:00:0"));
  EXPECT_FALSE(window()->goodsButtons().at(0)->isEnabled());
  gallery("exchange_countdown");

  // Still sold out when the round comes: the countdown goes on to the next one.
  webServer.amend("/ticket/cfg", catalogue(0, 2));
  until([&] { return refreshes() == 2; }, "the quiet refresh", 5);
  EXPECT_FALSE(waits()) << "no overlay for it";
  wait(0.5);
  EXPECT_TRUE(cell->countdown()->isVisible());
  EXPECT_THAT(cell->countdown()->text(), testing::StartsWith("00:00:0"));
  EXPECT_FALSE(window()->goodsButtons().at(0)->isEnabled());

  // Must be in place before the 2 seconds of the last reply run out, because the end of that
  // countdown sends the third request.
  webServer.amend("/ticket/cfg", catalogue(5, 0));
  until([&] { return refreshes() == 3; }, "the next refresh", 5);
  wait(0.5);
  EXPECT_TRUE(window()->goodsButtons().at(0)->isEnabled()) << "refilled, it can be pressed again";
  EXPECT_FALSE(cell->isSoldOut());
  EXPECT_TRUE(shows("剩余： 5"));

  // Sold out with no next round: the cover stays and nothing more is asked for.
  webServer.amend("/ticket/cfg", catalogue(0, 0));
  dispatchEvent(EVT_GET_EXCHANG_FEE_COUNT);
  until([&] { return refreshes() == 4; }, "the asked refresh", 5);
  // Long enough for a countdown like those above to end, so a refresh wrongly started by a
  // remaining time of 0 would show in the count.
  wait(3);
  EXPECT_EQ(refreshes(), 4);
  EXPECT_TRUE(cell->isSoldOut());
  EXPECT_FALSE(window()->goodsButtons().at(0)->isEnabled());
}

TEST_F(Prizes, EveryFaultEndsInOneMessageAndNoOverlay) {
  launchWithTickets(12);
  for (WebFault fault : {WebFault::Refuse, WebFault::Stall, WebFault::Cut, WebFault::Garble, WebFault::Empty}) {
    webServer.misbehave(fault, "/ticket/cfg");
    tap(EXCHANGE_BUTTON);
    // The limit is far above the others in these tests, leaving room for a fault such as Stall to
    // come to its end.
    until([&] { return !waits(); }, "the end of the request", 90);
    wait(1);
    EXPECT_FALSE(window()) << static_cast<int>(fault);
    back();
    wait(0.5);
  }
  webServer.behave();
  // A well-formed reply that carries an error code, unlike the faults above. It too must end in a
  // message without a window.
  webServer.amend("/ticket/cfg", engine::Value{{"code", 7}, {"reason", "维护中"}});
  tap(EXCHANGE_BUTTON);
  until("获取兑换配置信息失败");
  EXPECT_FALSE(window() || waits());

  webServer.behave();
  openExchange();
  // The bag still holds 12, enough for the horn, so the refusal comes from the server and the
  // client must not have taken the tickets off beforehand.
  webServer.amend("/ticket/prop/deliver", engine::Value{{"code", 1702}, {"reason", "兑换券不足"}});
  tap("小喇叭");
  until("所需兑换券：");
  tap("确认兑换");
  until("兑换券不足");
  EXPECT_EQ(tickets(), 12) << "a refused exchange spends nothing";
  EXPECT_FALSE(waits());
}

// What a mutated reply says cannot be foretold, so nothing is checked in between. At the end the
// amounts must lie within bounds: beans not below zero, tickets not above the 12 at the start, and
// no overlay left behind.
TEST_F(Prizes, MutatedRepliesLoseNothing) {
  launchWithTickets(12);
  openExchange();
  webServer.misbehave(support::WebMischief{.faults = {WebFault::Mutate}, .percent = 100, .seed = 7});
  for (int round = 0; round < 6; ++round) {
    // Six rounds with the remainder by 3 ask for each of the kinds 0, 1 and 2 twice.
    dispatchEvent(EVT_GET_EXCHANG_FEE_INFO, round % 3);
    wait(1.5);
    dispatchEvent(EVT_EXCHANG_TICKET, TicketExchange{.nType = 0, .nNum = 1});
    wait(1.5);
    dispatchEvent(EVT_GET_EXCHANG_REWARD_INFO, 1);
    wait(1.5);
    dispatchEvent(EVT_EXCHANG_TICKET, TicketExchange{.nType = 1, .goodsid = "t_fee10", .mobile = "13800138000"});
    wait(1.5);
    dispatchEvent(EVT_EXCHANG_TICKET, TicketExchange{.nType = 2, .goodsid = "t_horn"});
    wait(1.5);
    dispatchEvent(EVT_EXCHANG_MONEY, MoneyExchange{.nType = 2, .goodsid = "m_rose"});
    wait(1.5);
    dispatchEvent(EVT_GET_EXCHANG_FEE_COUNT);
    wait(1.5);
  }
  webServer.behave();
  EXPECT_GE(beans(), 0);
  EXPECT_LE(tickets(), 12) << "none are given";
  until([&] { return !waits(); }, "no overlay left");
}

TEST_F(Prizes, TheMobileNumberIsCheckedOnlyForANewOrder) {
  launchWithTickets(12);
  std::vector<std::string> refusals;
  // Declared after refusals, which its callback refers to, and therefore destroyed before it.
  struct Listener : EventWrapper {
  } listener;
  listener.addEventListener(NTF_MOBILE_NUM_VALIDATE_FAILED, [&](const std::string& why) { refusals.push_back(why); });
  // The order of the checks shows in the rows. "138 0013" is also too short, yet the space is what
  // gets reported; "1380013800a" has 11 characters but one is a letter; "23800138000" has 11
  // digits but begins with a 2. The last row has no number and still goes out, since it names an
  // existing order.
  const struct {
    std::string mobile, orderid;
    const char* refusal;
  } cases[] = {{"", "", "手机号不能为空！"},
               {" ", "", "手机号不能包含空格或特殊字符"},
               {"138 0013", "", "手机号不能包含空格或特殊字符"},
               {"12345", "", "手机号为11位纯数字"},
               {"1380013800a", "", "手机号为11位纯数字"},
               {"23800138000", "", "手机号格式不正确"},
               {"13800138000", "", nullptr},
               {"", "e0901", nullptr}};
  for (const auto& tried : cases) {
    refusals.clear();
    const std::size_t sent = webServer.calls("/ticket/fee/deliver").size();
    dispatchEvent(EVT_EXCHANG_TICKET,
                  TicketExchange{.nType = 1, .goodsid = "t_fee10", .mobile = tried.mobile, .orderid = tried.orderid});
    wait(1);
    EXPECT_EQ(webServer.calls("/ticket/fee/deliver").size(), sent + (tried.refusal ? 0 : 1)) << tried.mobile;
    EXPECT_EQ(refusals, tried.refusal ? std::vector<std::string>{tried.refusal} : std::vector<std::string>{});
    // Clears away the result of an order that was sent, so the next row does not start underneath
    // it.
    closeWindow("ExchangeResultDialogMediator");
    wait(0.3);
  }
}

TEST_F(Prizes, LeavingTheHallClosesTheWindowAndTheForegroundOpensNothing) {
  launchWithTickets(12);
  openExchange();
  engine::director().enterBackground();
  engine::director().enterForeground();
  until([&] { return webServer.calls("/ticket/cfg").size() == 2; }, "the catalogue again");
  until(BEANS_GOODS);
  EXPECT_TRUE(window());

  // Leaving the hall must close the window and reset the opened flag. The next return to the
  // foreground then asks for no catalogue, so the count stays at 2: one for the opening, one for
  // the first return.
  changeScene(SCENE_TYPE::Room, ROOMTYPE::Offline);
  wait(1.5);
  EXPECT_FALSE(window());
  EXPECT_FALSE(models().getExchangeModel()->getIsExchangeOpened());
  engine::director().enterBackground();
  engine::director().enterForeground();
  wait(1);
  EXPECT_EQ(webServer.calls("/ticket/cfg").size(), 2);
}

TEST_F(Prizes, OddCataloguesAndRecordsShowWhatTheyCan) {
  launchWithTickets(12);
  // Builds goods with the fields that go wrong here, all with a negative time to the next round. A
  // total of -1 means there is no limit.
  const auto goods = [](const char* id, int type, int total, int left, int icon) {
    return engine::Value{{"goodsid", id},       {"goodsname1", id},  {"type", type},   {"pricevalue", 1},
                         {"counttotal", total}, {"countleft", left}, {"iconid", icon}, {"lefttime", -50}};
  };
  engine::ValueList times;
  // Twelve rounds, more than the help dialog shows: the tenth is expected and the eleventh is not.
  // The first has the one-digit time "9", the others "0830".
  for (int round = 0; round < 12; ++round) times.push_back(engine::Value{{"feerefreshtime", round ? "0830" : "9"}});
  webServer.amend(
      "/ticket/cfg",
      engine::Value{{"ticketlist", engine::ValueList{goods("奇怪的", 7, -1, 3, 4242), goods("负数的", 2, 3, -2, 1004),
                                                     goods("无限的", 2, -1, 0, 1004), goods("过期的", 1, 9, 0, 2001)}},
                    {"tickettimelist", times}});
  tap(EXCHANGE_BUTTON);
  until("奇怪的");
  const auto& buttons = window()->goodsButtons();
  ASSERT_EQ(buttons.size(), 4);
  EXPECT_TRUE(shows("不限量"));
  // The second goods have -2 left and can still be pressed, while the third have 0 left and
  // cannot, although their total is unlimited.
  EXPECT_TRUE(buttons[1]->isEnabled()) << "only a stock of 0 disables";
  EXPECT_FALSE(buttons[2]->isEnabled());
  tap(buttons[0]);
  wait(0.5);
  EXPECT_FALSE(shows("所需兑换券：")) << "goods of an unknown kind open nothing";

  tap("exchange/btn_exchange_help_big.png");
  until("每天兑换时间：");
  EXPECT_TRUE(shows("第十轮") && shows("08:30"));
  EXPECT_TRUE(shows("9")) << "a time too short for a colon";
  EXPECT_FALSE(shows("第十一轮"));
  tap("button/btn_close_yellow.png");
  untilGone("每天兑换时间：");

  webServer.amend(
      "/exchange/record",
      engine::Value{{"records", engine::ValueList{engine::Value{{"orderid", "x"}, {"name", "谜"}, {"status", 9}}}}});
  tap("兑换记录");
  until("谜");
  // Status 9 is none of the known ones, so the row appears by its name with no status text.
  EXPECT_FALSE(shows("处理中") || shows("已到账") || shows("兑换失败"));
  EXPECT_FALSE(waits());

  webServer.amend("/ticket/cfg",
                  engine::Value{{"ticketlist", engine::ValueList{}}, {"moneylist", engine::ValueList{}}});
  dispatchEvent(EVT_GET_EXCHANG_FEE_INFO, 0);
  // The window is looked up on each try and tested for null first, so the condition holds up even
  // if there is none at that moment.
  until([&] { return window() && window()->goodsButtons().empty(); }, "an empty catalogue");
  tap("游戏豆");
  wait(0.5);
  EXPECT_TRUE(window()->goodsButtons().empty());
}

TEST_F(Prizes, PhoneFeeAndItsWinnersAreForAccountsOlderThanThreeDays) {
  launchWithTickets(12);
  for (int days : {3, 4}) {
    // Set before the event, since the goods are chosen by the account's age when the catalogue is
    // shown. Three days is still too young; four is the first age that gets the phone fee and the
    // ticker of winners.
    models().getUserModel()->setMyCardAge(days);
    dispatchEvent(EVT_GET_EXCHANG_FEE_INFO, 0);
    until(BEANS_GOODS);
    const auto cells = all<ExchangeItem>();
    const bool fee = std::ranges::any_of(cells, [](ExchangeItem* cell) { return cell->goods().type == 1; });
    EXPECT_EQ(fee, days > 3) << days;
    EXPECT_EQ(top<ExchangeHorn>() != nullptr, days > 3) << days;
    back();
    untilGone(BEANS_GOODS);
  }
}

TEST_F(Prizes, AWindowClosedWithItsTickersRunningLeavesNothingBehind) {
  launchWithTickets(12);
  wait(1);
  // Counted before the window is opened, to compare with the count after it has closed. A listener
  // that the window or its help dialog failed to remove would make the two differ.
  const std::size_t atHome = engine::events().listenerCount();
  webServer.amend("/ticket/cfg", engine::Value{{"ticketlist", *engine::Value::parse(R"([
      {"goodsid":"t_fee30","goodsname1":"30元话费","type":1,"pricevalue":30,"counttotal":20,"countleft":0,"lefttime":2}])")}});
  tap(EXCHANGE_BUTTON);
  until("距下轮兑换");
  tap("exchange/btn_exchange_help_big.png");
  until("每天兑换时间：");
  back();
  back();
  wait(1);
  EXPECT_FALSE(window());
  EXPECT_FALSE(models().getExchangeModel()->getIsExchangeOpened());
  // Taken after closing, because the 2-second countdown may already have sent a refresh while the
  // help was open. The 4 seconds that follow are enough for a countdown left running to give
  // itself away.
  const std::size_t asked = webServer.calls("/ticket/cfg").size();
  wait(4);
  EXPECT_EQ(webServer.calls("/ticket/cfg").size(), asked) << "no countdown runs on";
  EXPECT_EQ(engine::events().listenerCount(), atHome);
}

TEST_F(Prizes, AResultOrAWordOfShortTicketsIsShownOnce) {
  launchWithTickets(0);
  ExchangeModel* exchange = models().getExchangeModel();
  // The second result arrives while the first is still up. There must be one dialog in the end,
  // and it shows the later result.
  exchange->setAddExchangeResult({.type = 2, .name = "玫瑰"});
  dispatchEvent(NTF_OPEN_EXCHANE_SUCCESS_WINDOW);
  exchange->setAddExchangeResult({.type = 1, .name = "10元话费"});
  dispatchEvent(NTF_OPEN_EXCHANE_SUCCESS_WINDOW);
  wait(0.5);
  EXPECT_EQ(all<ExchangeResultDialog>().size(), 1);
  EXPECT_TRUE(shows("兑换“10元话费”提交成功") && !shows("玫瑰"));
  back();
  wait(0.3);
  EXPECT_TRUE(top<ExchangeResultDialog>()) << "the Back key does not close it";
  tap("button/btn_close_yellow.png");
  wait(0.3);
  EXPECT_FALSE(top<ExchangeResultDialog>());

  // Opening the dialog twice must leave a single one, so one tap on its button is enough to be rid
  // of it.
  openWindow(GetFeeDialogMediator::NAME);
  openWindow(GetFeeDialogMediator::NAME);
  wait(0.5);
  EXPECT_EQ(all<GetFeeDialog>().size(), 1);
  tap("知道了");
  wait(0.3);
  EXPECT_FALSE(top<GetFeeDialog>());
}

// Four digits are split in the middle, "1000" giving "10:00". A single digit and an empty text
// come back unchanged.
TEST(ExchangeHelp, RoundTimesReadWithAColon) {
  EXPECT_EQ(ExchangeFeeHelpDialog::roundTime("1000"), "10:00");
  EXPECT_EQ(ExchangeFeeHelpDialog::roundTime("9"), "9");
  EXPECT_EQ(ExchangeFeeHelpDialog::roundTime(""), "");
}

}  // namespace
