/*
 * Turns ranking kinds into window tabs and achievement kinds into decoration rows. Stars are found
 * by position and talents by their type field, so the two tables have different rules for their
 * order.
 */
#include "Models/Config/RankTables.h"

#include "Models/Lookup.h"

namespace config {
namespace {

// Rows carry no kind: position is the star kind minus Charm, so the order must follow StarKind.
constexpr RANKSTAR_CONFIG STARS[] = {
    {"rank/rank_charm_star.png", "魅力之星"},
    {"rank/rank_sign_star.png", "签到之星"},
    {"rank/rank_win_steak_star.png", "连胜之星"},
};

constexpr RANKTARENTO_CONFIG TALENTS[] = {
    {StarKind::Charm, "rank/rank_tarento_charm_crown.png", "rank/rank_heart.png", "rank/rank_ribbon_charm.png",
     "魅力值", ""},
    {StarKind::SignIn, "rank/rank_tarento_sign_crown.png", "rank/rank_tarento_star.png", "rank/rank_ribbon_sign.png",
     "连续签到", "天"},
    {StarKind::WinningStreak, "rank/rank_tarento_win_crown.png", "rank/rank_tarento_star.png",
     "rank/rank_ribbon_win.png", "游戏连胜", "局"},
};

}  // namespace

// Both recharge boards share one tab; an unlisted kind, such as 4, falls to the score tab.
int getRankTab(int rankKind) {
  switch (rankKind) {
    case RankKind::Wealth:
      return RankTab::Wealth;
    case RankKind::Talent:
      return RankTab::Talent;
    case RankKind::RechargeLastMonth:
    case RankKind::RechargeThisMonth:
      return RankTab::Recharge;
    default:
      return RankTab::Score;
  }
}

bool isStarKind(int kind) { return kind >= StarKind::Charm && kind <= StarKind::WinningStreak; }

// The check must precede the indexing: kind 3 reads STARS[2], while 4 would read past the end.
RANKSTAR_CONFIG getRankStarConfig(int starKind) {
  return isStarKind(starKind) ? STARS[starKind - StarKind::Charm] : RANKSTAR_CONFIG{};
}

RANKTARENTO_CONFIG getRankTarentoConfig(int starKind) {
  return firstOrEmpty(TALENTS, starKind, &RANKTARENTO_CONFIG::type);
}

}  // namespace config
