// The betting wheel and the attached games.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "Records/Web/WebResult.h"

/// A grade of bet.
struct ZZBETTYPEINFO {
  int type = 0;  ///< 1 free, 2 boss, 3 rich.
  int costid = 0;
  int costnum = 0;
  std::string tip;  ///< Written by the model.
  std::int64_t interval = 0;
  std::int64_t lefttime = 0;
  std::int64_t duetime = 0;  ///< Kept by the model.
  std::vector<int> awards;   ///< The `seq` of each item that it can win.
};

struct ZZBETITEM {
  int seq = 0;  ///< Its place on the wheel.
  int id = 0;
  int num = 0;
};

struct ZZBETRECORD {
  int time = 0;
  std::string cost;
  std::string awards;
};

/// A game written as a script.
struct ZZATTACHEDGAMEINFO {
  int id = 0;
  int version = 0;
  std::string name;
  std::string package_url;
  std::string icon_url;
  std::string update_url;
  std::string main;
  std::string package_name;
  bool active = false;
};

/// A game on a web page.
struct ZZATTACHEDH5INFO {
  std::string id;
  std::string icon_url;
  std::string domain_url;
};

struct BetConfigResult : WebResult {
  std::map<int, ZZBETTYPEINFO> grades;  ///< By `type`.
  std::map<int, ZZBETITEM> items;       ///< By `seq`.
  std::string publicurl;
};

struct BetResult : WebResult {
  int awards = 0;  ///< The `seq` of the item won.
  int useid = 0;
  int usenum = 0;
  int getid = 0;
  int gettype = 0;
  std::int64_t getvalue = 0;  ///< The player's new total of what was won.
};

struct BetRecordResult : WebResult {
  std::vector<ZZBETRECORD> record;
};

struct BetAbstractResult : WebResult {
  std::int64_t nexttime = 0;  ///< Seconds until the next free bet.
};

struct AttachedGameResult : WebResult {
  std::vector<ZZATTACHEDGAMEINFO> smallgame;
  std::vector<ZZATTACHEDH5INFO> h5;
  bool whitelist = false;  ///< The hall shows the web games.
};

struct AttachedGameAccessResult : WebResult {
  std::string accesstoken;
};
