#include "Support/Servers/Web/Backend.h"

#include <fmt/format.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <iomanip>
#include <ranges>
#include <sstream>

#include "Models/Config/Faces.h"
#include "Models/Config/PropTable.h"
#include "Models/Config/ShopTables.h"
#include "Platform/Engine/Graphics/Image.h"
#include "Records/Places.h"
#include "Records/PropIds.h"
#include "Records/Web/Props.h"
#include "Support/RunTest.h"
#include "Support/Servers/Game/BotTable.h"
#include "Support/Servers/Web/Replies.h"

namespace support {
using namespace engine;
namespace {

constexpr int UNKNOWN_ROOM = 1101, UNKNOWN_PRODUCT = 1401, NOT_AFFORDABLE = 1402, UNKNOWN_GRADE = 1501;
constexpr int TOO_POOR_TO_ENTER = 1102, TOO_RICH_TO_ENTER = 1103, TOO_POOR_TO_START = 1111, TOO_RICH_TO_START = 1112;
constexpr int DELIVERED_NOW = 5;
constexpr int UNKNOWN_MATCH = 2101, TOO_POOR_FOR_MATCH = -1, NO_PRIZE_CONTACT = 2102;
constexpr int RELIEF_DUE_AT_ENTRY = 1099, RELIEF_DUE_AT_START = 1117;
constexpr int ROOMTYPE_ONLINE = 1;
/// The first-charge check: the offer stands, its reward waits to be shown once, it has been taken.
constexpr int FIRST_CHARGE_OPEN = 1, FIRST_CHARGE_TAKEN = 2, FIRST_CHARGE_REWARD = 3;
constexpr int NOT_A_PICTURE = 1601;
constexpr int UNKNOWN_MAIL = 1701, NOTHING_TO_TAKE = 1702;
/// What a second claim of last month's recharge prize is answered.
constexpr int RECHARGE_AWARD_TAKEN = 1;
/// The rank type of this month's recharge board.
constexpr char THIS_MONTHS_RECHARGE[] = "6";

const Value& mailFile() { return webOperations().at("/mail/detail")["mails"]; }
constexpr int DAYS_A_PRIZE_WAITS = 7;
constexpr int TASK_NOT_DONE = 1711, TASK_FOR_MEMBERS = 1712, TASK_FOR_YEAR_MEMBERS = 1713;
/// The membership's type of a year member.
constexpr int YEAR_MEMBERSHIP = 1;
constexpr int SIGNED_ALREADY = 1, NO_RESIGN = 1801, STEP_NOT_DUE = 1802;
constexpr std::int64_t SIGN_IN_RUN_BONUS = 5;
constexpr int COMEBACK_NOT_DUE = 1901;

namespace Task {
constexpr int PlayHands = 1, WinHands = 2, WinBeans = 3, ChestHands = 4;
/// The members' chest, for hands won.
constexpr int MembersChestWins = 14;
}  // namespace Task

std::int64_t now() {
  return std::chrono::duration_cast<std::chrono::seconds>(std::chrono::system_clock::now().time_since_epoch()).count();
}
constexpr int WRONG_VERIFY_CODE = 1201, WRONG_AUTH_CODE = 1202;
constexpr int NOT_A_MEMBER = 1701, AWARD_TAKEN = 1702;
constexpr int UNKNOWN_REPLAY = 1901;
/// Where a replay's package is served: the file cache keeps the extension.
constexpr std::string_view PACKAGE_EXTENSION = ".dat";

// The membership's calendar is that of the game's first day, in Beijing.
constexpr std::time_t BEIJING = 8 * 3600, DAY = 24 * 3600;
constexpr std::time_t FIRST_DAY = START_TIME + BEIJING;
constexpr int DAYS_OF_TRIAL_WEEK = 7;
constexpr int DAYS_OF_MONTH = 31, DAYS_OF_YEAR_CARD = 365;
constexpr char DATE_FORMAT[] = "%Y-%m-%d %H:%M:%S";

/// `months` after the date, or after today when it is no date or has passed.
/// The time as a date of the game's calendar.
std::string dateOf(std::time_t time) {
  std::tm day{};
  const std::time_t inBeijing = time + BEIJING;
  gmtime_r(&inBeijing, &day);
  std::ostringstream text;
  text << std::put_time(&day, DATE_FORMAT);
  return text.str();
}

/// A date of the game's calendar as the time that it names.
std::time_t timeOf(const std::string& date) {
  std::tm day{};
  std::istringstream(date) >> std::get_time(&day, DATE_FORMAT);
  return timegm(&day) - BEIJING;
}

std::string monthsAfter(const std::string& date, int months, std::time_t today, int days = 0) {
  std::tm day{};
  std::istringstream(date) >> std::get_time(&day, DATE_FORMAT);
  std::time_t from = timegm(&day);
  if (date.empty() || from < today) from = today;
  gmtime_r(&from, &day);
  day.tm_mon += months;
  day.tm_mday += days;
  from = timegm(&day);
  gmtime_r(&from, &day);
  std::ostringstream text;
  text << std::put_time(&day, DATE_FORMAT);
  return text.str();
}

Value vipInfoOf(const Membership& membership) {
  return ValueMap{
      {"viplevel", membership.level},           {"vippoint", membership.growth}, {"viptype", membership.type},
      {"yearflag", membership.yearFlag},        {"vipendtime", membership.end},  {"yearvipendtime", membership.yearEnd},
      {"privilege", ValueMap{{"pausetime", 0}}}};
}

const Value& membershipConfig() { return webOperations().at("/vip/config")["reply"]; }

/// The highest level whose growth the membership has reached.
int levelOf(int growth) {
  int level = 0;
  for (const Value& threshold : membershipConfig()["vippoint"].asList()) level += growth >= threshold.asInt();
  return std::max(1, level);
}

ValueMap variablesOf(const Person& person) {
  return {{"$id", person.id},
          {"$avatarurl", person.avatarUrl},
          {"$userinfotime", std::max<std::int64_t>(person.nickFreeAt - now(), 0)},
          {"$nick", person.nick},
          {"$gender", person.gender},
          {"$face", config::FIRST_FACE_ID + person.portrait},
          {"$avatar", person.avatarUrl.empty() ? config::getCommonAvatarName(person.portrait) : ""},
          {"$beans", person.beans},
          {"$coins", person.coins},
          {"$score", person.score},
          {"$recharged", person.recharged},
          {"$games", person.games()},
          {"$wins", person.wins},
          {"$losses", person.losses},
          {"$escapes", person.escapes},
          {"$charm", person.charm},
          {"$noScoreWins", person.record.noScoreWins},
          {"$noScoreLosses", person.record.noScoreLosses},
          {"$lessScoreWins", person.record.lessScoreWins},
          {"$lessScoreLosses", person.record.lessScoreLosses},
          {"$digOuts", person.record.digOuts},
          {"$digOutMostMultiple", person.record.digOutMostMultiple},
          {"$digOutMostPoints", person.record.digOutMostPoints},
          {"$banked", person.record.banked},
          {"$breaks", person.record.breaks},
          {"$declared", person.record.declared},
          {"$mostPoints", person.record.mostPoints},
          {"$longestStreak", person.record.longestStreak},
          {"$user", person.user},
          {"$mobile", person.mobile},
          {"$email", person.email},
          {"$emailLock", person.emailLock},
          {"$vipinfo", vipInfoOf(person.membership)}};
}

int numberIn(const WebCall& call, const std::string& name) { return Value(call[name]).asInt(); }

/// The element of `list` whose `key` holds `value`; nothing when there is none.
const Value& findIn(const Value& list, const std::string& key, const Value& value) {
  static const Value none;
  for (const Value& element : list.asList())
    if (element[key] == value) return element;
  return none;
}

/// The balance that a currency of the web API draws on; none for what the account does not count.
std::int64_t* balanceOf(Person& player, int propId) {
  if (propId == PropId::Beans) return &player.beans;
  if (propId == PropId::Coins) return &player.coins;
  return nullptr;
}

/// Puts a prize of the web API, a prop id and a number, where it goes: a currency on its balance, a prop in the bag.
void give(Person& player, const Value& prize) {
  const int id = prize["propid"].asInt();
  if (std::int64_t* const balance = balanceOf(player, id)) {
    *balance += prize["num"].asInt64();
  } else {
    stock(player, id, prize["num"].asInt());
  }
}

/// A room of the list, or the tournament's own.
const Value& listingOf(int roomId) {
  const Value& tournamentRoom = sharedReply("tournament")["roominfo"];
  return tournamentRoom["roomid"].asInt() == roomId ? tournamentRoom : roomWithId(roomId);
}

}  // namespace

bool isValidMember(const Membership& membership) { return membership.type != 0 && membership.level >= 1; }

Value privilegeOf(const Membership& membership, int privilegeId) {
  if (!isValidMember(membership)) return {};
  const ValueList& levels = membershipConfig()["detail"].asList();
  const Value& level = levels.at(std::min<std::size_t>(membership.level, levels.size()) - 1);
  for (const Value& privilege : level.asList())
    if (privilege["privilegeid"].asInt() == privilegeId) return privilege;
  return {};
}

Value Backend::perform(const Value& operation, const WebCall& call) {
  static const std::map<std::string, void (Backend::*)(Work&)> steps{
      {"/userinfo", &Backend::describeUsers},
      {"/check/channel/reward", &Backend::describeGifts},
      {"/gameinfo", &Backend::describeUsers},
      {"/get/user/info", &Backend::describeUser},
      {"/modify/nick", &Backend::changeProfile},
      {"/modify/gender", &Backend::changeProfile},
      {"/modify/info", &Backend::changeProfile},
      {"/modify/avatar/internal", &Backend::changeProfile},
      {"/modify/avatar/custom", &Backend::takePicture},
      {"/quickenterroom", &Backend::pickRoom},
      {"/chest/quickenterroom", &Backend::pickRoom},
      {"/enterroom", &Backend::enterRoom},
      {"/start", &Backend::enterRoom},
      {"/join/match", &Backend::signUpForMatch},
      {"/address/acquistion", &Backend::storePrizeContact},
      {"/get/address", &Backend::describePrizeContact},
      {"/kavrel/getorder/v3", &Backend::takeOrder},
      {"/alipay/getorder", &Backend::takeOrder},
      {"/wechat/getorder", &Backend::takeOrder},
      {"/pp/getorder", &Backend::takeOrder},
      {"/purchase/deliver", &Backend::deliver},
      {"/shop/buy", &Backend::sellItem},
      {"/bet/bet", &Backend::spinWheel},
      {"/bet/record", &Backend::listSpins},
      {"/shop/willbuy/setprop", &Backend::rememberProp},
      {"/shop/willbuy/getprop", &Backend::handBackProp},
      {"/firstcharge/check", &Backend::checkFirstCharge},
      {"/mobile/register/verify", &Backend::checkVerifyCode},
      {"/guestupgrade/verify", &Backend::checkVerifyCode},
      {"/mobile/register/commit", &Backend::checkAuthCode},
      {"/guestupgrade/commit", &Backend::checkAuthCode},
      {"/submit/realname", &Backend::submitRealName},
      {"/account/safety/precheck", &Backend::checkSafety},
      {"/account/safety/verify", &Backend::checkVerifyCode},
      {"/mobile/findpwd/forgetpwd", &Backend::checkVerifyCode},
      {"/emailbox/findpwd/forgetpwd/v2", &Backend::checkVerifyCode},
      {"/account/mobile/bind", &Backend::bind},
      {"/account/email/bind", &Backend::bind},
      {"/account/email/unbind", &Backend::unbindEmail},
      {"/account/refid/setup", &Backend::setUpUserName},
      {"/realname/info", &Backend::describeRealName},
      {"/ticket/cfg", &Backend::describeCatalogue},
      {"/ticket/money/deliver", &Backend::exchangeForBeans},
      {"/ticket/fee/deliver", &Backend::exchangeForFee},
      {"/ticket/prop/deliver", &Backend::exchangeForGoods},
      {"/money/exchange", &Backend::buyWithBeans},
      {"/exchange/record", &Backend::describeRecords},
      {"/vip/config", &Backend::describeMembershipConfig},
      {"/vip/award", &Backend::giveMembersAward},
      {"/vip/exper/info", &Backend::describeTrial},
      {"/reward/weekvip", &Backend::grantTrialWeek},
      {"/vip/exper/reward", &Backend::grantTrial},
      {"/vip/get/privilegeinfo", &Backend::describeTrialPrivileges},
      {"/mail/abstract", &Backend::countMail},
      {"/mail/list", &Backend::listMail},
      {"/mail/detail", &Backend::showMail},
      {"/mail/attach", &Backend::takeAttachments},
      {"/purrank/award", &Backend::awardRecharge},
      {"/rankinfo", &Backend::describeBoard},
      {"/package", &Backend::describeBag},
      {"/reset/escape", &Backend::erase},
      {"/reset/score", &Backend::erase},
      {"/reset/record", &Backend::erase},
      {"/timeprop/pause", &Backend::pauseTimers},
      {"/signinfo/v1", &Backend::describeSignIn},
      {"/sign/v1", &Backend::signIn},
      {"/retroactive/v1", &Backend::resign},
      {"/GetStepSignAward", &Backend::claimSignStep},
      {"/invite/status", &Backend::describeInviteStatus},
      {"/invite/info", &Backend::describeInvitations},
      {"/invite/reward", &Backend::payRedPackets},
      {"/invite/shareinfo", &Backend::describeInviteTotals},
      {"/invite/verifycode", &Backend::checkInviteCode},
      {"/rewardpurchase/info", &Backend::describeOffers},
      {"/rewardpurchase/check", &Backend::checkOffer},
      {"/task/info", &Backend::listTasks},
      {"/task/reward", &Backend::rewardTask},
      {"/chest/shop/buy", &Backend::sellChest},
      {"/open/multi/chest", &Backend::openChests},
      {"/open/chest", &Backend::openTaskChest},
      {"/buy/other/chest", &Backend::sellOtherChests},
      {"/exchangecode/exchange", &Backend::redeemGiftCode},
      {"/get/active/info/v2", &Backend::describeActivities},
      {"/comeback/info", &Backend::describeComeback},
      {"/comeback/reward", &Backend::rewardComeback},
      {"/freemoney/info", &Backend::describeFreeBeans},
      {"/freemoney/share", &Backend::takeFreeBeans},
      {"/freemoney/comment", &Backend::takeFreeBeans},
      {"/freemoney/purchase", &Backend::takeFreeBeans},
      {"/free/charge/info", &Backend::describeRelief},
      {"/get/free/charge", &Backend::giveRelief},
      {"/get/welcome/gift/cfg", &Backend::describeWelcomeGifts},
      {"/welcome/gift", &Backend::giveWelcomeGift},
      {"/playback/getlist", &Backend::listReplays},
      {"/match/record", &Backend::listPlayedMatches},
      {"/playback/abstract", &Backend::describeReplay},
      {"/privy/createtable", &Backend::createPrivyRoom},
      {"/privy/roominfo", &Backend::describePrivyRoom},
      {"/privy/jointable", &Backend::joinPrivyRoom},
      {"/private/recorde", &Backend::describePrivyHistory},
      {"/rookie/room/cfg", &Backend::describeCourse},
      {"/rookie/game/info", &Backend::dealNoviceHand},
      {"/rookie/reward", &Backend::rewardNoviceHand},
  };
  Work work{call, constants_};
  for (const auto& [name, value] : call.parameters) work.variables.emplace('@' + name, value);
  if (const auto step = steps.find(call.path); step != steps.end()) (this->*step->second)(work);
  if (operation["reply"]["..."] == Value("$login")) {
    tellRunningTable(work);
    tellRunningMatch(work);
  }
  if (work.keys.contains("code")) return work.keys;

  account_.change(fmt::format("{} of {}", cause::GIFT, call.path), [&](Person& player) {
    const std::int64_t beans = player.beans + operation["credit"]["beans"].asInt64();
    const std::int64_t coins = player.coins + operation["credit"]["coins"].asInt64();
    if (beans < 0 || coins < 0) return work.refuse(NOT_AFFORDABLE, "余额不足");
    player.beans = beans;
    player.coins = coins;
  });
  if (work.keys.contains("code")) return work.keys;

  work.variables.merge(variablesOf(account_.player()));
  work.variables["$issigned"] = signedToday() ? 1 : 0;
  work.keys.merge(ValueMap(fillIn(operation["reply"], work.variables).asMap()));
  return work.keys;
}

/// Whoever is not known looks like the first bot.
Person Backend::personWithId(const std::string& text) const {
  const std::uint64_t id = Value(text).asUint64();
  if (id == PLAYER.id) return account_.player();
  if (const auto bot = std::ranges::find(TABLE_BOTS, id, &Person::id); bot != TABLE_BOTS.end()) return *bot;
  if (const auto other = std::ranges::find(HALL, id, &Person::id); other != HALL.end()) return *other;
  Person person = BOTS.front();
  person.id = id;
  return person;
}

void Backend::describeUsers(Work& work) {
  const Value& pattern = webOperations().at(work.call.path)["reply"]["users"].asList().front();
  ValueList users;
  for (const auto& [name, id] : work.call.parameters)
    if (name == "u") users.push_back(fillIn(pattern, variablesOf(personWithId(id))));
  work.keys["users"] = users;
}

/// One gift for each id asked about.
void Backend::describeGifts(Work& work) {
  const Value& pattern = webOperations().at(work.call.path)["reply"]["info"].asList().front();
  ValueList gifts;
  for (const auto& [name, id] : work.call.parameters)
    if (name == "rewdid") gifts.push_back(fillIn(pattern, {{"@rewdid", id}}));
  work.keys["info"] = gifts;
}

/// The offers of the file, each open for as long as the account says; the rest are closed.
void Backend::describeOffers(Work& work) {
  const std::vector<std::pair<int, int>> open = account_.player().offers;
  ValueList offers;
  for (Value offer : webOperations().at(work.call.path)["reply"]["dictInfo"].asList()) {
    const auto found = std::ranges::find(open, offer["type"].asInt(), &std::pair<int, int>::first);
    offer.set("timeleft", found != open.end() && found->second > 0 ? found->second : -1);
    offers.push_back(offer);
  }
  work.keys["dictInfo"] = offers;
}

/// An open offer may be bought, for the time that it has left.
void Backend::checkOffer(Work& work) {
  const int type = numberIn(work.call, "type");
  const std::vector<std::pair<int, int>> open = account_.player().offers;
  const auto found = std::ranges::find(open, type, &std::pair<int, int>::first);
  const bool live = found != open.end() && found->second > 0;
  work.keys = {{"code", 0}, {"type", type}, {"isBuy", live}, {"timeleft", live ? found->second : -1}};
}

void Backend::describeUser(Work& work) { work.variables.merge(variablesOf(personWithId(work.call["userid"]))); }

void Backend::changeProfile(Work& work) {
  const WebCall& call = work.call;
  account_.change(cause::PROFILE, [&](Person& player) {
    if (call.parameters.contains("nick")) player.nick = call["nick"];
    if (call.parameters.contains("gender")) player.gender = numberIn(call, "gender");
    if (config::isHaveAvatarName(call["avatar"])) {
      player.portrait = config::getFaceIdByAvatarName(call["avatar"]);
      player.avatarUrl.clear();
    }
  });
  if (call.path != "/modify/info") return;
  const std::int64_t coolDown = webOperations().at(call.path)["reply"]["time"].asInt64();
  account_.change(cause::PROFILE, [&](Person& player) { player.nickFreeAt = now() + coolDown; });
}

/// Keeps the picture where the reply says, and the player wears it from now on.
void Backend::takePicture(Work& work) {
  if (!engine::Image::measure(work.call.body)) return work.refuse(NOT_A_PICTURE, "图片格式不正确");
  const std::string name = fmt::format("/uploaded/avatar-{}.png", ++picturesTaken_);
  pictures_[name] = work.call.body;
  // Only the latest few are still asked for: the player wears the last one.
  constexpr int PICTURES_KEPT = 8;
  pictures_.erase(fmt::format("/uploaded/avatar-{}.png", picturesTaken_ - PICTURES_KEPT));
  const std::string address = constants_.at("$host").asString() + name;
  account_.change(cause::PROFILE, [&](Person& player) { player.avatarUrl = address; });
}

std::optional<std::string> Backend::picture(const std::string& path) const {
  const auto found = pictures_.find(path);
  if (found == pictures_.end()) return std::nullopt;
  return found->second;
}

/// The room asked for if the player's beans fit it, else the first of the play type that they do fit.
void Backend::pickRoom(Work& work) {
  const std::int64_t beans = account_.player().beans;
  const int playType = numberIn(work.call, "playtype");
  ValueList candidates = sharedReply("rooms").asList();
  if (const Value& asked = roomWithId(numberIn(work.call, "roomid")); !asked.isNull())
    candidates.insert(candidates.begin(), asked);
  for (const Value& room : candidates) {
    // The private rooms are listed for their count of players; nobody is sent to one.
    if (room["roomtype"].asInt() != ROOMTYPE_ONLINE) continue;
    if (playType > 0 && room["playtype"].asInt() != playType) continue;
    if (judgePurse(beans, room) != Purse::Fits) continue;
    work.variables["$room"] = room["roomid"];
    return;
  }
  work.refuse(TOO_POOR_TO_ENTER, "您的豆不足，无法进入房间");
}

void Backend::enterRoom(Work& work) {
  // A player who comes back to the table of his match is seated there, whatever room the client names.
  if (const Person player = account_.player(); work.call.path == "/start" && player.atMatchTable) {
    work.variables["$room"] = player.matchRoom;
    work.keys["tableid"] = player.matchTable;
    return;
  }
  const Value& room = roomWithId(numberIn(work.call, "roomid"));
  if (room.isNull()) return work.refuse(UNKNOWN_ROOM, "房间不存在");
  const bool starting = work.call.path == "/start";
  switch (judgePurse(account_.player().beans, room)) {
    case Purse::TooSmall:
      if (account_.player().reliefDue()) {
        return work.refuse(starting ? RELIEF_DUE_AT_START : RELIEF_DUE_AT_ENTRY, "您的豆不足，先领取救济金吧");
      }
      return work.refuse(starting ? TOO_POOR_TO_START : TOO_POOR_TO_ENTER, "您的豆不足，无法进入房间");
    case Purse::TooLarge:
      return work.refuse(starting ? TOO_RICH_TO_START : TOO_RICH_TO_ENTER, "您的豆太多了，请去更高的场次");
    case Purse::Fits:
      work.variables["$room"] = room["roomid"];
  }
}

void Backend::takeOrder(Work& work) {
  const std::string productId = work.call["productid"];
  const ZZSHOPITEMINFO item = config::getShopItemInfo(getGoodsInfo(productId).goodsName);
  if (item.goods == GoodsName::None) return work.refuse(UNKNOWN_PRODUCT, "商品不存在");
  undelivered_.push_back({fmt::format("order-{}", ++ordersTaken_), productId});
  work.variables.merge(ValueMap{{"$order", undelivered_.back().id},
                                {"$product_name", item.name},
                                {"$yuan", fmt::format("{}.00", item.cost)},
                                {"$fen", item.cost * 100}});
}

void Backend::deliver(Work& work) {
  ValueList orders, goods;
  const Value& firstCharge = webOperations().at("/firstcharge/check")["reply"]["fcCfg"];
  for (const Order& order : std::exchange(undelivered_, {})) {
    // The first-charge package holds what its offer lists, and nothing beside: beans and coins to the purse, props
    // into the bag. It is offered only to a player who has never paid: whatever else he buys first ends the offer.
    if (firstChargeStatus_ == FIRST_CHARGE_OPEN && order.productId != firstCharge["productid"].asString()) {
      firstChargeStatus_ = FIRST_CHARGE_TAKEN;
    } else if (firstChargeStatus_ == FIRST_CHARGE_OPEN) {
      firstChargeStatus_ = FIRST_CHARGE_REWARD;
      std::int64_t beans = 0;
      account_.change(cause::FIRST_CHARGE, [&](Person& player) {
        const std::int64_t before = player.beans;
        for (const Value& reward : firstCharge["reward"].asList()) give(player, reward);
        beans = player.beans - before;
        player.recharged += firstCharge["price"].asInt64();
      });
      toppedUpDay_ = dayNumber();
      orders.push_back({{"orderid", order.id}, {"status", DELIVERED_NOW}, {"product_type", 0}});
      goods.push_back({{"prop_id", PropId::Beans}, {"prop_num", beans}});
      continue;
    }
    const ZZSHOPITEMINFO item = config::getShopItemInfo(getGoodsInfo(order.productId).goodsName);
    const bool coins = item.goods >= GoodsName::Coins1K;
    // A member gets the bonus of his level on the beans that he buys.
    std::int64_t amount = item.amount;
    account_.change(cause::PURCHASE, [&](Person& player) {
      const std::int64_t percent = privilegeOf(player.membership, PrivilegeId::MoreBeansPerPurchase)["per"].asInt64();
      if (!coins) amount += item.amount * percent / 100;
      (coins ? player.coins : player.beans) += amount;
      player.recharged += item.cost;
    });
    toppedUpDay_ = dayNumber();
    orders.push_back({{"orderid", order.id}, {"status", DELIVERED_NOW}, {"product_type", coins ? 1 : 0}});
    goods.push_back({{"prop_id", coins ? PropId::Coins : PropId::Beans}, {"prop_num", amount}});
  }
  work.variables["$delivered_orders"] = orders;
  work.variables["$delivered_goods"] = goods;
}

/// The item of the shop with the product id, or one sold outside its tabs, a pack of it for each one asked for.
void Backend::sellItem(Work& work) {
  const Value& operation = webOperations().at(work.call.path);
  const Value productId = work.call["productid"];
  const Value& listed = findIn(webOperations().at("/shop/config")["reply"]["content"], "id", productId);
  const Value& item = listed.isNull() ? findIn(operation["unlisted"], "id", productId) : listed;
  if (item.isNull()) return work.refuse(UNKNOWN_PRODUCT, "商品不存在");
  const int count = std::max(1, numberIn(work.call, "product_num"));
  const std::int64_t cost = item["cost"].asInt64() * count;
  bool paid = false;
  account_.change(cause::SHOP, [&](Person& player) {
    if ((paid = player.coins >= cost)) player.coins -= cost;
  });
  if (!paid) return work.refuse(NOT_AFFORDABLE, "余额不足");

  const int propId = item["buypropid"].asInt();
  work.variables["$spent"] = cost;
  if (propId == PropId::MonthVip || propId == PropId::YearVip) {
    sellMembership(work, propId, count);
  } else {
    const std::int64_t pack = std::max<std::int64_t>(1, operation["packs"][productId.asString()].asInt64());
    int held = 0;
    account_.change(cause::SHOP, [&](Person& player) { held = stock(player, propId, static_cast<int>(pack * count)); });
    Value bought{{"propid", propId}, {"type", 1}, {"propnum", pack * count}};
    if (isTimedProp(propId)) bought = {{"propid", propId}, {"type", 2}, {"propnum", pack * count}, {"timeleft", held}};
    work.variables["$bought"] = ValueList{bought};
    work.variables["$membership_package"] = ValueList{};
    work.variables["$renewal_gifts"] = ValueList{};
    work.variables["$membership"] = ValueMap{};
  }
}

/// The one tournament takes its fee in beans; the match id 0 asks for the match the player is already in.
void Backend::signUpForMatch(Work& work) {
  const Value& match = sharedReply("tournament");
  const int matchId = numberIn(work.call, "matchid");
  if (matchId == 0) return;
  if (matchId != match["matchid"].asInt()) return work.refuse(UNKNOWN_MATCH, "比赛不存在");
  std::int64_t fee = 0;
  for (const Value& item : match["cost"].asList()) {
    if (item["id"].asInt() == PropId::Beans) fee += item["num"].asInt64();
  }
  bool paid = false;
  account_.change(cause::TOURNAMENT, [&](Person& player) {
    if (!(paid = player.beans >= fee)) return;
    player.beans -= fee;
    player.matchFee += fee;
  });
  if (!paid) work.refuse(TOO_POOR_FOR_MATCH, "游戏豆不足，无法报名");
}

/// While the player is in a match, a login says so, and whether he sits at one of its tables.
void Backend::tellRunningMatch(Work& work) {
  const Person player = account_.player();
  if (player.matchRoom == 0) return;
  work.keys["ismatch"] = 1;
  work.keys["isplay"] = player.atMatchTable ? 1 : 0;
  work.keys["roomtype"] = static_cast<int>(ROOMTYPE::Match);
}

void Backend::storePrizeContact(Work& work) {
  prizeContact_ =
      ValueMap{{"name", work.call["name"]}, {"phone", work.call["phone"]}, {"address", work.call["address"]}};
}

void Backend::describePrizeContact(Work& work) {
  if (prizeContact_.isNull()) return work.refuse(NO_PRIZE_CONTACT, "");
  work.keys = prizeContact_.asMap();
}

/// The grade's cost times the multiple, and by turns each item that the grade can win.
void Backend::spinWheel(Work& work) {
  const Value& wheel = webOperations().at("/bet/cfg")["reply"];
  const Value& grade = findIn(wheel["grades"], "type", numberIn(work.call, "type"));
  const ValueList& seqs = grade["awards"].asList();
  if (grade.isNull() || seqs.empty()) return work.refuse(UNKNOWN_GRADE, "没有这种啪法");
  const Value& seq = seqs[betsPlaced_[grade["type"].asInt()]++ % seqs.size()];
  const Value& item = findIn(wheel["awards"], "seq", seq);
  const int costId = grade["cost"]["id"].asInt();
  // The multiple stakes so many times the grade's cost, and wins so many times the prize that the wheel shows.
  const int multiple = std::max(1, numberIn(work.call, "multiple"));
  const std::int64_t cost = grade["cost"]["num"].asInt64() * multiple;
  const int prizeId = item["id"].asInt();
  const std::int64_t prize = item["num"].asInt64() * multiple;
  std::int64_t total = 0;
  bool paid = false;
  account_.change(cause::SIDE_GAME, [&](Person& player) {
    // Beans and coins are the account's balances; what else a grade costs or wins is in the bag.
    std::int64_t* const spent = balanceOf(player, costId);
    const std::int64_t held = spent ? *spent : player.hold(costId).num;
    if (!(paid = held >= cost)) return;
    if (spent) {
      *spent -= cost;
    } else {
      player.hold(costId).num -= static_cast<int>(cost);
    }
    // The new balance, or the bag's new count of the prop (its seconds, for a timed one).
    if (std::int64_t* const won = balanceOf(player, prizeId)) {
      total = *won += prize;
    } else {
      total = stock(player, prizeId, static_cast<int>(prize));
    }
  });
  if (!paid) return work.refuse(NOT_AFFORDABLE, "余额不足");
  work.variables.merge(ValueMap{{"$seq", seq},
                                {"$use_id", costId},
                                {"$use_num", cost},
                                {"$get_id", prizeId},
                                {"$get_type", isTimedProp(prizeId) ? 2 : 1},
                                {"$get_value", total}});
  const auto amount = [](int id, std::int64_t num) {
    if (id == PropId::Beans) return fmt::format("{}豆", num);
    if (id == PropId::Coins) return fmt::format("{}币", num);
    if (id == PropId::BeanTicket) return fmt::format("{}豆票", num);
    return fmt::format("{}×{}", config::getPropName(id), num);
  };
  spins_.insert(spins_.begin(), ValueMap{{"time", static_cast<std::int64_t>(today() - BEIJING)},
                                         {"cost", cost > 0 ? amount(costId, cost) : "免费"},
                                         {"awards", amount(prizeId, prize)}});
}

/// The player's spins, newest first, then the records of the file.
void Backend::listSpins(Work& work) {
  ValueList records = spins_;
  for (const Value& record : webOperations().at(work.call.path)["reply"]["record"].asList()) records.push_back(record);
  work.keys["record"] = records;
}

void Backend::rememberProp(Work& work) {
  willBuy_ = work.call["productid"];
  willBuyCount_ = numberIn(work.call, "productnum");
}

/// Once only: a second look finds nothing waiting.
void Backend::handBackProp(Work& work) {
  work.variables["$willbuy_id"] = std::exchange(willBuy_, "");
  work.variables["$willbuy_num"] = std::exchange(willBuyCount_, 0);
}

void Backend::checkFirstCharge(Work& work) {
  work.variables["$firstcharge_status"] = firstChargeStatus_;
  if (firstChargeStatus_ == FIRST_CHARGE_REWARD) firstChargeStatus_ = FIRST_CHARGE_TAKEN;
}

// ---- The membership ----

/// A month card adds a month to the membership, a half-year card six and a year card a year, with the growth of their
/// days.
void Backend::sellMembership(Work& work, int propId, int count) {
  const bool year = propId == PropId::YearVip;
  const Value& config = membershipConfig();
  Membership bought;
  // The first card brings the gift pack that the purchase dialog promises, each later one the renewal's gift.
  const bool first = !account_.player().membership.bought;
  const std::string productId = work.call["productid"];
  const ValueList gifts = config[first ? "firstbuyreward" : "renewalfee"][productId].asList();
  ValueList given;
  account_.change(cause::MEMBERSHIP, [&](Person& player) {
    for (const Value& gift : gifts) {
      const int id = gift["propid"].asInt();
      const int num = gift["propnum"].asInt();
      id == PropId::Beans ? void(player.beans += num) : void(stock(player, id, num));
      given.push_back(first ? Value{{"propid", id}, {"propnum", num}} : Value{{"propid", id}, {"num", num}});
    }
    Membership& membership = player.membership;
    const bool yearRuns = membership.type == 1;
    const int months = year ? 12 : productId == "pm_vip_halfyear" ? 6 : 1;
    membership.growth += count * (year ? DAYS_OF_YEAR_CARD * config["yearpoint"].asInt()
                                       : months * DAYS_OF_MONTH * config["datepoint"].asInt());
    membership.level = levelOf(membership.growth);
    membership.end = monthsAfter(membership.end, count * months, today());
    if (year) membership.yearEnd = monthsAfter(membership.yearEnd, count * 12, today());
    membership.type = year || yearRuns ? 1 : 2;
    membership.yearFlag = membership.type == 1 ? 1 : 0;
    membership.bought = true;
    bought = membership;
  });
  work.variables["$bought"] = ValueList{};
  work.variables["$membership_package"] = first ? given : ValueList{};
  work.variables["$renewal_gifts"] = first ? ValueList{} : given;
  work.variables["$membership"] = vipInfoOf(bought);
}

void Backend::describeMembershipConfig(Work& work) {
  work.keys["isfirstbuy"] = !account_.player().membership.bought;
  work.keys["haveaward"] = awardTaken_;
}

/// The gift bag of the member's level, once.
void Backend::giveMembersAward(Work& work) {
  const Membership membership = account_.player().membership;
  if (membership.type == 0 || membership.level < 1) return work.refuse(NOT_A_MEMBER, "会员才能领取会员礼包");
  if (awardTaken_) return work.refuse(AWARD_TAKEN, "您今天已经领取过会员礼包了");
  const Value bag = privilegeOf(membership, PrivilegeId::GiftBag);
  const std::int64_t beans = bag["money"].asInt64();
  account_.change(cause::MEMBERSHIP, [&](Person& player) {
    player.beans += beans;
    for (const Value& prop : bag["props"].asList()) stock(player, prop["id"].asInt(), prop["num"].asInt());
  });
  awardTaken_ = true;
  work.variables["$award"] = beans;
}

std::time_t Backend::today() const {
  return static_cast<std::time_t>(calendarStart_.value_or(FIRST_DAY) + secondsPassed_);
}

std::int64_t Backend::dayNumber() const { return today() / DAY; }

void Backend::useRealCalendar() {
  calendarStart_ = static_cast<double>(now() + BEIJING) - secondsPassed_;
  // The calendar is set, not turned: the tasks go on from the replies' figures.
  tasksDay_ = dayNumber();
}

/// A week of membership from today, for one who is none; a member keeps what he has.
void Backend::grantTrialWeek(Work& work) {
  Membership now;
  account_.change(cause::MEMBERSHIP, [&](Person& player) {
    Membership& membership = player.membership;
    if (membership.type == 0) {
      membership.type = 2;
      membership.level = std::max(1, membership.level);
      membership.end = monthsAfter("", 0, today(), DAYS_OF_TRIAL_WEEK);
    }
    now = membership;
  });
  work.variables["$trial_week"] = vipInfoOf(now);
  work.variables["$trial_week_yearflag"] = now.yearFlag;
}

void Backend::describeTrial(Work& work) {
  for (const Value& option : webOperations().at(work.call.path)["reply"]["content"].asList()) {
    const int id = option["privilegeid"].asInt();
    work.variables[fmt::format("$trial_{}", id)] = std::ranges::count(trial_, id) > 0 ? 1 : 0;
  }
  work.variables["$trial_status"] = trial_.empty() ? 0 : 1;
}

/// The chosen privileges, for the rest of the day.
void Backend::grantTrial(Work& work) {
  trial_.clear();
  for (const auto& [name, id] : work.call.parameters)
    if (name == "id") trial_.push_back(Value(id).asInt());
  work.variables["$priv_1"] = trial_.empty() ? 0 : trial_.front();
  work.variables["$priv_2"] = trial_.size() < 2 ? 0 : trial_[1];
}

/// The trial's privileges for the rest of the day, and those that gifts granted while they run.
void Backend::describeTrialPrivileges(Work& work) {
  std::map<int, std::time_t> left;
  for (const int id : trial_) left[id] = DAY - today() % DAY;
  for (const auto& [id, until] : giftedPrivileges_)
    if (until > today()) left[id] = std::max(left[id], until - today());
  ValueList privileges;
  for (const auto& [id, seconds] : left)
    privileges.push_back(
        {{"id", id}, {"type", prop_kind::Privilege}, {"timeleft", static_cast<std::int64_t>(seconds)}});
  work.variables["$trial_privileges"] = privileges;
}

Value Backend::allMails() const {
  const Value& tournament = sharedReply("tournament");
  const ValueList& prizes = tournament["reward"].asList();
  ValueList all;
  for (const PlayedMatch& played : account_.player().matches) {
    if (played.rank < 1 || played.rank > std::ssize(prizes)) continue;
    ValueList attach;
    for (const Value& item : prizes[played.rank - 1].asList()) {
      const int id = item["id"].asInt();
      if (id == PropId::Beans) continue;  // paid as the match ends
      attach.push_back(ValueMap{{"propid", id},
                                {"num", item["num"]},
                                {"type", item["type"]},
                                {"timeleft", 0},
                                {"iconeurl", ""},
                                {"name", config::getPropName(id)},
                                {"content", config::getPropName(id)}});
    }
    if (attach.empty()) continue;
    all.push_back(ValueMap{
        {"id", fmt::format("match{}", played.endedAt)},
        {"status", 0},
        {"title", "比赛奖励"},
        {"hasattach", 1},
        {"fromid", 0},
        {"senddate", dateOf(played.endedAt)},
        {"outdate", dateOf(played.endedAt + DAYS_A_PRIZE_WAITS * 24 * 3600)},
        {"type", 0},
        {"content", fmt::format("恭喜您在{}中获得第{}名，这是您的奖励。", tournament["title"].asString(), played.rank)},
        {"extra", ""},
        {"btntxt", ""},
        {"attach", attach}});
  }
  // The file's mails are dated around the game's first day: they keep their distance from the day when they are
  // first read, on any calendar, and from then on draw nearer to their end.
  if (!mailsRead_) mailsRead_ = today();
  const std::time_t shift = *mailsRead_ - FIRST_DAY;
  for (const Value& mail : mailFile().asList()) {
    ValueMap moved(mail.asMap());
    for (const char* date : {"senddate", "outdate"}) moved[date] = dateOf(timeOf(mail[date].asString()) + shift);
    all.push_back(moved);
  }
  // A mail is deleted at its end, with whatever it still holds.
  const std::time_t now = today() - BEIJING;
  std::erase_if(all, [now](const Value& mail) { return timeOf(mail["outdate"].asString()) <= now; });
  return all;
}

std::map<std::string, int> Backend::mailDaysLeft() const {
  std::map<std::string, int> left;
  if (!mailsRead_) return left;
  const std::time_t now = today() - BEIJING;
  const Value mails = allMails();
  for (const Value& mail : mails.asList())
    left[mail["id"].asString()] = static_cast<int>((timeOf(mail["outdate"].asString()) - now) / DAY);
  return left;
}

/// A mail as the player's actions have left it.
Value Backend::mailNow(const Value& mail) const {
  ValueMap now(mail.asMap());
  const std::string id = mail["id"].asString();
  if (mailRead_.contains(id)) now["status"] = 1;
  now["gotattach"] = attachmentsTaken_.contains(id) ? 1 : 0;
  now["toid"] = account_.player().id;
  return now;
}

void Backend::countMail(Work& work) {
  int unread = 0;
  const Value mails = allMails();
  for (const Value& mail : mails.asList()) unread += mailNow(mail)["status"].asInt() == 0;
  work.variables["$mail_total"] = static_cast<int>(mails.asList().size());
  work.variables["$mail_unread"] = unread;
}

/// The list leaves out what only a mail's own page shows.
void Backend::listMail(Work& work) {
  countMail(work);
  work.variables["$mail_curdate"] = dateOf(today() - BEIJING);
  ValueList listed;
  const Value mails = allMails();
  for (const Value& mail : mails.asList()) {
    ValueMap row(mailNow(mail).asMap());
    for (const char* detail : {"type", "content", "attach", "extra", "btntxt"}) row.erase(detail);
    listed.push_back(row);
  }
  work.variables["$mail_list"] = listed;
}

void Backend::showMail(Work& work) {
  const Value mails = allMails();
  const Value& mail = findIn(mails, "id", Value(work.call["mailid"]));
  if (mail.isNull()) return work.refuse(UNKNOWN_MAIL, "邮件不存在");
  mailRead_.insert(mail["id"].asString());
  work.keys = ValueMap(mailNow(mail).asMap());
  work.keys["code"] = 0;
}

/// Once only: the beans and coins of a mail go to the player's purse.
void Backend::takeAttachments(Work& work) {
  const Value mails = allMails();
  const Value& mail = findIn(mails, "id", Value(work.call["mailid"]));
  if (mail.isNull()) return work.refuse(UNKNOWN_MAIL, "邮件不存在");
  const std::string id = mail["id"].asString();
  if (mail["attach"].asList().empty() || attachmentsTaken_.contains(id)) {
    return work.refuse(NOTHING_TO_TAKE, "奖励已经领取过了");
  }
  attachmentsTaken_.insert(id);
  account_.change(cause::MAIL, [&](Person& player) {
    for (const Value& prize : mail["attach"].asList()) give(player, prize);
  });
  work.variables["$mail_attach"] = mail["attach"];
}

void Backend::turnTasksDay() {
  if (tasksDay_ == dayNumber()) return;
  tasksDay_ = dayNumber();
  tasksFrom_ = account_.player();
  tasksTaken_.clear();
}

/// Hands played and won today, and the beans that hands have won, count towards the tasks of those kinds; a chest's
/// task counts only the hands of the rooms that its rewards name. At midnight every task starts again.
Value Backend::liveTasks() {
  turnTasksDay();
  const Person now = account_.player();
  const Person& from = tasksFrom_ ? *tasksFrom_ : PLAYER;
  // What an eraser takes off the record stays played for the day.
  const int played = now.games() + now.erased.played - from.games() - from.erased.played,
            won = now.wins + now.erased.won - from.wins - from.erased.won;
  const std::int64_t beansWon = now.beansWon - from.beansWon;
  const auto inRoomsOf = [&](const Value& task) {
    std::set<int> rooms;
    for (const Value& reward : task["rewardlist"].asList())
      for (const Value& room : reward["roomlist"].asList()) rooms.insert(room.asInt());
    RoomHands hands;
    for (const int room : rooms) {
      if (const auto tally = now.handsIn.find(room); tally != now.handsIn.end()) {
        hands.played += tally->second.played;
        hands.won += tally->second.won;
      }
      if (const auto tally = from.handsIn.find(room); tally != from.handsIn.end()) {
        hands.played -= tally->second.played;
        hands.won -= tally->second.won;
      }
    }
    return hands;
  };
  const auto advance = [&](const Value& list) {
    ValueList tasks;
    for (const Value& task : list.asList()) {
      ValueMap live = task.asMap();
      const int type = task["type"].asInt();
      const std::int64_t more = type == Task::WinHands           ? won
                                : type == Task::PlayHands        ? played
                                : type == Task::WinBeans         ? beansWon
                                : type == Task::ChestHands       ? inRoomsOf(task).played
                                : type == Task::MembersChestWins ? inRoomsOf(task).won
                                                                 : 0;
      live["num"] = (tasksFrom_ ? 0 : task["num"].asInt64()) + more;
      if (tasksFrom_) live["status"] = 0;
      if (tasksTaken_[task["id"].asInt()]) live["status"] = 1;
      tasks.push_back(live);
    }
    return tasks;
  };
  const Value& tasks = sharedReply("tasks");
  return ValueMap{{"tasks", advance(tasks["tasks"])},
                  {"viptasks", advance(tasks["viptasks"])},
                  {"yearviptasks", tasks["yearviptasks"]}};
}

void Backend::listTasks(Work& work) { work.variables["$tasks"] = liveTasks(); }

/// A task at its target whose reward is still there pays its rewards, once: beans to the purse, growth points to the
/// membership, and props and chests into the bag. The reply names each, a timed prop with the time that the bag then
/// holds of it. A member's daily tasks pay twice over, but for a chest, which holds twice as much when he opens it.
/// The member tasks pay only a member, and those for year members only a year member.
void Backend::rewardTask(Work& work) {
  const int id = numberIn(work.call, "id");
  const Value before = liveTasks();
  Value task = findIn(before["tasks"], "id", id);
  if (task.isNull() && !(task = findIn(before["viptasks"], "id", id)).isNull()) {
    const Membership membership = account_.player().membership;
    if (!isValidMember(membership)) return work.refuse(TASK_FOR_MEMBERS, "会员专属任务，开通会员即可领取");
    const ValueList& forYear = before["yearviptasks"].asList();
    if (std::ranges::find(forYear, Value(id)) != forYear.end() && membership.type != YEAR_MEMBERSHIP) {
      return work.refuse(TASK_FOR_YEAR_MEMBERS, "年会员专属任务，成为年会员即可领取");
    }
  }
  if (task.isNull() || task["status"].asInt() != 0 || task["num"].asInt64() < task["total"].asInt64()) {
    return work.refuse(TASK_NOT_DONE, "任务还没有完成");
  }
  tasksTaken_[id] = true;
  std::int64_t beans = 0;
  ValueList rewards;
  std::vector<std::string> named;
  const bool daily = !findIn(before["tasks"], "id", id).isNull();
  account_.change(cause::TASK, [&](Person& player) {
    const int times = daily && isValidMember(player.membership) ? 2 : 1;
    for (const Value& reward : task["rewardlist"].asList()) {
      const int prop = reward["propid"].asInt();
      const bool chest = prop == PropId::Chest || prop == PropId::VipChest;
      const int num = reward["propnum"].asInt() * (chest ? 1 : times);
      ValueMap paid{{"id", prop}, {"type", 1}, {"num", num}};
      if (prop == PropId::Beans) {
        beans += num;
        player.beans += num;
        named.push_back(fmt::format("{}豆", num));
      } else if (prop == PropId::GrowthPoints) {
        Membership& membership = player.membership;
        membership.growth += num;
        if (membership.level > 0) membership.level = levelOf(membership.growth);
        named.push_back(fmt::format("{}成长值", num));
      } else {
        const int held = stock(player, prop, num);
        if (isTimedProp(prop)) {
          paid["type"] = 2;
          paid["timeleft"] = held;
        }
        named.push_back(fmt::format("{}x{}", config::getPropName(prop), num));
      }
      rewards.push_back(paid);
    }
  });
  work.variables.merge(ValueMap{{"$tasks", liveTasks()},
                                {"$money", beans},
                                {"$desc", fmt::format("获得{}", fmt::join(named, "、"))},
                                {"$rewards", rewards}});
}

namespace {

/// Of a day's number: the number of the Monday of its week, and its day of the month.
std::int64_t mondayOf(std::int64_t day) { return day - (day + 3) % 7; }
int dayOfMonth(std::int64_t day) { return std::stoi(dateOf(day * DAY - BEIJING).substr(8, 2)); }

}  // namespace

/// Before the player signs anything, the server's record has the days of this week before yesterday signed, and
/// yesterday missed; a new account's has none.
std::vector<std::int64_t> Backend::signedDays() const {
  if (signedDays_) return *signedDays_;
  std::vector<std::int64_t> days;
  for (std::int64_t day = mondayOf(dayNumber()); day < dayNumber() - 1; ++day) days.push_back(day);
  return days;
}

/// The record's day is the calendar's, and its week began on that day's Monday.
Value Backend::liveSignIn(std::optional<std::int64_t> paid) const {
  const Value& record = sharedReply("signinfo")["signinfo"];
  ValueMap info = record.asMap();
  const std::int64_t firstDay = info["money"].asInt64();
  const std::int64_t today = dayNumber(), monday = mondayOf(today);
  const std::vector<std::int64_t> days = signedDays();
  const std::time_t now = this->today() - BEIJING;
  const auto signedOn = [&](std::int64_t day) { return std::ranges::find(days, day) != days.end(); };
  ValueList detail;
  for (const std::int64_t day : days)
    if (day >= monday && day <= today) detail.push_back(dayOfMonth(day));
  info["date"] = dateOf(now);
  info["time"] = static_cast<std::int64_t>(now);
  // The members' day is Wednesday, two days after the Monday.
  info["tovipday"] = static_cast<int>((monday + 2 - today + 7) % 7);
  info["signdetail_week"] = detail;
  info["signdays_week"] = static_cast<int>(detail.size());
  // The days before the record's week are the record's; since then, those signed.
  info["signdays"] = record["signdays"].asInt() - record["signdays_week"].asInt() + static_cast<int>(days.size());
  // The run ends today once it is signed, else yesterday.
  int run = 0;
  for (std::int64_t day = signedOn(today) ? today : today - 1; signedOn(day); --day) ++run;
  info["runningdays"] = run;
  // Each day of a run pays five beans more than the one before, as the sign-in dialog says: today's sign-in
  // continues the run up to yesterday, tomorrow's the run up to today.
  const int before = signedOn(today) ? run - 1 : run;
  info["money"] = paid ? *paid : firstDay + SIGN_IN_RUN_BONUS * before;
  info["tmoney"] = firstDay + SIGN_IN_RUN_BONUS * (before + 1);
  const auto resigns = std::ranges::count_if(resignedOn_, [&](std::int64_t day) { return day >= monday; });
  info["resigncard_used"] = static_cast<int>(resigns);
  info["resigncard_day_used"] = static_cast<int>(std::ranges::count(resignedOn_, today));
  info["current_resign_max"] = info["resigncard_week"].asInt() - static_cast<int>(resigns);
  ValueList steps;
  for (const Value& step : info["stepsign_award"].asList()) {
    ValueMap live = step.asMap();
    const int needs = step["step"].asInt();
    const bool claimed = std::ranges::find(stepsClaimed_, std::pair(monday, needs)) != stepsClaimed_.end();
    // A step names the days in a row that reach it, as the header counts them.
    live["status"] = claimed ? 2 : run >= needs ? 1 : 0;
    steps.push_back(live);
  }
  info["stepsign_award"] = steps;
  return ValueMap{{"signinfo", info}, {"signlimit", sharedReply("signinfo")["signlimit"]}};
}

bool Backend::signedToday() const { return std::ranges::count(signedDays(), dayNumber()) > 0; }

/// Once today is signed, the day's beans are those of the next sign-in, which the game shows as tomorrow's.
void Backend::describeSignIn(Work& work) {
  const Value week = liveSignIn();
  work.variables["$signinfo"] = signedToday() ? liveSignIn(week["signinfo"]["tmoney"].asInt64()) : week;
}

void Backend::signIn(Work& work) {
  const Value info = liveSignIn()["signinfo"];
  if (signedToday()) return work.refuse(SIGNED_ALREADY, "今天已经签过了");
  signedDays_ = signedDays();
  signedDays_->push_back(dayNumber());
  // A member gets the sign-in bonus of his level on top, as the dialog says, and the record names all that was paid.
  std::int64_t paid = 0;
  const int run = liveSignIn()["signinfo"]["runningdays"].asInt();
  account_.change(cause::SIGN_IN, [&](Person& player) {
    paid = info["money"].asInt64() + privilegeOf(player.membership, PrivilegeId::MoreBeansPerSignIn)["money"].asInt64();
    player.beans += paid;
    player.signInRun = run;
  });
  work.variables["$signinfo"] = liveSignIn(paid);
}

/// Makes up the first day of the week that was missed, while re-signs are left.
void Backend::resign(Work& work) {
  const Value info = liveSignIn()["signinfo"];
  std::vector<std::int64_t> days = signedDays();
  std::int64_t missed = 0;
  for (std::int64_t day = mondayOf(dayNumber()); day < dayNumber() && !missed; ++day)
    if (std::ranges::find(days, day) == days.end()) missed = day;
  if (!missed || info["current_resign_max"].asInt() <= 0) return work.refuse(NO_RESIGN, "没有可以补签的日子");
  if (account_.player().hold(PropId::ResignCard).num < 1) return work.refuse(NO_RESIGN, "补签卡不足");
  days.push_back(missed);
  std::ranges::sort(days);
  signedDays_ = days;
  resignedOn_.push_back(dayNumber());
  const std::int64_t paid = info["money"].asInt64();
  const int run = liveSignIn()["signinfo"]["runningdays"].asInt();
  account_.change(cause::SIGN_IN, [&](Person& player) {
    player.beans += paid;
    --player.hold(PropId::ResignCard).num;
    player.signInRun = run;
  });
  work.variables["$signinfo"] = liveSignIn(paid);
}

void Backend::claimSignStep(Work& work) {
  const int needs = numberIn(work.call, "step");
  const Value week = liveSignIn();
  const Value step = findIn(week["signinfo"]["stepsign_award"], "step", needs);
  if (step["status"].asInt() != 1) return work.refuse(STEP_NOT_DUE, "还不能领取");
  stepsClaimed_.emplace_back(mondayOf(dayNumber()), needs);
  // The beans that a step names go to the balance, its other props into the bag.
  account_.change(cause::SIGN_IN, [&](Person& player) {
    for (const Value& prop : step["prop"].asList()) {
      const int id = prop["prop_id"].asInt();
      id == PropId::Beans ? void(player.beans += prop["prop_num"].asInt64())
                          : void(stock(player, id, prop["prop_num"].asInt()));
    }
  });
  work.variables["$steps"] = liveSignIn()["signinfo"]["stepsign_award"];
  work.variables["$paid"] = step["prop"];
}

}  // namespace support

namespace support {

void Backend::checkVerifyCode(Work& work) {
  if (work.call["verifycode"] != WebStandIn::VERIFY_CODE) work.refuse(WRONG_VERIFY_CODE, "验证码错误，请重新输入");
}

/// The authorisation code is the one that the verification of the same phone handed out.
void Backend::checkAuthCode(Work& work) {
  if (work.call["authcode"] != WebStandIn::AUTH_CODE) work.refuse(WRONG_AUTH_CODE, "授权码已失效，请重新验证");
}

void Backend::submitRealName(Work& work) {
  realName_ = ValueMap{
      {"status", 1}, {"name", work.call["name"]}, {"id", work.call["id"]}, {"date", "2024-06-03"}, {"desc", "审核中"}};
}

/// What was last submitted; before that, what the reply file says.
void Backend::describeRealName(Work& work) {
  if (!realName_.isNull()) work.keys = realName_.asMap();
}

/// A proof of identity is asked for once something is bound that could give one.
void Backend::checkSafety(Work& work) {
  const Person player = account_.player();
  const bool bound = !player.mobile.empty() || !player.email.empty();
  work.keys["safetytype"] = bound ? 2 : 1;
}

void Backend::bind(Work& work) {
  checkVerifyCode(work);
  if (work.keys.contains("code")) return;
  account_.change(cause::PROFILE, [&](Person& player) {
    if (work.call.path == "/account/mobile/bind") player.mobile = work.call["mobile"];
    if (work.call.path == "/account/email/bind") player.email = work.call["email"];
  });
}

void Backend::unbindEmail(Work& work) {
  const int lock = webOperations().at(work.call.path)["reply"]["time"].asInt();
  account_.change(cause::PROFILE, [&](Person& player) {
    player.email.clear();
    player.emailLock = lock;
  });
}

void Backend::setUpUserName(Work& work) {
  account_.change(cause::PROFILE, [&](Person& player) { player.user = work.call["refid"]; });
}

/// Last month's recharge prize, once.
/// A board's own keys take the place of the common reply's.
void Backend::describeBoard(Work& work) {
  const auto kind = work.call.parameters.find("ranktype");
  if (kind == work.call.parameters.end()) return;
  const Value& board = webOperations().at(work.call.path)["boards"][kind->second];
  if (!board.isMap()) return;
  // They may name the player's figures, which the common reply is filled in with only after the steps.
  ValueMap variables = work.variables;
  variables.merge(variablesOf(account_.player()));
  for (const auto& [key, value] : board.asMap()) work.keys[key] = fillIn(value, variables);
  if (kind->second == THIS_MONTHS_RECHARGE) placeRecharges(work);
}

/// Once the player has paid for something this month, he takes his place on this month's board among those who paid
/// more and those who paid less.
void Backend::placeRecharges(Work& work) const {
  const std::int64_t recharged = account_.player().recharged;
  if (recharged <= 0) return;
  ValueList rows = work.keys["users"].asList();
  const auto below = std::ranges::find_if(rows, [&](const Value& row) { return row["score"].asInt64() < recharged; });
  const int place = static_cast<int>(below - rows.begin()) + 1;
  for (auto row = below; row != rows.end(); ++row) row->set("rank", (*row)["rank"].asInt() + 1);
  const ValueMap own = variablesOf(account_.player());
  rows.insert(below, ValueMap{{"rank", place},
                              {"userid", own.at("$id")},
                              {"nick", own.at("$nick")},
                              {"face", own.at("$face")},
                              {"avatar", own.at("$avatar")},
                              {"avatarurl", own.at("$avatarurl")},
                              {"score", recharged},
                              {"scorech", 0},
                              {"rankch", 0},
                              {"frame", 0},
                              {"vipinfo", own.at("$vipinfo")},
                              {"exper", ValueList{}}});
  work.keys["users"] = rows;
  work.keys["rank"] = place;
}

void Backend::awardRecharge(Work& work) {
  if (rechargeAwarded_) return work.refuse(RECHARGE_AWARD_TAKEN, "奖励已经领取过了");
  rechargeAwarded_ = true;
}

}  // namespace support

namespace support {

Value Backend::liveComeback() const {
  ValueList groups;
  for (const Value& group : webOperations().at("/comeback/info")["reply"]["content"].asList()) {
    ValueMap live = group.asMap();
    ValueList tasks;
    for (const Value& task : group["content"].asList()) {
      ValueMap entry = task.asMap();
      if (comebackTaken_.contains({group["taskid"].asInt(), task["taskid"].asInt()})) entry["status"] = 1;
      tasks.push_back(entry);
    }
    live["content"] = tasks;
    groups.push_back(live);
  }
  return groups;
}

/// The centre opens whenever the player asks for it; by itself only as the reply's file says.
void Backend::describeActivities(Work& work) {
  if (numberIn(work.call, "ispopup") == 0) work.keys["popup"] = 1;
}

void Backend::describeComeback(Work& work) { work.keys["content"] = liveComeback(); }

/// A task that the server lets the player take, once; its beans are paid at once.
void Backend::rewardComeback(Work& work) {
  const int group = numberIn(work.call, "id1"), id = numberIn(work.call, "id2");
  const Value live = liveComeback();
  const Value& tasks = findIn(live, "taskid", group)["content"];
  const Value& task = tasks.isNull() ? tasks : findIn(tasks, "taskid", id);
  if (task.isNull() || task["canget"].asInt() == 0 || task["status"].asInt() != 0) {
    return work.refuse(COMEBACK_NOT_DUE, "该奖励还不能领取");
  }
  comebackTaken_.insert({group, id});
  std::int64_t beans = 0;
  for (const Value& reward : task["reward"].asList()) {
    if (reward["propid"].asInt() == PropId::Beans) beans += reward["propnum"].asInt64();
  }
  account_.change(cause::GIFT, [&](Person& player) { player.beans += beans; });
  work.keys["reward"] = task["reward"];
}

// ---- The replays of the hands that the game stand-in recorded ----

/// Newest first and as many as the player may watch, then the entry that is still uploading.
void Backend::listReplays(Work& work) {
  const Value& reply = webOperations().at(work.call.path)["reply"];
  // A member keeps as many as the privileges of his level say.
  const Value kept = privilegeOf(account_.player().membership, PrivilegeId::MoreReplays)["maxnum"];
  const int most = kept.isNull() ? reply["maxnum"].asInt() : kept.asInt();
  work.keys["maxnum"] = most;
  ValueList entries;
  for (const Recording& recording : account_.recordings.newestFirst()) {
    if (std::ssize(entries) >= most) break;
    entries.push_back(replayEntry(recording));
  }
  const Value fixedEntries = fillIn(reply["playinfolist"], work.variables);
  const std::string uploading = sharedReply("replay")["playbackid"].asString();
  for (const Value& fixed : fixedEntries.asList()) {
    const bool isUploading = fixed["playbackid"].asString() == uploading;
    if (isUploading && uploadingOffered_) entries.push_back(uploadingEntry(fixed));
    if (!isUploading) entries.push_back(fixed);
  }
  work.keys["playinfolist"] = entries;
}

// Its players, their changes and its time are those of the hand that it will be watched as.
const Recording* Backend::uploadingHand() {
  if (!uploadSeen_) {
    uploadSeen_ = secondsPassed_;
    const Value& entry = sharedReply("replay");
    const Value& room = roomWithId(entry["roominfo"]["roomid"].asInt());
    if (!room.isNull())
      uploaded_ = playRecordedHand(RoomRules::read(room), entry["gameinfo"]["tableid"].asInt(), account_.player(),
                                   entry["playbackid"].asString());
  }
  return uploaded_ ? &*uploaded_ : nullptr;
}

Value Backend::uploadingEntry(const Value& fixed) {
  const Recording* hand = uploadingHand();
  if (!hand) return fixed;
  if (uploadEnded_) return replayEntry(*hand);
  ValueMap entry = replayEntry(*hand).asMap();
  entry["status"] = fixed["status"];
  return entry;
}

void Backend::passTime(double seconds) {
  // As long as a server takes to gather a hand's recording from its tables.
  constexpr double UPLOAD_SECONDS = 20;
  secondsPassed_ += seconds;
  refillReliefs();
  turnTasksDay();
  if (!uploadSeen_ || uploadEnded_ || secondsPassed_ - *uploadSeen_ < UPLOAD_SECONDS) return;
  uploadEnded_ = true;
}

/// Oldest first, as the server lists them: the rows of the file, then the matches that the player has played to
/// their end.
void Backend::listPlayedMatches(Work& work) {
  const Value& tournament = sharedReply("tournament");
  const Value fixed = fillIn(webOperations().at(work.call.path)["reply"]["record"], work.variables);
  ValueList rows = fixed.asList();
  for (const PlayedMatch& played : std::views::reverse(account_.player().matches)) {
    rows.push_back(ValueMap{{"matchid", std::to_string(tournament["matchid"].asInt())},
                            {"date", dateOf(played.endedAt).substr(0, std::string_view("YYYY-mm-dd HH:MM").size())},
                            {"matchname", tournament["title"].asString()},
                            {"rank", played.rank},
                            {"reward", played.prizeBeans > 0 ? fmt::format("{}豆", played.prizeBeans) : ""}});
  }
  work.keys["record"] = rows;
}

/// A recorded hand, or the entry that is still uploading; any other id is refused.
void Backend::describeReplay(Work& work) {
  const std::string id = work.call["playbackid"];
  if (const auto recording = account_.recordings.find(id)) {
    work.keys["playinfo"] = replayEntry(*recording);
  } else if (!uploadingOffered_ || id != sharedReply("replay")["playbackid"].asString()) {
    work.refuse(UNKNOWN_REPLAY, "该录像不存在或已过期");
  } else if (uploadingHand()) {
    work.keys["playinfo"] = uploadingEntry(sharedReply("replay"));
  }
}

Value Backend::replayEntry(const Recording& recording) const {
  const Value& operation = webOperations().at("/playback/getlist");
  ValueList players;
  for (const RecordedPlayer& player : recording.players) {
    ValueMap variables = variablesOf(personWithId(std::to_string(player.id)));
    ValueList props;
    for (const int prop : player.props) props.push_back(ValueMap{{"propid", prop}});
    variables.insert_or_assign("$seatid", player.seat);
    variables.insert_or_assign("$moneychg", player.moneyChange);
    variables.insert_or_assign("$scorechg", player.scoreChange);
    variables.insert_or_assign("$propid", props);
    players.push_back(fillIn(operation["player"], variables));
  }
  const ValueMap variables{{"$playbackid", recording.playbackid},
                           {"$url", fmt::format("{}{}{}{}", constants_.at("$host").asString(), REPLAYS,
                                                recording.playbackid, PACKAGE_EXTENSION)},
                           {"$playtime", dateOf(recording.playedAt)},
                           {"$bankerGrade", recording.bankerGrade},
                           {"$bankerface", recording.bankerFace},
                           {"$freeface", recording.freeFace},
                           {"$bankerseat", recording.bankerSeat},
                           {"$currcnt", recording.handNumber},
                           {"$tableid", recording.tableId},
                           {"$listing", listingOf(recording.roomId)},
                           {"$players", players}};
  return fillIn(operation["recorded"], variables);
}

std::optional<std::string> Backend::replayPackage(const std::string& path) const {
  if (!path.starts_with(REPLAYS) || !path.ends_with(PACKAGE_EXTENSION)) return std::nullopt;
  const std::string_view id =
      std::string_view(path).substr(REPLAYS.size(), path.size() - REPLAYS.size() - PACKAGE_EXTENSION.size());
  if (uploadEnded_ && uploaded_ && id == uploaded_->playbackid) return uploaded_->package;
  const auto recording = account_.recordings.find(std::string(id));
  if (!recording) return std::nullopt;
  return recording->package;
}

}  // namespace support
