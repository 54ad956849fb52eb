/*
 * Draws profiles, figures, memberships and thinking times at random, and holds the fixed figures
 * of the guide's partner. Even chances come straight from `between`, uneven ones from small tables
 * of percentages out of which `draw` picks a row. The partner's profile is built on top of his
 * figures, so seat and card agree.
 */
#include "Models/Config/ComputerPlayers.h"

#include "Models/Config/Degrees.h"
#include "Models/Config/Faces.h"
#include "Platform/Engine/Base/Random.h"

namespace config {
namespace {

int between(int low, int high) { return engine::random().between(low, high); }

/// One of the rows, whose `percent` add up to 100.
template <class Row, std::size_t N>
const Row& draw(const Row (&rows)[N]) {
  // Each row's share is taken off the lot until the rest falls inside a row: in the table of
  // seconds a lot of 60 becomes 35, then 10, and gives 4. No bound stops the walk, so shares that
  // add up to less than 100 could lead it past the last row.
  int lot = between(0, 99);
  const Row* row = rows;
  while (lot >= row->percent) lot -= row++->percent;
  return *row;
}

}  // namespace

ZZUSERINFO getRandomUserInfo() {
  const std::uint64_t id = between(10'000'000, 99'999'998);
  return {.id = id, .face = getRandomFaceId(), .nick = "玩家" + std::to_string(id), .avatar = getRandomAvatarName()};
}

ZZGAMEINFO getRandomGameInfo() {
  return {.score = between(-299, 298),
          .money = between(2000, 9999),
          .win = between(1, 499),
          .lose = between(1, 499),
          .escape = between(0, 19),
          .charm = between(-99, 98),
          .frame = ZZDISPLAYEDINFO::NoFrame};
}

ZZGAMEINFO getGuidePartnerFigures() {
  constexpr int level = 4;
  return {.userid = 37661,
          .score = getDegreeScore(level),
          .money = 204500,
          .game = 320,
          .win = 177,
          .lose = 123,
          .escape = 3,
          .charm = 10,
          .frame = ZZDISPLAYEDINFO::NoFrame};
}

ZZDISPLAYEDINFO getGuidePartnerProfile(int face) {
  ZZDISPLAYEDINFO profile;
  // Fills the base part only, and has to come before the degree, which is worked out from this
  // score: 100 gives level 4 again.
  static_cast<ZZGAMEINFO&>(profile) = getGuidePartnerFigures();
  profile.name = "韩明策";
  profile.face = face;
  profile.degreeLevel = getDegreeLevel(profile.score);
  profile.degreeName = getDegreeName(profile.degreeLevel);
  return profile;
}

ZZUSERSHOWINFO getRandomVipInfo() {
  constexpr struct {
    int percent, level, type, yearStatus;
  } members[] = {{6, 1, 2, -1}, {4, 2, 2, -1}, {4, 3, 2, -1}, {4, 1, 1, 1}, {4, 2, 1, 1}, {3, 3, 1, 1}, {75, 0, 0, -1}};
  const auto member = draw(members);
  return {.vipLevel = member.level, .vipType = member.type, .yearVipStatus = member.yearStatus};
}

int getAIplayTime() {
  constexpr struct {
    int percent, seconds;
  } times[] = {{25, 2}, {25, 3}, {25, 4}, {5, 5}, {5, 6}, {5, 7}, {5, 8}, {5, 9}};
  return draw(times).seconds;
}

}  // namespace config
