// Chests: those for sale, and what they hold.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Records/Web/WebResult.h"

// Holds what the chest requests return: each reply extends WebResult with its own payload.
// Opening, buying three, the record and the reward configuration share one reward row, so a change
// to that row reaches all four.
struct CHESTREWARDINFO {
  int propid = 0;
  int propnum = 0;
  int type = 0;
  int chestid = 0;
  int timeleft = 0;
  std::string propname;
  std::string time;  ///< When it was opened.
  int multiple = 0;
  int cost = 0;
  int price = 0;
};

struct ZZCHESTCONFIG {
  int type = 0;
  // Text, unlike the numeric `chestid`, so the two are not interchangeable as keys.
  std::string id;  ///< The product id.
  std::string name;
  std::string desc;
  int icon = 0;
  int cost = 0;
  int chestid = 0;
  int num = 0;
};

struct ChestConfigResult : WebResult {
  std::vector<ZZCHESTCONFIG> content;
  std::string publicurl;
};

struct ChestRecordResult : WebResult {
  std::vector<CHESTREWARDINFO> record;
};

struct BuyChestResult : WebResult {
  // 64 bits wide; copying it into an int like `cost` could cut it off.
  std::int64_t totalcoin = 0;
  int num = 0;
  int chestid = 0;
};

struct OpenChestResult : WebResult {
  std::vector<CHESTREWARDINFO> awardinfo;
};

struct BuyThreeChestResult : WebResult {
  std::vector<CHESTREWARDINFO> prop_list;
};

struct ChestRewardConfigResult : WebResult {
  std::vector<CHESTREWARDINFO> awardlist;
};
