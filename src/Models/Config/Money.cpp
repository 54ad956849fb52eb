/*
 * Writes amounts as short texts by splitting them into whole units and cut decimals. `inUnits`
 * does the splitting, and the public functions differ in where shortening begins, how many
 * decimals stay and whether trailing zeros go.
 */
#include "Models/Config/Money.h"

#include <fmt/format.h>

namespace config {
namespace {

struct Unit {
  std::uint64_t size;
  const char* name;
};
constexpr Unit qian{1000, "千"}, wan{10'000, "万"}, yi{100'000'000, "亿"};

Unit unitOf(std::uint64_t amount) { return isBillionMoney(amount) ? yi : wan; }

std::string inUnits(std::uint64_t amount, Unit unit, int decimals) {
  // Adding the unit's size keeps the leading zeros of the remainder: for 120500 in 万 it makes
  // 10500, and without its first digit "05" remains, giving 12.05.
  const std::string fraction = std::to_string(unit.size + amount % unit.size).substr(1, decimals);
  return fmt::format("{}.{}", amount / unit.size, fraction);
}

std::string withoutTrailingZeros(std::string number) {
  while (number.back() == '0') number.pop_back();
  // Needs a point in the number, as `inUnits` always writes one; "100" alone would shrink to "1".
  if (number.back() == '.') number.pop_back();
  return number;
}

}  // namespace

std::string getCalculateMoneyWithCompany(std::uint64_t amount, std::string& unit) {
  unit = isMoneyFormat(amount) ? unitOf(amount).name : "";
  if (unit.empty()) return std::to_string(amount);
  return withoutTrailingZeros(inUnits(amount, unitOf(amount), isBillionMoney(amount) ? 4 : 2));
}

std::string getCalculateMoney(std::uint64_t amount) {
  std::string unit;
  // Must come before the sum, since this call fills `unit`.
  const std::string number = getCalculateMoneyWithCompany(amount, unit);
  return number + unit;
}

std::string getCalculateMoneyMillion(std::uint64_t amount) {
  if (amount < qian.size || isMoneyFormat(amount)) return getCalculateMoney(amount);
  // Only 1000 to 99999 gets here: 9999 becomes 9.9千 and 12345 becomes 1.2万.
  const Unit unit = amount < wan.size ? qian : wan;
  return withoutTrailingZeros(inUnits(amount, unit, 1)) + unit.name;
}

std::string getCalculateMoneyWan(std::uint64_t amount) {
  return amount < wan.size ? std::to_string(amount) : getCalculateMoneyMillion(amount);
}

std::string getOnePointCalculateMoney(std::uint64_t amount) {
  if (!isMoneyFormat(amount)) return std::to_string(amount);
  return inUnits(amount, unitOf(amount), 1) + unitOf(amount).name;
}

}  // namespace config
