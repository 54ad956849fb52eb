// The boards of the rankings, and how the leaders of the three achievements are decorated.
#pragma once

#include <array>
#include <string_view>

namespace RankKind {
inline constexpr int Wealth = 1;
inline constexpr int Score = 2;
inline constexpr int Talent = 3;
inline constexpr int RechargeLastMonth = 5;
inline constexpr int RechargeThisMonth = 6;
}  // namespace RankKind

/// The tabs of the rankings window, in the order of `config::RANK_TAB_TITLES`.
namespace RankTab {
inline constexpr int Score = 0;
inline constexpr int Wealth = 1;
inline constexpr int Talent = 2;
inline constexpr int Recharge = 3;
}  // namespace RankTab

namespace StarKind {
inline constexpr int Charm = 1;
inline constexpr int SignIn = 2;
inline constexpr int WinningStreak = 3;
}  // namespace StarKind

struct RANKSTAR_CONFIG {
  std::string_view image;  ///< The frame round a head.
  std::string_view title;
};

struct RANKTARENTO_CONFIG {
  int type = 0;
  std::string_view crownImage;
  std::string_view iconImage;
  std::string_view ribbonImage;
  std::string_view title;
  std::string_view unit;  ///< Empty: the unit of the number's money text.
};

namespace config {

inline constexpr std::array<std::string_view, 4> RANK_TAB_TITLES = {"积分榜", "财富榜", "星人榜", "充值榜"};

int getRankTab(int rankKind);

bool isStarKind(int kind);
/// Both give an empty row for what is no star kind.
RANKSTAR_CONFIG getRankStarConfig(int starKind);
RANKTARENTO_CONFIG getRankTarentoConfig(int starKind);

}  // namespace config
