// What offline play remembers on the device: statistics, props and their prices.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

struct ZZOFFLINERECORD {
  /// The hands of one climb from 2 to A.
  struct Round {
    int win = 0;
    int lose = 0;
  };
  /// Defeats of the defenders: with fewer than 40 points, and with none.
  struct Fail {
    int fail_less_count = 0;
    int fail_more_count = 0;
  };

  int win = 0;
  int lose = 0;
  int total = 0;
  int exp = 0;
  int dig_out_count = 0;
  int dig_out_max_mul = 0;
  int dig_out_max_score = 0;
  int max_score = 0;
  int main_succ = 0;
  int banker_count = 0;
  int round_complete = 0;
  int break_other = 0;  ///< Hands in which the opponents lost the bank...
  int break_self = 0;   ///< ...and the own side did.
  Round round_curr;
  Round round_best;
  Fail fail_other;
  Fail fail_self;
  std::vector<int> max_score_dig_out;  ///< The cards that dug out the most points...
  std::vector<int> max_score_bottom;   ///< ...and that bottom.
  std::vector<int> max_mul_dig_out;    ///< The cards that dug with the highest multiple.
};

struct ZZOFFLINEPROP {
  static constexpr int ViewCards = 101;

  int propId = 0;
  int count = 0;
  std::int64_t lastFreeTime = 0;
  std::string name;
  std::string description;
  std::string productId;
};

struct ZZOFFLINEBUY {
  std::string productName;
  int costId = 0;
  int costCount = 0;
  int buyCount = 0;
  std::string productId;
  std::map<int, int> props;  ///< Counts by prop id.
};
