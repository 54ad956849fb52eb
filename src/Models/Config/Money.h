// Amounts of beans and coins as text. Digits beyond the kept decimals are cut, never rounded.
#pragma once

#include <cstdint>
#include <string>

namespace config {

/// Whether the amount is shown in 万 or 亿.
constexpr bool isMoneyFormat(std::uint64_t amount) { return amount >= 100'000; }
constexpr bool isBillionMoney(std::uint64_t amount) { return amount >= 100'000'000; }

/// "99999", "12.34万", "1.2345亿".
std::string getCalculateMoney(std::uint64_t amount);
/// The same, with the unit apart.
std::string getCalculateMoneyWithCompany(std::uint64_t amount, std::string& unit);
/// Shortens smaller amounts too: "1.5千", "1.2万".
std::string getCalculateMoneyMillion(std::uint64_t amount);
/// Plain below ten thousand, shortened from there: "9999", "1.2万", "12.34万".
std::string getCalculateMoneyWan(std::uint64_t amount);
/// Always one decimal after a unit: "12.0万".
std::string getOnePointCalculateMoney(std::uint64_t amount);

}  // namespace config
