/*
 * Converts between score, level and title through one table, in which level n is row n - 1.
 */
#include "Models/Config/Degrees.h"

#include <algorithm>

namespace config {
namespace {

struct Degree {
  std::int64_t score;
  const char* title;
};

// Must stay sorted by score, since the level is found by binary search. A new row also raises the
// highest level.
constexpr Degree degrees[] = {
    {0, "临时工"},          {10, "实习生"},       {50, "业务员"},       {100, "高级业务员"},     {500, "资深业务员"},
    {1000, "业务经理"},     {2000, "高级经理"},   {5000, "资深经理"},   {10000, "副总监"},       {20000, "总监"},
    {50000, "高级总监"},    {100000, "资深总监"}, {150000, "副总经理"}, {200000, "总经理"},      {300000, "副总裁"},
    {500000, "高级副总裁"}, {800000, "总裁"},     {1200000, "CEO"},     {1700000, "董事会主席"}, {2700000, "退休"},
};

const Degree& degree(int level) { return degrees[std::clamp(level, 1, getMaxDegreeLevel()) - 1]; }

}  // namespace

int getDegreeLevel(std::int64_t score) {
  // Counts the rows whose score is reached: 49 gives 2 and 50 gives 3. A negative score reaches
  // none, hence the floor of 1.
  const auto reached = std::ranges::upper_bound(degrees, score, {}, &Degree::score) - degrees;
  return std::max(1, static_cast<int>(reached));
}

std::int64_t getDegreeScore(int level) { return degree(level).score; }

std::string getDegreeName(int level) { return degree(level).title; }

int getMaxDegreeLevel() { return std::size(degrees); }

}  // namespace config
