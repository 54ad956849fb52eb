#include "Models/Config/Decorations.h"

#include <fmt/format.h>

#include <algorithm>

#include "Models/AppProtection.h"

namespace config {
namespace {

constexpr int noMember = 0, yearMember = 1, monthMember = 2;
constexpr int yearLapsed = -1;

std::string nameplate(const char* kind, int level) {
  return fmt::format("vip/nameplate/{}_nameplate{}.png", kind, std::clamp(level, 1, 7));
}

}  // namespace

std::string getVIPYearNameplate(int level) { return nameplate("year", level); }

std::string getVIPMonthNameplate(int level) { return nameplate("month", level); }

std::string getVIPInvalidYearNameplate(int level) { return nameplate("invalid_year", level); }

std::string getVIPInvalidMonthNameplate(int level) { return nameplate("invalid_month", level); }

std::string getVIPNameplate(int type, int level, int yearStatus, bool privileged) {
  if (!AppProtection::getInstance()->isShowVIP()) return "";
  if (type == yearMember) return getVIPYearNameplate(level);
  if (type == monthMember || (type == noMember && privileged)) return getVIPMonthNameplate(level);
  if (type != noMember || level == 0) return "";
  return yearStatus == yearLapsed ? getVIPInvalidYearNameplate(level) : getVIPInvalidMonthNameplate(level);
}

engine::Color getVIPNickColor(int type, bool redName) {
  if (redName || type == monthMember) return {255, 66, 0};
  return type == yearMember ? engine::Color(255, 0, 180) : engine::Color::White;
}

}  // namespace config
