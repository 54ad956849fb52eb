// The share of the games that a player won, as every profile shows it.
#pragma once

#include <cstdint>
#include <string>

namespace config {

/// In whole per cent, rounded down; 0 before the first game.
int getWinPercent(std::int64_t wins, std::int64_t games);
/// "23%", or with decimals, rounded, "23.8%"; "0%" (or "0.0%") before the first game.
std::string getWinRate(std::int64_t wins, std::int64_t games, int decimals = 0);

}  // namespace config
