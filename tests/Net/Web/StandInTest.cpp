// The real client against the stand-in web server, whose data was written apart from the client's readers.
#include <map>
#include <regex>
#include <set>
#include <tuple>

#include "Features/Rewards/Activities/ActivityWebView.h"
#include "Models/Config/GameConfig.h"
#include "Models/Config/PropTable.h"
#include "Models/Config/RankTables.h"
#include "Models/Replay/GameVideoModel.h"
#include "Models/Social/MailModel.h"
#include "Net/Socket/Protocol/pelmarProtocol.pb.h"
#include "Net/Web/EveryOperation.h"
#include "Net/Web/Transfers/FileLoader.h"
#include "Net/Web/Transfers/ReplayFile.h"
#include "Net/Web/WebTest.h"
#include "Platform/Engine/Graphics/Image.h"
#include "Platform/Engine/Http/HttpClient.h"
#include "Records/PropIds.h"
#include "Records/Web/Users.h"
#include "Support/ReplayPackages.h"
#include "Support/Servers/Web/Replies.h"
#include "Support/TableModes.h"

using namespace support;
using testing::ElementsAre;
using testing::FieldsAre;
using testing::IsEmpty;
using testing::SizeIs;
using W = WebManager;

namespace {

// A prop that the bag lacks and one held with a count of zero both give 0. It takes the player as
// an argument, so the same count can be made on a snapshot from before a call and on the account
// as it is now. The seconds of a timed prop play no part.
int heldIn(const Person& player, int id) {
  const auto prop = std::ranges::find(player.bag, id, &HeldProp::id);
  return prop == player.bag.end() ? 0 : prop->num;
}

/// Beans and coins are balances of the account; any other prop is counted in the bag.
std::int64_t balanceOf(const Person& player, int id) {
  return id == PropId::Beans ? player.beans : id == PropId::Coins ? player.coins : heldIn(player, id);
}

/// How a spin's record names an amount of it.
std::string unitOf(int id) {
  // The unit follows the number in the record's text. A prop other than these three has none, so
  // its record ends in the bare number.
  if (id == PropId::Beans) return "豆";
  if (id == PropId::Coins) return "币";
  return id == PropId::BeanTicket ? "豆票" : "";
}

class WebStandInTest : public WebTest, public StandIns {
 protected:
  WebStandInTest() { turnTo(webServer.host()); }

  // This is the path of the newest call, so it has to be read before another operation is sent.
  std::string lastPath() const { return webServer.calls().back().path; }

  /// Claims a task at its target: the reply names each of the row's rewards `times` over (a chest stays one, what it
  /// holds is doubled when it is opened), and the purse, the bag and the membership gain what it names. Gives the
  /// reply.
  GetTaskAwardResult claimTask(const TaskList& task, int times = 1) {
    // A copy, as the claim changes the account itself. Each reward is compared with this one
    // snapshot, so the check expects a row to name a prop no more than once.
    const Person before = account.player();
    const GetTaskAwardResult claim = call(&W::GetTaskAward, task.id);
    EXPECT_TRUE(claim.succeeded()) << claim.reason;
    // The loop below reads both lists by the same index, so lists of different lengths must not
    // reach it. ADD_FAILURE is used because a fatal assertion cannot stand in a function that
    // returns a value.
    if (claim.rewardlist.size() != task.rewardlist.size()) {
      ADD_FAILURE() << "the reply names " << claim.rewardlist.size() << " rewards";
      return claim;
    }
    std::int64_t beans = 0;
    for (std::size_t i = 0; i < task.rewardlist.size(); ++i) {
      const auto [id, num, rooms] = task.rewardlist[i];
      // With times at 2, a reward of 500 beans is expected as 1000 in the reply and in the purse,
      // while a chest stays one chest.
      const int paid = id == PropId::Chest ? num : num * times;
      EXPECT_EQ(std::pair(claim.rewardlist[i].id, claim.rewardlist[i].num), std::pair(id, paid));
      // Growth points belong to the membership and are not held in the bag, where balanceOf would
      // look for them.
      if (id == PropId::GrowthPoints) {
        EXPECT_EQ(account.player().membership.growth, before.membership.growth + paid);
      } else {
        EXPECT_EQ(balanceOf(account.player(), id), balanceOf(before, id) + paid) << "prop " << id;
      }
      if (id == PropId::Beans) beans += paid;
    }
    // The reply's sum covers the beans alone, so a task that pays only other props has to give 0.
    EXPECT_EQ(claim.money, beans);
    return claim;
  }

  // Sends a request past the web manager, which lets a test use a path, a method or a form that
  // the manager would not produce. The callback writes to a local, so the transfers are finished
  // before the function returns; the status stays 0 if no response came.
  long statusOf(engine::HttpMethod method, const std::string& target, const std::string& form = "") const {
    long status = 0;
    engine::http().send(engine::HttpKind::Reply, {webServer.host() + target, method, form},
                        [&](const engine::HttpResponse& response) { status = response.status; });
    finishTransfers();
    return status;
  }
};

TEST_F(WebStandInTest, EveryOperationIsAcceptedAndSucceeds) {
  daysLater(2);  // a Wednesday, with a day of the week to make up
  webServer.offerUploadingReplay();
  // Several operations succeed only when there is something for them to act on, so the player is
  // given coins, a membership, a score below zero, erasers, a timed prop and a chest. A new
  // operation with such a condition needs its share here.
  account.change([](Person& player) {
    player.coins = 100'000;
    player.membership = {.type = 2, .level = 1};
    // Something for each eraser to clear, and a timer to pause.
    player.score = -20;
    for (const int eraser : {PropId::ScoreEraser, PropId::EscapeEraser, PropId::RecordEraser})
      player.hold(eraser).num = 1;
    player.hold(PropId::Amulet).seconds = 600;
    player.hold(PropId::Chest).num = 1;
    player.wins += 3;  // enough for a task's reward on this day, which counts from its midnight
    player.reliefsLeft = 1;
  });
  webServer.offerWelcomeGifts();
  std::set<std::string> unvisited;
  for (const auto& [path, operation] : webOperations()) unvisited.insert(path);
  // The callback is generic because the operations differ in their arguments. The path has to be
  // taken off right after the call, while it is still the last one.
  forEveryOperation([&](auto operation, auto... arguments) {
    const WebResult result = call(operation, arguments...);
    EXPECT_EQ(result.code, WebResult::Success) << lastPath() << " " << result.reason;
    unvisited.erase(lastPath());
  });
  EXPECT_THAT(webServer.complaints(), IsEmpty());
  // The avatar's upload is no operation of the web manager; the next test takes it.
  EXPECT_THAT(unvisited, ElementsAre("/modify/avatar/custom", "/onlinevars/check"));
}

TEST_F(WebStandInTest, AnUploadedPictureIsServedAndWornAndAnythingElseIsRefused) {
  // The upload is tied to the login's cookie, so the login must come first.
  call(&W::doGuestLogin);
  // Posts the bare bytes as the body. A response that is no JSON leaves an empty value instead of
  // failing here.
  const auto upload = [&](std::string bytes) {
    engine::Value reply;
    engine::http().send(engine::HttpKind::Reply,
                        {webServer.host() + "/modify/avatar/custom", engine::HttpMethod::Post, std::move(bytes)},
                        [&](const engine::HttpResponse& response) {
                          reply = engine::Value::parse(response.body).value_or(engine::Value());
                        });
    finishTransfers();
    return reply;
  };
  const std::string picture = engine::Image(64, 64, engine::Color::Red).toPng();
  const engine::Value accepted = upload(picture);
  ASSERT_EQ(accepted["code"].asInt(), 0);
  const std::string address = accepted["avatarurl"].asString();
  EXPECT_THAT(address, testing::EndsWith("/uploaded/avatar-1.png"));
  std::string served;
  // The picture is fetched back from the address that the reply gave and must be the same bytes,
  // not merely a picture of the same look.
  engine::http().send(engine::HttpKind::Picture, {address},
                      [&](const engine::HttpResponse& response) { served = response.body; });
  finishTransfers();
  EXPECT_EQ(served, picture);
  EXPECT_EQ(call(&W::doGuestLogin).userinfo.avatarurl, address) << "the next login wears it";

  // The login still holds at this point, so it is the content that is refused; below, the good
  // picture is refused for want of the login.
  EXPECT_NE(upload("no picture")["code"].asInt(), 0);
  webServer.expireLogin();
  EXPECT_EQ(upload(picture)["code"].asInt(), WebResult::LoginExpired) << "the login's cookie is asked for";
}

TEST_F(WebStandInTest, ItRefusesWhatItDoesNotUnderstand) {
  using enum engine::HttpMethod;
  // Three different refusals: a path that is not known gives 404, a known path called with the
  // wrong method 405, and a form with a misspelt field, productnum for product_num, 400.
  EXPECT_EQ(statusOf(Get, "/achievement/list"), 404);
  EXPECT_EQ(statusOf(Get, "/shop/buy?productid=a&product_num=1"), 405);
  EXPECT_EQ(statusOf(Post, "/shop/buy", "productid=a&productnum=1"), 400);
  // The right form gets a 200 although nobody has logged in. The status speaks of the request's
  // shape; a lost login is told by the code in the reply.
  EXPECT_EQ(statusOf(Post, "/shop/buy", "productid=a&product_num=1"), 200);
  // One complaint for each refused request and none for the accepted one. Other tests rely on this
  // when they expect the list to be empty.
  EXPECT_THAT(webServer.complaints(), SizeIs(3));
}

TEST_F(WebStandInTest, TheLoginsCookieIsTheSession) {
  // The order walks through the states of a session: none yet, opened by a guest login, expired,
  // and opened again by the other kind of login.
  EXPECT_TRUE(call(&W::doGetPropsInfo).loginLost());
  call(&W::doGuestLogin);
  EXPECT_TRUE(call(&W::doGetPropsInfo).succeeded());
  webServer.expireLogin();
  EXPECT_TRUE(call(&W::doGetPropsInfo).loginLost());
  call(&W::doKavrelLogin);
  EXPECT_TRUE(call(&W::doGetPropsInfo).succeeded());
}

TEST_F(WebStandInTest, TheWayToATableReadsBelievably) {
  const LoginResult login = call(&W::doGuestLogin);
  EXPECT_EQ(login.session_key, SESSION_KEY);
  EXPECT_EQ(std::pair(login.userinfo.id, login.gameinfo.money), std::pair(PLAYER.id, PLAYER.beans));
  for (const PKROOM& each : login.rooms)
    EXPECT_TRUE(!each.roomname.empty() && each.base_point > 0 && each.play_time > 0) << each.roomid;
  // Each of these rooms is listed exactly once, and entering and starting must both name the room
  // that was asked for.
  for (const int id : {room::Classic, room::River, room::Frying, room::OneDeck}) {
    EXPECT_EQ(std::ranges::count(login.rooms, id, &PKROOM::roomid), 1);
    EXPECT_EQ(call(&W::doCommonEnterRoom, id).roomid, id);
    EXPECT_EQ(call(&W::doStart, id).table.roomid, id);
  }
  // The ids are asked for out of their order, third bot before first, and the answer has to keep
  // the order of the question.
  const auto company = call(&W::doGetUserInfo, std::vector{BOTS[2].id, BOTS[0].id}).users;
  ASSERT_THAT(company, SizeIs(2));
  EXPECT_EQ(std::pair(company[0].nick, company[1].nick), std::pair(BOTS[2].nick, BOTS[0].nick));

  // One bean is too little for the room. Entering and starting refuse it with codes of their own,
  // 1102 and 1111.
  account.setBeans(1);
  EXPECT_EQ(call(&W::doCommonEnterRoom, room::Classic).code, 1102);
  EXPECT_EQ(call(&W::doStart, room::Classic).code, 1111);
}

// Whoever blows a horn in the hall has a card of his own, as the horn names him.
TEST_F(WebStandInTest, OthersOfTheHallAreKnownByTheirIds) {
  call(&W::doGuestLogin);
  for (const Person& other : HALL) {
    const GetOtherPersonalInfoResult card = call(&W::doGetPersonalInfo, other.id);
    EXPECT_EQ(card.userid, other.id);
    EXPECT_EQ(card.nick, other.nick);
    EXPECT_EQ(card.money, other.beans) << other.nick;
  }
}

TEST_F(WebStandInTest, AnOrderIsDeliveredOnce) {
  call(&W::doGuestLogin);
  // Ordering and delivering are two calls: the order is only noted here, and the goods come with
  // the delivery, which is not told which order to look for.
  const KavrelGetOrderResult order = call(&W::doKavrelGetOrder, "pelmarhd_dou5");
  EXPECT_EQ(order.amount, "5.00");
  const DeliverResult delivery = call(&W::doPurchaseDeliver);
  EXPECT_THAT(delivery.orders, ElementsAre(FieldsAre(order.requestid, ZZPAYMENTORDER::DeliveredNow, 0)));
  const ZAWARDPROPINFO goods = delivery.award.reward.at(0);
  EXPECT_EQ(goods.id, PropId::Beans);
  EXPECT_GT(goods.num, 0);
  // The balance is compared with the beans that the player started with, so any payment made at
  // the time of the order would show as well.
  EXPECT_EQ(call(&W::doGetPersonalInfo, PLAYER.id).money, PLAYER.beans + goods.num);
  // A delivered order is not listed again, so a client may ask repeatedly without being paid
  // twice.
  EXPECT_THAT(call(&W::doPurchaseDeliver).orders, IsEmpty());
}

TEST_F(WebStandInTest, WhatIsBoughtOrWonIsWhatWasPaidFor) {
  call(&W::doGuestLogin);
  // The coins can be followed through the purchases: 10,000 less 200 for two kick cards is 9,800,
  // and the month card's 1,000 leaves 8,800. The two refused purchases after it must take nothing.
  account.change([](Person& player) { player.coins = 10'000; });
  const ZZBUYRESULT kicks = call(&W::doShopbuyItem, "pm_kick", 2).purchase;
  EXPECT_THAT(kicks.props, ElementsAre(FieldsAre(PropId::KickCard, 2, prop_kind::Counted, 0, false)));
  EXPECT_EQ(std::pair(kicks.coin, account.player().coins), std::pair(200, std::int64_t{9'800}));
  EXPECT_EQ(kicks.vipinfo.viptype, ZZBUYRESULT::MembershipUnchanged);
  const ZZBUYRESULT month = call(&W::doShopbuyItem, "pm_vip_mon", 1).purchase;
  // A membership card changes the membership and puts nothing into the bag, while the kick cards
  // above leave the membership marked as unchanged.
  EXPECT_EQ(month.vipinfo.viptype, 2);
  EXPECT_THAT(month.props, IsEmpty());
  EXPECT_EQ(call(&W::doShopbuyItem, "pm_vip_year", 1).code, 1402);
  EXPECT_EQ(call(&W::doShopbuyItem, "pm_nothing", 1).code, 1401);
  EXPECT_EQ(account.player().coins, 8'800);

  // Each grade as many times as it has prizes, which it wins by turns: what a spin costs leaves the balance or the bag
  // that it is drawn on, and what it wins arrives there.
  const BetConfigResult wheel = call(&W::doGetBetConfig);
  // Enough beans and tickets for every spin below, so that a refusal there points to the wheel and
  // not to the purse.
  account.change([](Person& player) {
    player.beans = 10'000'000;
    player.hold(PropId::BeanTicket).num = 1'000;
  });
  // Pairs of a grade and the number of its prize. Since the prizes come by turns, as many spins as
  // a grade has prizes should win each one once, and the size of the set is later compared with
  // the sum of all grades' prizes.
  std::set<std::pair<int, int>> won;
  for (const auto& [type, grade] : wheel.grades)
    for (std::size_t round = 0; round < grade.awards.size(); ++round) {
      SCOPED_TRACE(testing::Message() << "grade " << type << ", spin " << round);
      const Person before = account.player();
      // The bet is doubled, so both the cost and the prize count twice in what follows.
      const BetResult bet = call(&W::doGetBetBet, type, 2);
      ASSERT_TRUE(bet.succeeded()) << bet.reason;
      EXPECT_EQ(std::pair(bet.useid, bet.usenum), std::pair(grade.costid, grade.costnum * 2));
      EXPECT_THAT(grade.awards, testing::Contains(bet.awards));
      const ZZBETITEM& prize = wheel.items.at(bet.awards);
      EXPECT_EQ(bet.getid, prize.id);
      won.emplace(type, bet.awards);
      const std::int64_t spent = bet.usenum, gained = prize.num * 2;
      // When the prize is the same prop that pays for the spin, both changes fall on one balance.
      // A cost of 5 and a prize of 8 at a double bet would move it by -10 + 16 = 6, so checking
      // the two separately would fail.
      if (prize.id == grade.costid) {
        EXPECT_EQ(balanceOf(account.player(), prize.id), balanceOf(before, prize.id) - spent + gained);
      } else {
        EXPECT_EQ(balanceOf(account.player(), grade.costid), balanceOf(before, grade.costid) - spent);
        EXPECT_EQ(balanceOf(account.player(), prize.id), balanceOf(before, prize.id) + gained) << "prize " << prize.id;
      }
      // The reply gives the balance after the spin, not the amount won.
      EXPECT_EQ(bet.getvalue, balanceOf(account.player(), prize.id)) << "the new balance or count";
      // The spin heads the records, with what it cost and won.
      const std::vector<ZZBETRECORD> records = call(&W::doGetBetRecord).record;
      ASSERT_FALSE(records.empty());
      // A grade that costs nothing is recorded as free, not as zero of a unit. The cost is
      // compared whole, the prize only by its end, where the amount and the unit stand.
      EXPECT_EQ(records.front().cost,
                grade.costnum > 0 ? fmt::format("{}{}", grade.costnum * 2, unitOf(grade.costid)) : std::string("免费"));
      EXPECT_THAT(records.front().awards, testing::EndsWith(std::to_string(gained) + unitOf(prize.id)));
    }
  std::size_t prizes = 0;
  for (const auto& [type, grade] : wheel.grades) prizes += grade.awards.size();
  EXPECT_EQ(won.size(), prizes);
  // The tickets are taken away so that the refusal with 1402 is about the price. Grade 9 does not
  // exist and has a code of its own.
  account.change([](Person& player) { player.hold(PropId::BeanTicket).num = 0; });
  EXPECT_EQ(call(&W::doGetBetBet, 4, 1).code, 1402) << "a grade paid in tickets that the bag lacks";
  EXPECT_EQ(call(&W::doGetBetBet, 9, 1).code, 1501);

  // Goods bought with coupons go into the bag.
  const int horns = heldIn(account.player(), PropId::Horn), coupons = heldIn(account.player(), PropId::ExchangeCoupon);
  ASSERT_TRUE(call(&W::doExchangeTicketProp, "t_horn").succeeded());
  EXPECT_EQ(heldIn(account.player(), PropId::Horn), horns + 1);
  EXPECT_EQ(heldIn(account.player(), PropId::ExchangeCoupon), coupons - 2);

  const auto gifts = call(&W::doCheckExcusiveGift, std::vector{3, 5}).info;
  EXPECT_THAT(gifts,
              ElementsAre(testing::Field(&EXCUSIVEGIFTINFO::rewdid, 3), testing::Field(&EXCUSIVEGIFTINFO::rewdid, 5)));
}

// Each card adds its months to the membership and the growth of their days, a month being 31 days of a month member's
// growth and the year card 365 days of a year member's.
TEST_F(WebStandInTest, EachMembershipCardAddsItsMonthsAndTheirGrowth) {
  call(&W::doGuestLogin);
  // The account starts rich enough for all three cards, so none of them fails on its price.
  account.change([](Person& player) { player.coins = 100'000; });
  const ZZVIPCONFIGINFO config = call(&W::doGetVIPConfig).config;
  const struct {
    std::string product;
    int growth;
    ZZVIPINFO after;
  } cards[] = {
      {"pm_vip_mon", 31 * config.datepoint, {.viptype = 2, .vipendtime = "2024-07-03 12:00:00"}},
      {"pm_vip_halfyear", 6 * 31 * config.datepoint, {.viptype = 2, .vipendtime = "2025-01-03 12:00:00"}},
      {"pm_vip_year",
       365 * config.yearpoint,
       {.viptype = 1, .yearflag = 1, .vipendtime = "2026-01-03 12:00:00", .yearvipendtime = "2025-06-03 12:00:00"}},
  };
  // The order counts, as each card extends what the one before has left. From 3 June 2024, one
  // month leads to 3 July, six more to 3 January 2025 and twelve more to 3 January 2026. The
  // year's own end is counted from the day of purchase instead, to 3 June 2025.
  for (const auto& card : cards) {
    SCOPED_TRACE(card.product);
    // Growth adds up over the cards, so each is measured against the points held just before it.
    const int growth = account.player().membership.growth;
    const ShopBuyItemResult bought = call(&W::doShopbuyItem, card.product, 1);
    ASSERT_TRUE(bought.succeeded()) << bought.reason;
    const ZZVIPINFO& now = bought.purchase.vipinfo;
    EXPECT_EQ(now.vippoint, growth + card.growth);
    EXPECT_EQ(account.player().membership.growth, now.vippoint);
    EXPECT_EQ(std::tuple(now.viptype, now.yearflag, now.vipendtime, now.yearvipendtime),
              std::tuple(card.after.viptype, card.after.yearflag, card.after.vipendtime, card.after.yearvipendtime));
  }
}

/// Whose sign-in it is, and the bonus of his level on the day's beans.
struct Signer {
  // This also becomes the name of the test, so it may hold only letters, digits and underscores
  // and must differ from the others.
  std::string who;
  Membership membership;
  std::int64_t bonus;
};

// A fixture of its own, so that only the tests that need a signer are run once for each of them;
// the plain ones stay with the base.
class SignInAtTheStandIn : public WebStandInTest, public testing::WithParamInterface<Signer> {};

// The sign-in's day is the game's, and it turns at midnight in Beijing: the next day's sign-in is open then, pays
// what the record promised for it and carries the run on. Before the player's first, the record holds the days of
// the week before yesterday.
TEST_F(WebStandInTest, TheSignInsDayIsTheGamesAndTurnsAtMidnight) {
  call(&W::doGuestLogin);
  // The clock stands at noon on Monday, 3 June 2024, and the run below depends on that hour.
  const ZZSIGNDATA monday = call(&W::doGetSignInfo).data;
  EXPECT_EQ(monday.date, "2024-06-03 12:00:00") << "the game's first day";
  EXPECT_THAT(monday.signdetail_week, IsEmpty()) << "nothing before a Monday";
  EXPECT_EQ(monday.tovipday, 2) << "the members' day is Wednesday";
  const SignResult first = call(&W::doSign);
  ASSERT_TRUE(first.succeeded()) << first.reason;
  // From noon, 43,199 seconds lead to 23:59:59, where a second sign-in is still refused. One
  // second more makes it Tuesday.
  webServer.passTime(12 * 3600 - 1);
  EXPECT_EQ(call(&W::doSign).code, 1) << "still Monday";
  webServer.passTime(1);
  const SignResult tuesday = call(&W::doSign);
  ASSERT_TRUE(tuesday.succeeded()) << tuesday.reason;
  // The promise is read from the record of the first sign-in, before the day turns, so it cannot
  // have been worked out afterwards from the payment.
  EXPECT_EQ(tuesday.data.money, first.data.tmoney) << "tomorrow's beans, as promised";
  EXPECT_EQ(tuesday.data.date, "2024-06-04 00:00:00");
  EXPECT_EQ(std::pair(tuesday.data.runningdays, tuesday.data.signdays_week), std::pair(2, 2));
  // A whole day from Tuesday's midnight is Wednesday's midnight, and the count of days to the
  // members' day has gone from 2 to 0.
  webServer.passTime(24 * 3600);
  EXPECT_EQ(call(&W::doGetSignInfo).data.tovipday, 0) << "Wednesday";

  // Five days on is Monday, 10 June. The week's list is empty again, while the total of signed
  // days stays as Tuesday left it, because nothing was signed in between.
  webServer.passTime(5 * 24 * 3600);
  const ZZSIGNDATA nextMonday = call(&W::doGetSignInfo).data;
  EXPECT_THAT(nextMonday.signdetail_week, IsEmpty()) << "a new week";
  EXPECT_EQ(nextMonday.signdays, tuesday.data.signdays);
}

// The day's sign-in and the missed day made up: each record names the beans that the balance gained, which the
// sign-in button offered, and the days as they were signed. The steps of the week that they reach pay what they name
// into the balance or the bag.
TEST_P(SignInAtTheStandIn, EachRecordNamesWhatWasPaid) {
  // Two days on is Wednesday, with Monday signed in the record and Tuesday missed, which leaves
  // one day to make up.
  daysLater(2);
  call(&W::doGuestLogin);
  // The membership is set before the record is read, since the bonus depends on it.
  account.change([](Person& player) { player.membership = GetParam().membership; });
  const ZZSIGNDATA week = call(&W::doGetSignInfo).data;
  EXPECT_EQ(std::pair(week.runningdays, week.signdays_week), std::pair(0, 1)) << "Monday alone, and Tuesday missed";
  EXPECT_EQ(week.tmoney, week.money + 5) << "a run earns five beans more a day, as the dialog says before it starts";
  Person before = account.player();
  const SignResult signedIn = call(&W::doSign);
  ASSERT_TRUE(signedIn.succeeded()) << signedIn.reason;
  // The beans offered do not include the member's bonus; it comes on top, 500 for the month member
  // and 1000 for the year member of level 2.
  EXPECT_EQ(signedIn.data.money, week.money + GetParam().bonus) << "what the sign-in button offered";
  EXPECT_EQ(account.player().beans, before.beans + signedIn.data.money);
  // The gap on Tuesday still breaks the run, so it is 1, although two days of the week are signed.
  EXPECT_EQ(std::tuple(signedIn.data.runningdays, signedIn.data.signdays_week, signedIn.data.signdays),
            std::tuple(1, 2, week.signdays + 1));
  EXPECT_EQ(call(&W::doGetSignInfo).data.money, week.tmoney) << "once today is signed, the next sign-in's";

  before = account.player();
  // Filling Tuesday joins Monday, Tuesday and Wednesday, so the run jumps from 1 to 3 while the
  // days signed go up by one.
  const ResignResult madeUp = call(&W::doResign);
  ASSERT_TRUE(madeUp.succeeded()) << madeUp.reason;
  EXPECT_EQ(account.player().beans, before.beans + madeUp.data.money);
  EXPECT_EQ(heldIn(account.player(), PropId::ResignCard), heldIn(before, PropId::ResignCard) - 1);
  EXPECT_EQ(std::tuple(madeUp.data.runningdays, madeUp.data.signdays_week, madeUp.data.signdays),
            std::tuple(3, 3, week.signdays + 2));
  // A run adds five beans for each of its days: after a run of one the next sign-in pays 5 more
  // than at the start, after this run of three 15 more.
  EXPECT_EQ(call(&W::doGetSignInfo).data.money, week.money + 3 * 5) << "the next sign-in continues a run of three";
  EXPECT_EQ(std::tuple(madeUp.data.resigncard_used, madeUp.data.resigncard_day_used, madeUp.data.current_resign_max),
            std::tuple(1, 1, week.current_resign_max - 1));

  std::set<int> paid;
  // The steps are taken from the record that the make-up returned, a copy that the calls in the
  // loop do not alter. A status of 1 marks a step that can be collected now; the others are passed
  // over.
  for (const ZZSIGNSTEPAWARDDATA& step : madeUp.data.stepsign_award) {
    if (step.status != 1) continue;
    SCOPED_TRACE(testing::Message() << "step " << step.step);
    // Taken anew for each step, so that what an earlier step paid does not count towards this one.
    before = account.player();
    const SignStepAwardResult award = call(&W::doSignStepAward, step.step);
    ASSERT_TRUE(award.succeeded()) << award.reason;
    ASSERT_EQ(award.awardlist.size(), step.prop.size());
    for (std::size_t i = 0; i < step.prop.size(); ++i) {
      const ZZPROPINFO& prop = step.prop[i];
      EXPECT_EQ(std::pair(award.awardlist[i].id, award.awardlist[i].num), std::pair(prop.id, prop.num));
      EXPECT_EQ(balanceOf(account.player(), prop.id), balanceOf(before, prop.id) + prop.num) << "prop " << prop.id;
      paid.insert(prop.id);
    }
    // Asking again for a step that has paid is refused with 1802.
    EXPECT_EQ(call(&W::doSignStepAward, step.step).code, 1802) << "a step pays once";
  }
  EXPECT_EQ(paid, (std::set{PropId::Beans, PropId::Horn})) << "the beans of two days and the horn of three";
}

INSTANTIATE_TEST_SUITE_P(, SignInAtTheStandIn,
                         testing::Values(Signer{"NoMember", {}, 0}, Signer{"MonthMember", {.type = 2, .level = 1}, 500},
                                         Signer{"YearMemberOfLevel2", {.type = 1, .level = 2, .yearFlag = 1}, 1000}),
                         [](const auto& signer) { return signer.param.who; });

TEST_F(WebStandInTest, TheRedPacketsOnOfferAreThoseThatTheListedFriendsEarnedAndPayOnce) {
  call(&W::doGuestLogin);
  // A function and not a number, because the balance has to be read afresh after each call.
  const auto beans = [&] { return account.player().beans; };
  // A red packet for each friend of the list who has played the games that it asks for, each paying what the
  // free-beans centre promises for sharing the code.
  const RecommendInfoResult invited = call(&W::doGetRecommendInfo);
  const auto earned = std::ranges::count_if(
      invited.invitelist, [](const RecommendList& friendOf) { return friendOf.games >= friendOf.totalgames; });
  ASSERT_GT(earned, 0);
  ASSERT_LT(earned, std::ssize(invited.invitelist)) << "a friend on the way";
  EXPECT_EQ(invited.num, earned);
  const std::vector<ZZGETMONETITENINFO> offers = call(&W::doGetFreeMoney).frees;
  // The price of a packet comes from the offer with id 1010, so the sum is checked against what
  // another page promises and not against the reply itself.
  const auto sharing = std::ranges::find(offers, 1010, &ZZGETMONETITENINFO::id);
  ASSERT_NE(sharing, offers.end());
  const std::int64_t before = beans();
  const RecommendGetRwardResult packets = call(&W::doGetRecommendReward);
  ASSERT_TRUE(packets.succeeded()) << packets.reason;
  EXPECT_EQ(packets.money, earned * sharing->money);
  EXPECT_EQ(beans(), before + packets.money);
  // Collecting empties the offer, and a second attempt is refused with 1901 without moving the
  // balance.
  EXPECT_EQ(call(&W::doGetRecommendInfo).num, 0);
  EXPECT_EQ(call(&W::doGetRecommendReward).code, 1901) << "collected";
  EXPECT_EQ(beans(), before + packets.money);
  const RecommendCumulateResult totals = call(&W::doGetRecommendShareInfo);
  // The totals count every friend in the list, also those who have not earned a packet yet, next
  // to the beans paid so far.
  EXPECT_EQ(std::pair(totals.num, totals.rewardedmoney),
            std::pair(static_cast<int>(invited.invitelist.size()), packets.money));
}

TEST_F(WebStandInTest, EachHandOfTheNoviceCourseAndItsChestPayWhatTheirRewardNamesOnce) {
  call(&W::doGuestLogin);
  const auto beans = [&] { return account.player().beans; };
  // The chest is not due before the hands at which it opens.
  const int due = call(&W::doGetGreenHandConfig).config.game_for_chest;
  ASSERT_GT(due, 0);
  // One hand short of the chest, the nearest case that has to be refused.
  account.change([&](Person& player) { player.noviceHands = due - 1; });
  const std::int64_t early = beans();
  EXPECT_NE(call(&W::doGetGreenHandPresent, GreenHandChestResult::Chest, due - 1).code, 0);
  EXPECT_EQ(beans(), early);
  EXPECT_TRUE(call(&W::doGetGreenHandConfig).config.has_chest);
  // Each hand of the novice course pays the beans that its reward names, once and in turn, up to the course's end.
  account.change([](Person& player) { player.noviceHands = 8; });
  // Sums the beans of a reward, which may come in several items, and leaves other props out of the
  // sum.
  const auto paidIn = [](const GreenHandChestResult& reward) {
    std::int64_t paid = 0;
    for (const ZAWARDPROPINFO& item : reward.rewards)
      if (item.id == PropId::Beans) paid += item.num;
    return paid;
  };
  std::int64_t before = 0;
  // The course stands at 8 hands, so 9 and 10 are the next two. Claiming a hand moves the course's
  // count on, which is why the count is compared with the hand after each claim.
  for (const int hand : {9, 10}) {
    SCOPED_TRACE(testing::Message() << "hand " << hand);
    before = beans();
    const GreenHandChestResult reward = call(&W::doGetGreenHandPresent, GreenHandChestResult::Props, hand);
    ASSERT_TRUE(reward.succeeded()) << reward.reason;
    EXPECT_GT(paidIn(reward), 0);
    EXPECT_EQ(beans(), before + paidIn(reward));
    EXPECT_EQ(call(&W::doGetGreenHandConfig).config.games, hand);
  }
  before = beans();
  // After hand 10, each refusal has a different ground: 10 was paid, 12 does not follow on 10, and
  // 11 would follow but lies beyond the end of the course.
  for (const auto& [hand, why] : {std::pair(10, "paid already"), {12, "not played yet"}, {11, "past the course"}})
    EXPECT_NE(call(&W::doGetGreenHandPresent, GreenHandChestResult::Props, hand).code, 0) << why;
  EXPECT_NE(call(&W::doGetGreenHandPresent, 0, 11).code, 0) << "no such reward";
  EXPECT_EQ(beans(), before);
  // With its last hand paid, the course no longer offers the rookie room either.
  EXPECT_FALSE(call(&W::doGetGreenHandConfig).config.has_rookie_room);

  // The chest pays the prize that it shows, once; then it is no longer offered.
  ASSERT_TRUE(call(&W::doGetGreenHandConfig).config.has_chest);
  const GreenHandChestResult chest = call(&W::doGetGreenHandPresent, GreenHandChestResult::Chest, 10);
  ASSERT_TRUE(chest.succeeded()) << chest.reason;
  ASSERT_EQ(chest.chest.propid, PropId::Beans);
  // The balance noted after hand 10 still holds, because the refused claims in between were shown
  // to have changed nothing.
  EXPECT_EQ(beans(), before + chest.chest.propnum);
  EXPECT_NE(call(&W::doGetGreenHandPresent, GreenHandChestResult::Chest, 10).code, 0);
  EXPECT_EQ(beans(), before + chest.chest.propnum);
  EXPECT_FALSE(call(&W::doGetGreenHandConfig).config.has_chest);
}

TEST_F(WebStandInTest, TheActivitiesHaveTheirPicturesAndPagesServedAndThePagesLeadIntoTheGame) {
  call(&W::doGuestLogin);
  // Returns the whole response, as the pictures need only their success while the pages are read
  // for their text.
  const auto fetch = [&](engine::HttpKind kind, const std::string& address) {
    engine::HttpResponse fetched;
    engine::http().send(kind, {address}, [&](const engine::HttpResponse& response) { fetched = response; });
    finishTransfers();
    return fetched;
  };
  const std::vector<ZZACTIVITYINFO> activities = call(&W::doGetActivityInfo).activityinfo;
  // Without an activity of this kind the loop would look at no page at all and still pass.
  ASSERT_THAT(activities, testing::Contains(testing::Field(&ZZACTIVITYINFO::contenttype, ACTIVITY_CONTENT::WebView)));
  for (const ZZACTIVITYINFO& activity : activities) {
    SCOPED_TRACE(activity.title);
    EXPECT_TRUE(fetch(engine::HttpKind::Picture, activity.url).succeeded) << activity.url;
    if (activity.contenttype != ACTIVITY_CONTENT::WebView) continue;
    const engine::HttpResponse page = fetch(engine::HttpKind::Reply, activity.content);
    ASSERT_TRUE(page.succeeded) << activity.content << " " << page.status;
    EXPECT_THAT(page.body, testing::HasSubstr("<title>" + activity.title + "</title>"));
    // What its buttons ask of the game through the script scheme is a jump that the game knows.
    std::vector<int> jumps;
    // Finds each link of the script scheme and captures the address between the quotes. The raw
    // string has its own delimiter because the pattern contains a closing parenthesis followed by
    // a quote, which would otherwise end it.
    const std::regex button(R"re(href="(zemlo://[^"]*)")re");
    for (std::sregex_iterator found(page.body.begin(), page.body.end(), button), end; found != end; ++found)
      jumps.push_back(static_cast<int>(ActivityWebView::linkOf((*found)[1]).type));
    // A check on each element of an empty list passes, so a page without such links has to be
    // caught first.
    EXPECT_THAT(jumps, testing::Not(IsEmpty()));
    EXPECT_THAT(jumps, testing::Each(testing::Truly(&config::checkInnerType)));
  }
}

TEST_F(WebStandInTest, TasksAdvanceByWhatTheHandsHaveDone) {
  call(&W::doGuestLogin);
  // The chests' tasks count the hands of the rooms that their rewards name, and no others.
  const std::vector<TaskList> daily = call(&W::doGetTaskList).tasks;
  // The rooms are read from the reward of the chest's task, which is of kind 4.
  const std::vector<int> chestRooms = std::ranges::find(daily, 4, &TaskList::type)->rewardlist.at(0).roomlist;
  // The table below depends on this: it expects hands in room 101 to move the chest's task and
  // those in 103 and 301 to leave it alone.
  ASSERT_THAT(chestRooms, testing::Contains(101));
  ASSERT_THAT(chestRooms, testing::AllOf(testing::Not(testing::Contains(103)), testing::Not(testing::Contains(301))));
  // One visit to a room, with what it should add to the tasks of each kind. In room 101, two hands
  // won and three lost make five played for kind 1, two for kind 2 and five for the chest of kind
  // 4, but only the two won for kind 14.
  struct Hands {
    int room, won, lost;
    std::int64_t beansWon;
    /// By kind: hands played, hands won, beans won, hands played towards the chest, hands won towards the members'
    /// chest.
    std::map<int, int> moved;
  };
  for (const Hands& hands : {Hands{101, 2, 3, 7'600, {{1, 5}, {2, 2}, {3, 7'600}, {4, 5}, {14, 2}}},
                             Hands{103, 1, 1, 500, {{1, 2}, {2, 1}, {3, 500}, {4, 0}, {14, 0}}},
                             Hands{301, 2, 0, 0, {{1, 2}, {2, 2}, {3, 0}, {4, 0}, {14, 0}}},
                             Hands{202, 1, 0, 0, {{1, 1}, {2, 1}, {3, 0}, {4, 1}, {14, 1}}}}) {
    SCOPED_TRACE(testing::Message() << "room " << hands.room);
    // The lists are read before and after each visit, and the differences compared, so the hands
    // of the rooms before do not disturb the count.
    const TaskResult before = call(&W::doGetTaskList);
    account.change([&](Person& player) {
      player.countHands(hands.room, hands.won, hands.lost);
      // Counting hands does not count beans, so those are added by themselves. Room 301 shows it:
      // two hands won there and no progress in beans.
      player.beansWon += hands.beansWon;
    });
    const TaskResult after = call(&W::doGetTaskList);
    for (const auto& [now, then] : {std::pair(after.tasks, before.tasks), std::pair(after.viptasks, before.viptasks)}) {
      ASSERT_EQ(now.size(), then.size());
      for (std::size_t i = 0; i < now.size(); ++i) {
        SCOPED_TRACE(now[i].title);
        // A kind that the table does not name makes at() throw, so a new kind of task in either
        // list needs an entry in every row.
        EXPECT_EQ(now[i].num - then[i].num, hands.moved.at(now[i].type));
      }
    }
  }
  const TaskResult after = call(&W::doGetTaskList);
  // The visits have brought 7,600 + 500 = 8,100 beans, which has to be enough for the target.
  const TaskList& beans = *std::ranges::find(after.tasks, 3, &TaskList::type);
  EXPECT_GE(beans.num, beans.total);
  EXPECT_TRUE(call(&W::GetTaskAward, beans.id).succeeded()) << "the beans won reach the target";
}

// The task list says that progress starts again at midnight: the next day counts only its own hands, and a task
// taken yesterday pays again once it is done again, and once only.
TEST_F(WebStandInTest, AtMidnightTheTasksStartAgain) {
  call(&W::doGuestLogin);
  // Returns a copy, because the list it searches is usually a temporary that is gone after the
  // call.
  const auto handsTask = [](const TaskResult& list) { return *std::ranges::find(list.tasks, 1, &TaskList::type); };
  const TaskList first = handsTask(call(&W::doGetTaskList));
  // The target is taken from the list, and reaching it by hands won is enough, since tasks of kind
  // 1 count hands played.
  account.change([&](Person& player) { player.countHands(room::Classic, first.total, 0); });
  claimTask(handsTask(call(&W::doGetTaskList)));
  EXPECT_FALSE(call(&W::GetTaskAward, first.id).succeeded()) << "taken already today";

  daysLater(1);
  const TaskResult tomorrow = call(&W::doGetTaskList);
  // Both lists have to start again, the members' one too, in progress and in whether the reward
  // was taken.
  for (const std::vector<TaskList>& tasks : {tomorrow.tasks, tomorrow.viptasks}) {
    for (const TaskList& task : tasks) {
      EXPECT_EQ(task.num, 0) << task.title;
      EXPECT_EQ(task.status, TaskList::RewardNotTaken) << task.title;
    }
  }
  EXPECT_FALSE(call(&W::GetTaskAward, first.id).succeeded()) << "not done again yet";
  // One hand short of the target at first; the hand that completes it is a lost one, which counts
  // as played all the same.
  account.change([&](Person& player) { player.countHands(room::Classic, first.total - 1, 0); });
  EXPECT_EQ(handsTask(call(&W::doGetTaskList)).num, first.total - 1);
  account.change([&](Person& player) { player.countHands(room::Classic, 0, 1); });
  const TaskList done = handsTask(call(&W::doGetTaskList));
  EXPECT_EQ(done.num, first.total);
  claimTask(done);
  EXPECT_FALSE(call(&W::GetTaskAward, first.id).succeeded()) << "taken already on the second day";
}

// What pays once a day pays again the next: the share's free beans, and the reliefs that the newcomer has each day.
TEST_F(WebStandInTest, TheFreeBeansAndTheReliefsOfADayComeAgainTheNextDay) {
  // Three reliefs are offered for each day, the number that the inner loop uses up.
  webServer.offerDailyReliefs(3);
  call(&W::doGuestLogin);
  account.setBeans(0);
  for (int day = 0; day < 2; ++day) {
    SCOPED_TRACE(testing::Message() << "day " << day + 1);
    const std::int64_t before = account.player().beans;
    EXPECT_TRUE(call(&W::doGetShareRewards, 1).succeeded());
    EXPECT_FALSE(call(&W::doGetShareRewards, 1).succeeded()) << "once a day";
    EXPECT_EQ(call(&W::doGetFreeChargeInfo).info.times, 3);
    for (int relief = 0; relief < 3; ++relief) EXPECT_TRUE(call(&W::doGetFreeCharge).succeeded()) << relief;
    EXPECT_FALSE(call(&W::doGetFreeCharge).succeeded()) << "three a day";
    // From an empty purse, the share's 2,000 and three reliefs of 2,000 make 8,000 beans on each
    // of the two days.
    EXPECT_EQ(account.player().beans, before + 2000 + 3 * 2000);
    // The purse is emptied again so that the second day starts as the first did.
    account.setBeans(0);
    daysLater(1);
  }
}

// The day's first top-up pays its free beans once a top-up has been delivered that day, and once only.
TEST_F(WebStandInTest, TheFirstTopUpOfTheDayPaysOnceATopUpIsDelivered) {
  call(&W::doGuestLogin);
  for (int day = 0; day < 2; ++day) {
    SCOPED_TRACE(testing::Message() << "day " << day + 1);
    // On the second day this also shows that yesterday's top-up does not count for today.
    EXPECT_FALSE(call(&W::doGetChargeRewards).succeeded()) << "no top-up yet today";
    call(&W::doKavrelGetOrder, "pelmarhd_dou5");
    ASSERT_THAT(call(&W::doPurchaseDeliver).orders, SizeIs(1));
    // Noted after the delivery, because the top-up itself brings beans that must not be mixed with
    // the 3,000 of the reward.
    const std::int64_t before = account.player().beans;
    EXPECT_TRUE(call(&W::doGetChargeRewards).succeeded());
    EXPECT_EQ(account.player().beans, before + 3000);
    EXPECT_FALSE(call(&W::doGetChargeRewards).succeeded()) << "once a day";
    daysLater(1);
  }
}

// The welcome gifts come one a day, each once; once the last is taken, none is offered any more.
TEST_F(WebStandInTest, TheWelcomeGiftsComeOneADayAndEndWithTheLast) {
  webServer.offerWelcomeGifts();
  call(&W::doGuestLogin);
  // The number of the gift is also the number of the day. On each day the next gift is tried first
  // and refused, then the day's own is taken, and then a second time in vain.
  for (int gift = 1; gift <= 3; ++gift) {
    SCOPED_TRACE(testing::Message() << "gift " << gift);
    const MeetingGiftCfgResult offered = call(&W::doGetMeetingGiftCfg);
    EXPECT_TRUE(offered.hasgift);
    ASSERT_THAT(offered.cfg, SizeIs(3));
    EXPECT_FALSE(call(&W::doGetMeetingGiftAward, gift + 1).succeeded()) << "not before its day";
    EXPECT_TRUE(call(&W::doGetMeetingGiftAward, gift).succeeded());
    EXPECT_FALSE(call(&W::doGetMeetingGiftAward, gift).succeeded()) << "once";
    daysLater(1);
  }
  // This is the fourth day. The whole offer is withdrawn, not only marked as taken, and there is
  // no fourth gift to ask for.
  const MeetingGiftCfgResult after = call(&W::doGetMeetingGiftCfg);
  EXPECT_FALSE(after.hasgift);
  EXPECT_THAT(after.cfg, IsEmpty());
  EXPECT_FALSE(call(&W::doGetMeetingGiftAward, 4).succeeded());
}

// A member's relief brings the more beans that his level's privilege promises, and its information names them.
TEST_F(WebStandInTest, AMembersReliefBringsHisLevelsMoreBeans) {
  webServer.offerDailyReliefs(3);
  call(&W::doGuestLogin);
  // Every relief brings 2,000 beans. The levels add 0, 2,000 and 3,000, so the payments are 2,000,
  // 4,000 and 5,000. All three fall on one day, which is why three reliefs were offered above.
  for (const auto& [level, more] : {std::pair{0, 0}, {1, 2000}, {3, 3000}}) {
    SCOPED_TRACE(testing::Message() << "level " << level);
    account.change([level](Person& player) {
      player.membership = {.type = level > 0 ? 2 : 0, .level = level};
      // Emptied in each round, so that the balance after the relief is the relief itself.
      player.beans = 0;
    });
    EXPECT_EQ(call(&W::doGetFreeChargeInfo).info.vipprsent, static_cast<std::uint64_t>(more));
    const GetFreeChargeResult relief = call(&W::doGetFreeCharge);
    ASSERT_TRUE(relief.succeeded());
    EXPECT_EQ(relief.freemoney, static_cast<std::uint64_t>(2000 + more));
    EXPECT_EQ(account.player().beans, 2000 + more);
  }
}

// The next day's hands count from its midnight, though its list is asked for only after them, and though the list was
// never asked for the day before.
TEST_F(WebStandInTest, TheNextDaysHandsCountFromItsMidnight) {
  call(&W::doGuestLogin);
  const auto handsTask = [](const TaskResult& list) { return *std::ranges::find(list.tasks, 1, &TaskList::type); };
  account.change([&](Person& player) { player.countHands(room::Classic, 2, 0); });
  daysLater(1);
  account.change([&](Person& player) { player.countHands(room::Classic, 1, 0); });
  // One and not three: the two hands of the day before are left out.
  EXPECT_EQ(handsTask(call(&W::doGetTaskList)).num, 1);
  daysLater(1);
  account.change([&](Person& player) { player.countHands(room::Classic, 3, 0); });
  EXPECT_EQ(handsTask(call(&W::doGetTaskList)).num, 3);
}

// An eraser clears the record that the profile and the records tab show, not the hands that the day's tasks have
// counted.
TEST_F(WebStandInTest, ErasingTheRecordLeavesTheTasksWhereTheHandsTookThem) {
  call(&W::doGuestLogin);
  account.change([](Person& player) {
    // Hands won and lost and an escape, so that both erasers have something to clear. One of each
    // is put into the bag for the two calls below.
    player.countHands(room::Classic, 2, 1);
    ++player.escapes;
    for (const int eraser : {PropId::EscapeEraser, PropId::RecordEraser}) player.hold(eraser).num = 1;
  });
  // Read before the erasing, as the list that has to come out unchanged.
  const TaskResult played = call(&W::doGetTaskList);
  ASSERT_TRUE(call(&W::doEscapeClear).succeeded());
  ASSERT_TRUE(call(&W::doRecordClear).succeeded());
  ASSERT_EQ(account.player().games(), 0) << "the record is cleared";
  // doGetGameInfo is overloaded, so its bare name does not say which function is meant. The cast
  // picks the one that takes a single id and a callback.
  const ZZGAMEINFO record =
      call(static_cast<bool (W::*)(std::uint64_t, WebCallback<GetGameInfoResult>)>(&W::doGetGameInfo), PLAYER.id)
          .users.at(0);
  EXPECT_EQ(std::tuple(record.win, record.banker, record.succ_mains, record.win_streak, record.single_scoremax),
            std::tuple(0, 0, 0, 0, 0))
      << "and all that it counts of the hands";
  const TaskResult erased = call(&W::doGetTaskList);
  // Daily and members' tasks are compared row by row; a progress worked out from the cleared
  // record would have dropped.
  for (const auto& [now, then] : {std::pair(erased.tasks, played.tasks), std::pair(erased.viptasks, played.viptasks)}) {
    ASSERT_EQ(now.size(), then.size());
    for (std::size_t i = 0; i < now.size(); ++i) EXPECT_EQ(now[i].num, then[i].num) << now[i].title;
  }
}

TEST_F(WebStandInTest, WhatATaskPaysArrivesWhereItBelongsAndItsReplyNamesIt) {
  call(&W::doGuestLogin);
  // Every daily task at its target, the chest's in a room where it counts.
  account.change([](Person& player) {
    player.countHands(room::Classic, 10, 0);
    player.beansWon += 10'000;
  });
  // Collects the kinds of prop that the tasks paid. The check after the loop makes sure that
  // beans, a horn, growth points and a chest were among them, and so that each way of paying in
  // claimTask has been used.
  std::set<int> paid;
  for (const TaskList& task : call(&W::doGetTaskList).tasks) {
    SCOPED_TRACE(task.title);
    const GetTaskAwardResult claim = claimTask(task);
    for (const auto& [id, num, rooms] : task.rewardlist) {
      paid.insert(id);
      EXPECT_THAT(claim.desc, testing::HasSubstr(std::to_string(num)));
      // The description names other props by the name that the client's own table has for them;
      // for beans and growth points the amount alone is checked.
      if (id != PropId::Beans && id != PropId::GrowthPoints) {
        EXPECT_THAT(claim.desc, testing::HasSubstr(config::getPropName(id)));
      }
    }
  }
  EXPECT_THAT(paid, testing::IsSupersetOf({PropId::Beans, PropId::Horn, PropId::GrowthPoints, PropId::Chest}));

  // The chest that a task paid leaves the bag when it is opened.
  const std::int64_t beans = account.player().beans;
  // A later step opens exactly this chest, so there must be one and no more.
  ASSERT_EQ(heldIn(account.player(), PropId::Chest), 1);
  const GetChestTaskAwardResult opened = call(&W::doGetChestAward, PropId::Chest);
  ASSERT_TRUE(opened.succeeded()) << opened.reason;
  EXPECT_EQ(heldIn(account.player(), PropId::Chest), 0);
  // What a chest pays is its amount times the multiple in the reply, not the amount alone.
  EXPECT_EQ(account.player().beans, beans + opened.award.propnum * opened.award.multiple);

  // Only a chest that the bag holds opens: what is refused says why, and pays nothing.
  const Person after = account.player();
  // The horn is the telling case: the tasks above have put it into the bag, so holding a prop is
  // not enough to open it.
  for (const auto& [id, why] : {std::pair(PropId::Chest, "opened already"),
                                {PropId::VipChest, "none held"},
                                {PropId::Horn, "held, but no chest"},
                                {0, "no prop"}}) {
    const GetChestTaskAwardResult refused = call(&W::doGetChestAward, id);
    EXPECT_NE(refused.code, 0) << why;
    EXPECT_THAT(refused.reason, testing::Not(IsEmpty())) << why;
  }
  EXPECT_EQ(account.player().beans, after.beans);
  // Neither a prop added nor one used up: the number of entries and the count of horns stay as
  // they were.
  EXPECT_EQ(account.player().bag.size(), after.bag.size());
  EXPECT_EQ(heldIn(account.player(), PropId::Horn), heldIn(after, PropId::Horn));
}

TEST_F(WebStandInTest, AMembersDailyTasksPayTwiceOverAndHisChestHoldsTwice) {
  call(&W::doGuestLogin);
  account.change([](Person& player) {
    player.membership = {.type = 2, .level = 1};
    player.countHands(room::Classic, 10, 0);
    player.beansWon += 10'000;
  });
  const TaskResult lists = call(&W::doGetTaskList);
  // Each task goes with the factor that its rewards are paid by: 2 for a member's daily tasks, 1
  // for the members' own task.
  std::vector<std::pair<TaskList, int>> claims;
  for (const TaskList& task : lists.tasks) claims.emplace_back(task, 2);
  claims.emplace_back(*std::ranges::find(lists.viptasks, 1, &TaskList::type), 1);  // a member task pays as it says
  for (const auto& [task, times] : claims) {
    SCOPED_TRACE(task.title);
    const GetTaskAwardResult claim = claimTask(task, times);
    // The description must name the doubled sum, as the purse received it, and not the one in the
    // task's row.
    if (claim.money > 0) {
      EXPECT_THAT(claim.desc, testing::HasSubstr(fmt::format("{}豆", claim.money)));
    }
  }

  const std::int64_t beans = account.player().beans;
  const GetChestTaskAwardResult opened = call(&W::doGetChestAward, PropId::Chest);
  ASSERT_TRUE(opened.succeeded()) << opened.reason;
  // The doubling skipped by claimTask for a chest happens here: one chest leaves the bag and pays
  // its amount twice.
  EXPECT_EQ(opened.award.multiple, 2);
  EXPECT_EQ(account.player().beans, beans + opened.award.propnum * 2);
  EXPECT_EQ(heldIn(account.player(), PropId::Chest), 0);
}

TEST_F(WebStandInTest, MemberTasksPayOnlyMembersAndTheYearMembersTasksOnlyYearMembers) {
  call(&W::doGuestLogin);
  // Every member task at its target.
  account.change([](Person& player) { player.countHands(room::Classic, 10, 0); });
  const TaskResult lists = call(&W::doGetTaskList);
  ASSERT_THAT(lists.yearviptasks, SizeIs(1));
  // The year members' task stands among the members' tasks as well, and this list of ids is what
  // sets it apart.
  const int forYear = lists.yearviptasks.front();
  // Takes the first members' task that is not the year's; the test needs the list to hold at least
  // one.
  const int forMembers =
      std::ranges::find_if(lists.viptasks, [&](const TaskList& task) { return task.id != forYear; })->id;
  struct Claim {
    const char* who;
    Membership membership;
    int task;
    bool paid;
  };
  // In this order, as a claim paid is not paid again.
  for (const auto& [who, membership, task, paid] :
       {Claim{"no member", {}, forMembers, false},
        {"no member", {}, forYear, false},
        {"a lapsed member", {.type = 0, .level = 3}, forMembers, false},
        {"a month member", {.type = 2, .level = 1}, forYear, false},
        {"a month member", {.type = 2, .level = 1}, forMembers, true},
        {"a year member", {.type = 1, .level = 1, .yearFlag = 1}, forYear, true}}) {
    SCOPED_TRACE(testing::Message() << who << ", task " << task);
    // Only the membership changes from case to case; the hands stay at the target, so a refusal is
    // about who asks. The lapsed member has level 3 but type 0, and it is the type that counts.
    account.setMembership(membership);
    const Person before = account.player();
    const GetTaskAwardResult claim = call(&W::GetTaskAward, task);
    EXPECT_EQ(claim.succeeded(), paid) << claim.reason;
    // A claim that pays moves the balances, so the comparison below is for the refused ones.
    if (paid) continue;
    EXPECT_THAT(claim.reason, testing::Not(IsEmpty()));
    EXPECT_EQ(account.player().beans, before.beans);
    EXPECT_EQ(heldIn(account.player(), PropId::VipChest), heldIn(before, PropId::VipChest));
  }
}

// The player's own line of the score board names his score, as the user centre does, that of the wealth board his
// beans, and that of this month's recharge board what he has paid this month: nothing at first, and then his place
// among those who paid more. Last month's board has him at the place that its prize names.
TEST_F(WebStandInTest, TheOwnLineOfABoardNamesThePlayersOwnFigure) {
  call(&W::doGuestLogin);
  // One field of the player's line carries a different measure on each board, the score here and
  // the beans in the next call.
  EXPECT_EQ(call(&W::doGetRankList, RankKind::Score).myinfo.score, account.player().score);
  EXPECT_EQ(call(&W::doGetRankList, RankKind::Wealth).myinfo.score, account.player().beans);

  const RankResult unpaid = call(&W::doGetRankList, RankKind::RechargeThisMonth);
  EXPECT_EQ(unpaid.myinfo.score, 0);
  EXPECT_EQ(unpaid.myinfo.rank, -1) << "not on the board";
  // The order is for 5.00, so 5 is the figure that the board has to show once it is delivered.
  call(&W::doKavrelGetOrder, "pelmarhd_dou5");
  call(&W::doPurchaseDeliver);
  const RankResult paid = call(&W::doGetRankList, RankKind::RechargeThisMonth);
  EXPECT_EQ(paid.myinfo.score, 5);
  // The player has joined the others instead of replacing one, and as the lowest payer he stands
  // last, at a rank equal to the length of the list.
  ASSERT_EQ(paid.users.size(), unpaid.users.size() + 1);
  EXPECT_EQ(paid.myinfo.rank, static_cast<int>(paid.users.size())) << "the others paid more";
  EXPECT_EQ(paid.users.back().userid, PLAYER.id);
  EXPECT_EQ(paid.users.back().rank, paid.myinfo.rank);
  EXPECT_EQ(paid.users.back().score, 5);

  const RankResult lastMonth = call(&W::doGetRankList, RankKind::RechargeLastMonth);
  EXPECT_EQ(lastMonth.myinfo.rank, call(&W::doRechargeAwardConfig).lastmon_rank);
  // Ranks count from 1 and the list from 0. A rank of -1, for a player not on the board, would
  // become a huge index and make at() throw.
  const RANKUSERINFO& own = lastMonth.users.at(static_cast<std::size_t>(lastMonth.myinfo.rank) - 1);
  EXPECT_EQ(own.userid, PLAYER.id);
  EXPECT_EQ(own.score, lastMonth.myinfo.score);
  EXPECT_EQ(own.rank, lastMonth.myinfo.rank);
}

TEST_F(WebStandInTest, TheErasersOnSaleAreCalledAsTheBagCallsThem) {
  call(&W::doGuestLogin);
  int erasers = 0;
  for (const ZZSHOPITEMINFO& item : call(&W::doGetShopInfo).config.content) {
    // Only the three erasers are compared; other goods on sale may carry a text of their own.
    if (item.buypropid != PropId::ScoreEraser && item.buypropid != PropId::EscapeEraser &&
        item.buypropid != PropId::RecordEraser)
      continue;
    ++erasers;
    EXPECT_EQ(item.name, config::getPropInfoConfig(item.buypropid).name);
    EXPECT_EQ(item.desc, config::getPropInfoConfig(item.buypropid).desc);
  }
  // Guards against a shop that sells none of them, where the loop would have checked nothing.
  EXPECT_GT(erasers, 0);
}

// The days that a mail has left are those between today and its end, on the stand-ins' calendar or the real one.
class MailDays : public WebStandInTest {
 protected:
  std::map<std::string, int> daysLeft() {
    MailModel& mailbox = *models().getMailModel();
    const GetMailListResult list = call(&W::doGetMailList, 0);
    // The model has to hold today's date from the reply before it is asked how many days remain.
    mailbox.updateMailList(list.total, list.unread, list.ver, list.curdate, list.list);
    std::map<std::string, int> days;
    for (const ZZMAIL& mail : list.list) days[mail.title] = mailbox.getRemainDays(mail.outdate);
    return days;
  }
};

TEST_F(MailDays, TheMailboxTellsTodayAndItsMailsDrawNearerToTheirEnd) {
  call(&W::doGuestLogin);
  // The clock moves on three days in all, and 28 less 3 gives the 25 at the end. A mail with 0
  // days left is still in the list; it is gone the day after.
  EXPECT_EQ(daysLeft().at("欢迎来到星柚升级"), 28);
  EXPECT_EQ(daysLeft().at("充值返利"), 0) << "its last day";
  daysLater(1);
  EXPECT_FALSE(daysLeft().contains("充值返利")) << "deleted at its end, with the coins that it held";
  // This asks for the coins of a mail that has been deleted, which must fail like the request for
  // any unknown mail.
  EXPECT_EQ(call(&W::doGetMailAttach, std::string("m2")).code, 1701) << "no such mail";
  daysLater(2);
  EXPECT_EQ(daysLeft().at("欢迎来到星柚升级"), 25);
}

TEST_F(MailDays, OnTheRealCalendarAPrizeWaitsItsWeekAndTheOthersTheirDays) {
  // The end dates now have to follow the machine's clock, so the match below is dated by that
  // clock too.
  webServer.useRealCalendar();
  call(&W::doGuestLogin);
  // A match won a minute ago is what brings the prize mail into the box.
  account.change([](Person& player) { player.matches.push_back({.endedAt = std::time(nullptr) - 60, .rank = 1}); });
  const std::map<std::string, int> days = daysLeft();
  EXPECT_EQ(days.at("欢迎来到星柚升级"), 28);
  EXPECT_EQ(days.at("比赛奖励"), 6) << "of the seven that a prize waits";
}

TEST_F(WebStandInTest, TheListsOfEveryAreaArriveFilled) {
  registry().room(support::roomRowOf(ROOMTYPE::Match));
  call(&W::doGuestLogin);
  // Each line follows one list down to a field inside it. An empty list makes at() throw, and a
  // name that the reader does not know would leave the field at its default, so the value must
  // differ from 0 or from an empty text.
  EXPECT_GT(call(&W::doGetRoomPlayerNum).players.at(0).rooms.at(0).num, 0);
  EXPECT_GT(call(&W::doGetRoomInfo).rooms.at(0).matchinfo.reward.at(0).props.at(0).num, 0);
  EXPECT_NE(call(&W::doGetMatchRankInfo).configs.at(0).rewddesc.at(0).desclist.at(0), "");
  EXPECT_THAT(call(&W::doGetGreenHandGameInfo).info.cardinfo,
              ElementsAre(SizeIs(25), SizeIs(25), SizeIs(25), SizeIs(25)));
  EXPECT_GT(call(&W::doGetPrivyConfig).config.btmoneys.at(0).moneymin, 0);
  EXPECT_THAT(call(&W::doGetPrivyHistoryConfig).history.at(0).users, SizeIs(4));
  // No hand has been played in this test, so the recording that is still uploading is what fills
  // the list of videos.
  webServer.offerUploadingReplay();
  EXPECT_EQ(call(&W::doGetGameVideoList).configs.at(0).users.at(PLAYER.id).nick, PLAYER.nick);
  EXPECT_EQ(call(&W::doGetRankList).users.at(0).rank, 1);
  EXPECT_GT(call(&W::doRechargeAwardConfig).awards.at(1).prop_num, 0);
  EXPECT_EQ(call(&W::doGetMailDetail, std::string("m1")).mail.attach.at(0).id, PropId::Beans);
  EXPECT_GT(call(&W::doGetRecommendInfo).invitelist.at(0).totalgames, 0);
  EXPECT_GT(call(&W::doGetShopInfo).config.content.at(0).zhekou, 0);
  EXPECT_GT(call(&W::doCheckFirstCharge).offer.reward.at(0).num, 0);
  EXPECT_GT(call(&W::doGetVIPConfig).config.giftbags.at(1).money, 0);
  EXPECT_GT(call(&W::doGetTaskList).tasks.at(0).rewardlist.at(0).roomlist.at(0), 0);
  EXPECT_GT(call(&W::doGetSignInfo).data.stepsign_award.at(0).prop.at(0).num, 0);
  EXPECT_GT(call(&W::doGetShopConfig).content.at(0).cost, 0);
  EXPECT_GT(call(&W::doGetFreeMoney).frees.at(0).money, 0);
  EXPECT_GT(call(&W::doGetUserComebackInfo).info.second.tasks.at(0).total, 0);
  EXPECT_NE(call(&W::doGetActivityInfo).activityinfo.at(0).url, "");
  EXPECT_NE(call(&W::doGetRewardPurchaseConfig).offers.at(0).productid1.at(0).productid, "");
  EXPECT_GT(call(&W::doGetPropsInfo).tickets.at(0).timeleft, 0);
  EXPECT_NE(call(&W::doGetExchangeFeeInfo).tickettimelist.at(0), "");
  const BetConfigResult wheel = call(&W::doGetBetConfig);
  // Follows the wheel's own reference: the first prize number of grade 1 has to lead to an item
  // that exists.
  EXPECT_GT(wheel.items.at(wheel.grades.at(1).awards.at(0)).num, 0);
}

/// A hand that the game stand-in might have recorded at table 101: the player in seat 1 and the bots around.
Recording recordingOf(int hand, std::time_t playedAt) {
  // The id is made of the table, the hand and the time, so hand 4 gives 101_4_ followed by its
  // time. Two hands get different ids if any of the three differs.
  Recording recording{.playbackid = fmt::format("101_{}_{}", hand, playedAt),
                      .playedAt = playedAt,
                      .roomId = room::Frying,
                      .tableId = 101,
                      .handNumber = hand,
                      .bankerSeat = 2,
                      .bankerFace = FACE_5,
                      .freeFace = FACE_3,
                      .bankerGrade = -1};
  ZZPLAYBACKPACKAGE replay{.playbackid = recording.playbackid};
  for (int seat = 0; seat < SEAT_COUNT; ++seat) {
    // The player sits in seat 1 and the bots fill the rest in order: seat 0 has bot 0, seat 2 bot
    // 1 and seat 3 bot 2.
    const std::uint64_t id = seat == 1 ? PLAYER.id : BOTS.at(seat == 0 ? 0 : seat - 1).id;
    // Odd seats win and even seats lose, by 3 points and 400 beans each, so the changes of the
    // four seats add up to zero. Only the player carries a prop, which shows whose props an entry
    // lists.
    const int sign = seat % 2 == 1 ? 1 : -1;
    recording.players.push_back({id, seat, 3 * sign, 400 * sign, seat == 1 ? std::vector{1013} : std::vector<int>{}});
    replay.users.push_back({.seatid = seat, .userid = id, .moneychg = 400 * sign, .scorechg = 3 * sign});
  }
  NTFGameInit init;
  init.set_bank_seat_id(2);
  // The shortest replay with a beginning and an end, two frames in all; the tests that read the
  // package back count them.
  replay.frames = {frameOf(MsgId::NTFGameInit, init), frameOf(MsgId::NTFResult, NTFResult(), 90)};
  recording.package = writePlayBackPackage(replay);
  return recording;
}

TEST_F(WebStandInTest, RecordedHandsAreListedNewestFirstAndTheirPackagesServed) {
  call(&W::doGuestLogin);
  EXPECT_THAT(call(&W::doGetGameVideoList).configs, IsEmpty()) << "no hand played yet";
  // The same id is known in the tests that offer the uploading replay, so this shows that it is
  // not there unasked.
  EXPECT_EQ(call(&W::doGetGameVideo, std::string("240601001")).code, 1901);
  webServer.offerUploadingReplay();
  EXPECT_THAT(call(&W::doGetGameVideoList).configs, ElementsAre(testing::Field(&ZZPLAYBACKCONFIG::status, 1)))
      << "only the entry that is still uploading";
  // Twelve hands a minute apart, more than the list holds, so that the oldest have to fall out.
  for (int hand = 1; hand <= 12; ++hand) account.recordings.add(recordingOf(hand, START_TIME + 60 * hand));

  const GetGameVideoListResult list = call(&W::doGetGameVideoList);
  // The entry still uploading comes on top of the limit. Hand 12 leads and hand 3 is the last of
  // the finished ones, which makes ten of them.
  ASSERT_THAT(list.configs, SizeIs(list.maxnum + 1));
  const ZZPLAYBACKCONFIG& newest = list.configs.front();
  EXPECT_EQ(newest.playbackid, fmt::format("101_12_{}", START_TIME + 720));
  EXPECT_EQ(list.configs.at(list.maxnum - 1).playbackid, fmt::format("101_3_{}", START_TIME + 180));
  EXPECT_EQ(list.configs.back().status, ZZPLAYBACKCONFIG::Uploading);
  EXPECT_EQ(newest.status, 0);
  EXPECT_EQ(newest.url, fmt::format("http://{}/replays/{}.dat", webServer.host(), newest.playbackid));
  // Twelve minutes after the noon at which the calendar starts.
  EXPECT_EQ(newest.playtime, "2024-06-03 12:12:00") << "in Beijing";
  EXPECT_EQ(std::tuple(newest.bankerGrade, newest.bankerface, newest.freeface, newest.bankerseat, newest.currcnt,
                       newest.tableid),
            std::tuple(-1, FACE_5, FACE_3, 2, 12, 101));
  EXPECT_EQ(std::tuple(newest.roominfo.roomid, newest.roominfo.playtype, newest.roominfo.iscardshuffle),
            std::tuple(room::Frying, 2, true));
  EXPECT_EQ(newest.roominfo.roomname, roomWithId(room::Frying)["roomname"].asString());
  ASSERT_THAT(newest.users, SizeIs(4));
  const ZZVIDEOUSER& me = newest.users.at(PLAYER.id);
  EXPECT_EQ(std::tuple(me.nick, me.seatid, me.moneychg, me.scorechg, me.propid),
            std::tuple(PLAYER.nick, 1, 400, 3, std::vector{1013}));
  const ZZVIDEOUSER& bot = newest.users.at(BOTS[2].id);
  EXPECT_EQ(std::tuple(bot.nick, bot.seatid, bot.faceid, bot.moneychg), std::tuple(BOTS[2].nick, 3, 313, 400));

  // The package at the entry's address is what the game watches.
  FileLoader loader;
  // The client first downloads the package and then reads it under the same address, so the
  // transfer has to be finished before readPlayBackPackage is called.
  loader.loadFile(newest.url, Event<std::string>("arrived"), Event<std::string>("lost"));
  finishTransfers();
  ASSERT_TRUE(readPlayBackPackage(newest.url));
  GameVideoModel& video = *models().getGameVideoModel();
  EXPECT_THAT(video.getPlayFrame(), SizeIs(2));
  EXPECT_EQ(video.getRealSeatId(PLAYER.id), 1);
  EXPECT_EQ(statusOf(engine::HttpMethod::Get, "/replays/101_99_1.dat"), 404);
  // An answer set for a path takes the place of the 404 that it gave a moment before.
  webServer.answer("/replays/101_99_1.dat", "<html>");
  EXPECT_EQ(statusOf(engine::HttpMethod::Get, "/replays/101_99_1.dat"), 200) << "a test puts any bytes there";
  // Asking for a replay that does not exist is an ordinary 404 and not a complaint, unlike the
  // unknown path in the test of refusals.
  EXPECT_THAT(webServer.complaints(), IsEmpty());
}

TEST_F(WebStandInTest, AnAbstractIsThatOfAKnownReplay) {
  call(&W::doGuestLogin);
  webServer.offerUploadingReplay();
  const Recording recording = recordingOf(4, START_TIME);
  account.recordings.add(recording);
  const GetGameVideoResult known = call(&W::doGetGameVideo, recording.playbackid);
  EXPECT_EQ(std::pair(known.config.playbackid, known.config.status), std::pair(recording.playbackid, 0));
  EXPECT_EQ(known.config.users.at(BOTS[0].id).seatid, 0);
  // An id can be known without being ready: the abstract comes back with its status and no
  // refusal.
  EXPECT_EQ(call(&W::doGetGameVideo, std::string("240601001")).config.status, ZZPLAYBACKCONFIG::Uploading);
  // Three ways of not being known: no id, the beginning of a real one, and a complete one of a
  // hand that was not recorded. A search by prefix would wrongly find the second.
  for (const std::string unknown : {"", "101_4", "101_5_1717387200"}) {
    const GetGameVideoResult refused = call(&W::doGetGameVideo, unknown);
    EXPECT_EQ(std::pair(refused.code, refused.reason), std::pair(1901, std::string("该录像不存在或已过期"))) << unknown;
  }
}

TEST_F(WebStandInTest, TheRecordingStillUploadingIsReadyToWatchAfterAWhile) {
  call(&W::doGuestLogin);
  webServer.offerUploadingReplay();
  const std::int64_t beans = account.player().beans;
  const std::string id = sharedReply("replay")["playbackid"].asString();
  const std::string url = fmt::format("http://{}/replays/{}.dat", webServer.host(), id);
  // Copied while the entry is uploading, to be compared later with the finished entry.
  const ZZPLAYBACKCONFIG uploading = call(&W::doGetGameVideoList).configs.back();
  EXPECT_EQ(uploading.status, ZZPLAYBACKCONFIG::Uploading);
  EXPECT_EQ(statusOf(engine::HttpMethod::Get, fmt::format("/replays/{}.dat", id)), 404) << "nothing to fetch yet";
  // After 10 seconds the entry is still uploading and after 25 it is ready, so the change lies
  // somewhere between the two.
  webServer.passTime(10);
  EXPECT_EQ(call(&W::doGetGameVideo, id).config.status, ZZPLAYBACKCONFIG::Uploading) << "still on its way";

  webServer.passTime(15);
  const GetGameVideoListResult list = call(&W::doGetGameVideoList);
  // Still one entry: the uploading row has turned into the finished one and has not been joined by
  // it.
  ASSERT_THAT(list.configs, SizeIs(1));
  const ZZPLAYBACKCONFIG& entry = list.configs.front();
  EXPECT_EQ(std::tuple(entry.playbackid, entry.status, entry.url), std::tuple(id, 0, url));
  // The row that was uploading showed the hand that is watched: its time, outcome, seats and changes.
  const auto described = [](const ZZPLAYBACKCONFIG& shown) {
    std::vector<std::tuple<std::uint64_t, std::string, int, int, int>> users;
    for (const auto& [userId, user] : shown.users)
      users.emplace_back(userId, user.nick, user.seatid, user.moneychg, user.scorechg);
    return std::tuple(shown.playtime, shown.bankerGrade, shown.bankerface, shown.freeface, shown.bankerseat, users);
  };
  EXPECT_EQ(described(uploading), described(entry));
  EXPECT_EQ(call(&W::doGetGameVideo, id).config.status, 0);
  // A whole hand of the player at that table, from the deal to the result.
  FileLoader loader;
  loader.loadFile(entry.url, Event<std::string>("arrived"), Event<std::string>("lost"));
  finishTransfers();
  ASSERT_TRUE(readPlayBackPackage(entry.url));
  const GameVideoModel& video = *models().getGameVideoModel();
  EXPECT_EQ(video.getRealSeatId(PLAYER.id), entry.users.at(PLAYER.id).seatid);
  const auto& frames = video.getPlayFrame();
  const auto count = [&](MsgId id) { return std::ranges::count(frames, id, &ZZPLAYFRAME::msgtype); };
  EXPECT_GT(count(MsgId::NTFPlayCards), 0);
  // Of four players one leads a trick and three follow, so a replay cut off in the middle of a
  // trick would break this ratio.
  EXPECT_EQ(count(MsgId::NTFFollowCards), 3 * count(MsgId::NTFPlayCards)) << "every trick to its end";
  EXPECT_EQ(count(MsgId::NTFResult), 1);
  EXPECT_EQ(account.player().beans, beans) << "the player's purse is not the stand-in's to play with";
  EXPECT_THAT(account.recordings.newestFirst(), IsEmpty());
  EXPECT_THAT(webServer.complaints(), IsEmpty());
}

TEST_F(WebStandInTest, EachFaultLeavesTheClientWithoutAnAnswer) {
  // The stalled replies would otherwise be waited for at the client's ordinary limits.
  engine::http().limitTimeouts(std::chrono::milliseconds(250));
  for (const WebFault fault : {WebFault::Refuse, WebFault::Stall, WebFault::Cut, WebFault::Garble, WebFault::Empty}) {
    // A fault holds for the calls that follow until another is set, so each round replaces the one
    // before.
    webServer.misbehave(fault);
    EXPECT_EQ(call(&W::doGetMoreGame).code, WebResult::NoAnswer) << static_cast<int>(fault);
  }
}

TEST_F(WebStandInTest, FaultsByChanceFollowTheSeed) {
  const auto outcomes = [&](std::uint64_t seed) {
    WebStandIn fresh(account, 0);
    // Either fault leaves the caller without an answer, and at 50 percent the list of codes
    // becomes a pattern of hits and misses to compare.
    fresh.misbehave({.faults = {WebFault::Garble, WebFault::Empty}, .percent = 50, .seed = seed});
    turnTo(fresh.host());
    std::vector<int> codes;
    while (codes.size() < 20) codes.push_back(call(&W::doGetMoreGame).code);
    return codes;
  };
  // Twenty codes from the same seed must be alike in every place, so a failure met under a seed
  // can be met again with it.
  EXPECT_EQ(outcomes(1), outcomes(1));
  EXPECT_NE(outcomes(1), outcomes(2));
}

TEST_F(WebStandInTest, EveryReaderSurvivesItsMutatedReply) {
  // The login comes before the faults, as a mutated login might leave the later calls without a
  // session.
  call(&W::doGuestLogin);
  webServer.offerUploadingReplay();
  account.change([](Person& player) { player.coins = 100'000; });
  webServer.misbehave(WebFault::Mutate);
  int unfitCodes = 0;
  forEveryOperation([&](auto operation, auto... arguments) {
    // The faults fall differently from reply to reply, so each operation is tried several times.
    for (int round = 0; round < 4; ++round) {
      const WebResult result = call(operation, arguments...);
      // A mutated reply is still one that can be parsed, so no answer at all would mean that it
      // was thrown away before its reader saw it. A refusing code, on the other hand, is allowed.
      EXPECT_NE(result.code, WebResult::NoAnswer) << lastPath();
      unfitCodes += !result.succeeded();
    }
  });
  // At least one result must have been spoilt; otherwise the mutations would not have reached the
  // readers and the test would show nothing.
  EXPECT_GT(unfitCodes, 0);
}

// Numbers at the ends of their kind, dates past the year 9999 and addresses that lead nowhere: each is read.
TEST_F(WebStandInTest, EveryReaderSurvivesItsReplyAtTheExtremes) {
  call(&W::doGuestLogin);
  webServer.offerUploadingReplay();
  // Every reply is affected, and the fixed seed keeps the run the same from one time to the next.
  webServer.misbehave({.faults = {WebFault::Extreme}, .percent = 100, .seed = 3});
  forEveryOperation([&](auto operation, auto... arguments) {
    for (int round = 0; round < 4; ++round)
      EXPECT_NE(call(operation, arguments...).code, WebResult::NoAnswer) << lastPath();
  });
}

}  // namespace
