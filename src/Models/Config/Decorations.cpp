/*
 * Turns a player's membership into a nameplate picture and a name colour.
 */
#include "Models/Config/Decorations.h"

#include <fmt/format.h>

#include <algorithm>

#include "Models/AppProtection.h"
#include "Models/Store/VIPModel.h"

namespace config {
namespace {

constexpr int yearLapsed = -1;

std::string nameplate(const char* kind, int level) {
  // The clamp keeps to the seven pictures of a kind: level 0 gives 1, level 9 gives 7.
  return fmt::format("vip/nameplate/{}_nameplate{}.png", kind, std::clamp(level, 1, 7));
}

}  // namespace

std::string getVIPYearNameplate(int level) { return nameplate("year", level); }

std::string getVIPMonthNameplate(int level) { return nameplate("month", level); }

std::string getVIPInvalidYearNameplate(int level) { return nameplate("invalid_year", level); }

std::string getVIPInvalidMonthNameplate(int level) { return nameplate("invalid_month", level); }

std::string getVIPNameplate(int type, int level, int yearStatus, bool privileged) {
  if (!AppProtection::getInstance()->isShowVIP()) return "";
  if (type == VipType::Year) return getVIPYearNameplate(level);
  // Stands before the lapsed case, so that a privileged player without membership gets a month
  // plate even at level 0.
  if (type == VipType::Month || (type == VipType::None && privileged)) return getVIPMonthNameplate(level);
  // From here on the membership is gone but its level remains; the year status picks which lapsed
  // plate shows.
  if (type != VipType::None || level == 0) return "";
  return yearStatus == yearLapsed ? getVIPInvalidYearNameplate(level) : getVIPInvalidMonthNameplate(level);
}

engine::Color getVIPNickColor(int type, bool redName) {
  // A red name wins over the year colour.
  if (redName || type == VipType::Month) return {255, 66, 0};
  return type == VipType::Year ? engine::Color(255, 0, 180) : engine::Color::White;
}

}  // namespace config
