/*
 * Answers questions about tournaments: whether the player can pay the fee, what the places win,
 * where the player stands and which ranking days are held. Fee and prize checks read the room
 * model's current room on every call, while standings arrive whole through setMatchGameInfo, which
 * derives rank, player count and tables left before it sends its event. Ranking days are looked up
 * by day id together with currSelectMatchType_, so the type has to be selected first. A lookup
 * that finds nothing gives a default record.
 */
#include "Models/Match/MatchModel.h"

#include <fmt/format.h>

#include "Models/AppModel.h"
#include "Models/AppProtection.h"
#include "Models/Config/PropTable.h"
#include "Models/Exchange/PropsModel.h"
#include "Models/Lookup.h"
#include "Models/Match/TicketModel.h"
#include "Models/RoomModel.h"
#include "Models/UserModel.h"
#include "Records/Events/MatchEvents.h"

namespace {

PKMATCHROOMINFO currentMatch() { return models().getRoomModel()->getCurrentRoomInfo().matchinfo; }

// One entry must cover the amount alone, as counts are not added up: two entries of 2 with the
// same id do not meet a need of 3.
template <class Owned, class Required>
bool covers(const std::vector<Owned>& owned, const Required& required) {
  return std::ranges::any_of(owned,
                             [&](const Owned& item) { return item.id == required.id && item.num >= required.num; });
}

std::string withCount(const std::string& name, int count) {
  return count > 1 ? fmt::format("{} x{}", name, count) : name;
}

// With both parts as the key, day 5 of type 1 and day 5 of type 2 stay separate entries.
std::pair<int, std::int64_t> typeAndDay(const ZZMATCHRANKINFO& info) { return {info.type, info.day.dayid}; }

}  // namespace

void MatchModel::reset() {
  inMatch_ = broadRoomInfo_ = broadGameInfo_ = false;
  currMatchRules_ = KMATCHRULES::Elimination;
  process_ = 0;
}

std::vector<PKROOM> MatchModel::getMatchRoomInfo() const {
  if (AppProtection::getInstance()->isShowRealMatch()) return rooms_;
  return filtered(rooms_, [](const PKROOM& room) { return room.matchinfo.television != 1; });
}

// Compares the match id and searches the unfiltered list, so it also finds a match that
// getMatchRoomInfo leaves out.
PKROOM MatchModel::getMatchRoomInfoByRoomId(int matchId) const {
  return firstOrEmpty(rooms_, matchId, [](const PKROOM& room) { return room.matchinfo.matchid; });
}

bool MatchModel::judgeSignSatisfy() const {
  PKMATCHRCONFIG fee = currentMatch().cost;
  ZZDISPLAYEDINFO me = models().getUserModel()->getMyDisplayedInfo();
  // A fee without beans or coins counts as 0 here. std::cmp_greater_equal compares true values
  // even when the two sides differ in signedness.
  return std::cmp_greater_equal(me.money, getMoneyOfMatch(fee.props)) &&
         std::cmp_greater_equal(me.coin, getCoinOfMatch(fee.props)) &&
         judgeSignPropSatisfy(models().getPropsModel()->getPropInfos(), fee.props) &&
         judgeSignTicketSatisfy(models().getTicketModel()->getTicketInfos(), fee.tickets);
}

bool MatchModel::judgeSignPropSatisfy(const std::vector<ZZPROPINFO>& owned,
                                      const std::vector<ZAWARDPROPINFO>& required) {
  // Beans and coins pass here because judgeSignSatisfy compares them with the balances instead. An
  // empty list is satisfied.
  return std::ranges::all_of(required, [&](const ZAWARDPROPINFO& prop) {
    return prop.id == PropId::Beans || prop.id == PropId::Coins || covers(owned, prop);
  });
}

bool MatchModel::judgeSignTicketSatisfy(const std::vector<PKMATCHTICKET>& owned,
                                        const std::vector<PKMATCHTICKET>& required) {
  return std::ranges::all_of(required, [&](const PKMATCHTICKET& ticket) { return covers(owned, ticket); });
}

std::int64_t MatchModel::getMoneyOfMatch(const std::vector<ZAWARDPROPINFO>& props) {
  return firstOrEmpty(props, PropId::Beans, &ZAWARDPROPINFO::id).num;
}

std::int64_t MatchModel::getCoinOfMatch(const std::vector<ZAWARDPROPINFO>& props) {
  return firstOrEmpty(props, PropId::Coins, &ZAWARDPROPINFO::id).num;
}

std::string MatchModel::getWay(int propId) {
  if (propId == PropId::Beans || propId == PropId::Coins) return "参加比赛或者充值获得";
  return propId == PropId::ExchangeCoupon ? "兑换券可在每日对局和比赛场中获得" : "可在每天的日常比赛中获得";
}

std::string MatchModel::getMatchReward(const PKMATCHRCONFIG& prize) {
  std::string text;
  // Props show their count even when it is 1, whereas tickets and items show it only from 2 up.
  for (const auto& prop : prize.props) text += fmt::format("{} x{}", config::getPropName(prop.id), prop.num);
  for (const auto& ticket : prize.tickets) text += withCount(ticket.name, ticket.num);
  for (const auto& item : prize.realprops) text += withCount(item.name, item.num);
  return text;
}

std::string MatchModel::getCupType(int rank) {
  constexpr const char* CUPS[] = {"match/bg_small_goldcup.png", "match/bg_small_slivercuo.png",
                                  "match/bg_small_coppercup.png"};
  // Rank 1 takes index 0 and rank 3 index 2; ranks such as 0 or 4 give an empty path.
  return rank >= 1 && rank <= std::ssize(CUPS) ? CUPS[rank - 1] : "";
}

int MatchModel::getBehindRewardOfRankNum(int rank) const {
  std::vector<PKMATCHRCONFIG> prizes = currentMatch().reward;
  std::size_t items = 0;
  // Rank 2 of 5 prizes skips the first two and counts the entries of the other three, not their
  // amounts. The clamp matters because drop must not get a negative count; a rank past the end
  // gives 0.
  for (const PKMATCHRCONFIG& prize : prizes | std::views::drop(std::max(rank, 0)))
    items += prize.props.size() + prize.tickets.size() + prize.realprops.size();
  return static_cast<int>(items);
}

void MatchModel::setMatchGameInfo(PKMATCHGAMEINFO standings) {
  standings_ = std::move(standings);
  const auto& players = standings_.playInfos;
  // Searches the stored list, since the parameter has been moved from and `me` must point into
  // `players` for the subtraction below.
  const PKMATCHPLAYDATA* me = findFirst(players, models().getUserModel()->getMyUserId(), &PKMATCHPLAYDATA::user_id);
  currTotalPlayers_ = static_cast<int>(players.size());
  // Rank is the position in the list, so index 4 means rank 5. A player who is not listed gets the
  // last rank, or 1 when the list is empty.
  currRank_ = me ? static_cast<int>(me - players.data()) + 1 : std::max(currTotalPlayers_, 1);
  leftTable_ = standings_.table_num;
  // Sent last, so that listeners already read the new rank and counts.
  dispatchEvent(NTF_MATCH_SYNC);
}

PKMATCHPLAYDATA MatchModel::getMyMatchInfo() const {
  return getUserDataByUserID(models().getUserModel()->getMyUserId());
}

PKMATCHPLAYDATA MatchModel::getUserDataByUserID(std::uint64_t userId) const {
  return firstOrEmpty(standings_.playInfos, userId, &PKMATCHPLAYDATA::user_id);
}

ZZMATCHRANKNEWRESULT MatchModel::getRankInfoByMatchId(int type) const {
  return firstOrEmpty(matchRankResult_, type, &ZZMATCHRANKNEWRESULT::type);
}

std::map<int, std::string> MatchModel::getMatchRankEnterDetails() const {
  std::map<int, std::string> buttons;
  // emplace keeps the first entry of a repeated type, the same one that getRankInfoByMatchId
  // finds.
  for (const ZZMATCHRANKNEWRESULT& ranking : matchRankResult_) buttons.emplace(ranking.type, ranking.buttonurl);
  return buttons;
}

void MatchModel::refreshMatchRankInfo(ZZMATCHRANKINFO info) {
  appendReplacing(rankDaysInfo_, std::move(info), typeAndDay);
}

bool MatchModel::isFirstOpenMatchRankLayer(int type) const {
  const ZZMATCRANKCLICKINFO* click = findFirst(firstOpenRankLayer_, type, &ZZMATCRANKCLICKINFO::type);
  // A type without a record counts as not yet opened; after that the stored flag decides.
  return !click || click->flag;
}

void MatchModel::refrshMatchRankFirstClick(ZZMATCRANKCLICKINFO click) {
  appendReplacing(firstOpenRankLayer_, click, &ZZMATCRANKCLICKINFO::type);
}

void MatchModel::refreshMatchAutoSelectCurrDay(ZZMATCRANKCLICKINFO click) {
  appendReplacing(autoLightDataButton_, click, &ZZMATCRANKCLICKINFO::type);
}

// An empty day can also mean that it is not held; judgeMatchDayInfoExist tells the two apart.
ZZRANKDAYINFO MatchModel::getRankInfoByDayId(std::int64_t dayId) const {
  return firstOrEmpty(rankDaysInfo_, std::pair(currSelectMatchType_, dayId), typeAndDay).day;
}

bool MatchModel::judgeMatchDayInfoExist(std::int64_t dayId) const {
  return contains(rankDaysInfo_, std::pair(currSelectMatchType_, dayId), typeAndDay);
}
