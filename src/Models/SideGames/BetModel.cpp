/*
 * Prepares the betting wheel and times its spins. updateData() takes the stakes and prize items,
 * words the tips, fills each wheel and starts the waits; the lookups then read from those two
 * maps. startWait() turns a wait into an absolute due time, so getLeftTime() needs only the clock
 * and no running counter. The free stake's due time is also kept in a field of its own, which
 * reset() leaves alone.
 */
#include "Models/SideGames/BetModel.h"

#include <fmt/format.h>

#include <set>

#include "Core/Util/TimeUtil.h"
#include "Models/Config/PropTable.h"
#include "Models/Lookup.h"
#include "Platform/Engine/Base/Clock.h"
#include "Platform/Engine/Base/Random.h"
#include "Records/Events/SideGameEvents.h"

namespace {

constexpr int WIN_LEVELS = 4;

std::string freeSpinTip(std::int64_t interval) {
  using namespace util::TimeUtil;
  std::int64_t hours = interval / SECONDS_PER_HOUR;
  // The minutes past the full hours: 5400 seconds are 90 minutes, and 90 % 60 leaves 30. An
  // interval below one hour gets no tip.
  std::int64_t minutes = interval / SECONDS_PER_MINUTE % (SECONDS_PER_HOUR / SECONDS_PER_MINUTE);
  if (hours <= 0) return "";
  if (minutes != 0) return fmt::format("每{}小时{}分钟免费啪一次，试试吧！", hours, minutes);
  return hours == 1 ? "每小时免费啪一次，试试吧！" : fmt::format("每{}小时免费啪一次，试试吧！", hours);
}

/// Too many prizes lose the first ones; too few are repeated.
std::vector<int> fillWheel(const std::vector<int>& prizes) {
  if (std::ssize(prizes) >= BetModel::WHEEL_CELLS) return {prizes.end() - BetModel::WHEEL_CELLS, prizes.end()};
  std::vector<int> cells;
  // Five prizes fill the 16 cells in three full rounds, with the first prize once more at the end.
  // Without prizes the loop never starts, which also keeps the modulo from dividing by 0, and the
  // wheel stays empty.
  while (!prizes.empty() && std::ssize(cells) < BetModel::WHEEL_CELLS)
    cells.push_back(prizes[cells.size() % prizes.size()]);
  return cells;
}

}  // namespace

void BetModel::reset() {
  typeInfos_.clear();
  betItems_.clear();
  records_.clear();
  autoBet_ = betting_ = hidden_ = false;
  betGrade_ = BetType::Coins;
}

void BetModel::updateData(std::map<int, ZZBETTYPEINFO> types, std::map<int, ZZBETITEM> items) {
  typeInfos_ = std::move(types);
  // The items must be in place before the loop, because tipOf() looks up the top prize in them.
  betItems_ = std::move(items);
  for (auto& [type, stake] : typeInfos_) {
    startWait(stake, stake.lefttime);
    stake.tip = tipOf(stake);
    stake.awards = fillWheel(stake.awards);
    engine::random().shuffle(stake.awards);
  }
}

std::string BetModel::tipOf(const ZZBETTYPEINFO& stake) const {
  switch (stake.type) {
    case BetType::Free:
      return freeSpinTip(stake.interval);
    case BetType::Beans:
      return fmt::format("{}豆一次，来一啪吧！", stake.costnum);
    case BetType::Coins:
      if (stake.awards.empty()) return "";
      return fmt::format("有{}才是真土豪呢！", config::getPropName(getBetItem(std::ranges::max(stake.awards)).id));
    default:
      return stake.tip;
  }
}

ZZBETTYPEINFO BetModel::getBetInfo(int type) const {
  return typeInfos_.contains(type) ? typeInfos_.at(type) : ZZBETTYPEINFO{.type = NONE};
}

ZZBETITEM BetModel::getBetItem(int seq) const {
  return betItems_.contains(seq) ? betItems_.at(seq) : ZZBETITEM{.seq = seq};
}

std::vector<int> BetModel::getPropIds() const {
  std::set<int> ids;
  for (const auto& [seq, item] : betItems_) {
    if (item.id != PropId::Beans && item.id != PropId::Coins) ids.insert(item.id);
  }
  return {ids.begin(), ids.end()};
}

int BetModel::getWinLevel(int type, int seq) const {
  std::vector<int> cells = getBetInfo(type).awards;
  if (!contains(cells, seq)) return 1;
  // Multiplying before dividing keeps the quarters apart: with 5 lower cells, 5 * 4 / 16 + 1 is
  // level 2, and with 15 it is level 4. A repeated prize counts once per cell.
  auto lowerCells = std::ranges::count_if(cells, [&](int other) { return other < seq; });
  return static_cast<int>(lowerCells) * WIN_LEVELS / WHEEL_CELLS + 1;
}

void BetModel::setBetGrade(int grade) {
  betGrade_ = grade;
  if (grade == BetType::Free) autoBet_ = false;
}

void BetModel::setBetting(bool betting) {
  betting_ = betting;
  dispatchEvent(NTF_BETBUTTON_UPDATE);
}

void BetModel::setHide(bool hidden) {
  hidden_ = hidden;
  dispatchEvent(NTF_BETBUTTON_UPDATE);
}

std::int64_t BetModel::getLeftTime(int type) const {
  return std::max<std::int64_t>(0, getBetInfo(type).duetime - engine::clock().seconds());
}

void BetModel::updateLeftTime() {
  auto found = typeInfos_.find(betGrade_);
  // This wait lasts the full interval, whereas updateData() starts from the time that was left.
  if (found != typeInfos_.end()) startWait(found->second, found->second.interval);
}

void BetModel::startWait(ZZBETTYPEINFO& stake, std::int64_t seconds) {
  stake.lefttime = seconds;
  stake.duetime = engine::clock().seconds() + seconds;
  if (stake.type == BetType::Free) freeBetDueTime_ = stake.duetime;
}

bool BetModel::isFreeBetDue() const { return freeBetDueTime_ != 0 && engine::clock().seconds() >= freeBetDueTime_; }
