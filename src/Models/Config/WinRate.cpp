/*
 * Computes the win share as a whole number or as text, treating fewer than one game as zero before
 * any division.
 */
#include "Models/Config/WinRate.h"

#include <fmt/format.h>

namespace config {

int getWinPercent(std::int64_t wins, std::int64_t games) {
  // Multiplying first keeps the share: 5 of 21 gives 500 / 21 = 23.
  return games < 1 ? 0 : static_cast<int>(wins * 100 / games);
}

std::string getWinRate(std::int64_t wins, std::int64_t games, int decimals) {
  if (decimals <= 0) return fmt::format("{}%", getWinPercent(wins, games));
  const double percent = games < 1 ? 0 : 100.0 * static_cast<double>(wins) / static_cast<double>(games);
  return fmt::format("{:.{}f}%", percent, decimals);
}

}  // namespace config
