// The player's membership, the privileges of each level and the trial privileges.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "Records/Web/Props.h"
#include "Records/Web/WebResult.h"

struct ZZVIPINFO {
  int viplevel = 0;
  int vippoint = 0;
  int viptype = 0;  ///< 0 none or lapsed, 1 year, 2 month.
  int yearflag = 0;
  std::string vipendtime;
  std::string yearvipendtime;
  int pausetime = 0;  ///< Pauses of prop timers left this week.
};

struct ZZPRIVILEGEINFO {
  int privilegeid = 0;
  std::int64_t money = 0;
  int times = 0;
  int per = 0;
  int pausetime = 0;
  int discount = 0;  ///< Of privilege 9.
  int maxnum = 0;    ///< Of privilege 10.
  int rate = 0;      ///< Of privilege 19: the price of the super expression.
};

struct ZZVIPGIFTBAG {
  std::int64_t money = 0;
  std::vector<ZZPROPINFO> props;
};

struct ZZVIPCONFIGINFO {
  // Growth points a day: gained by a member, gained by a year member, lost without a membership.
  int datepoint = 0;
  int yearpoint = 0;
  int lesspoint = 0;
  bool haveaward = false;
  bool isindays = false;   ///< Today is the members' day.
  bool isdiscday = false;  ///< Today is the members' discount day.
  bool isfirstbuy = false;
  bool isweekexper = false;
  std::map<std::string, std::vector<ZZPROPINFO>> firstbuyreward;  ///< By product id.
  std::vector<int> vippoint;                                      ///< The threshold of each level.
  std::map<int, std::vector<ZZPRIVILEGEINFO>> detail;             ///< By level, from 1.
  std::map<int, ZZVIPGIFTBAG> giftbags;                           ///< By level.
  std::map<std::string, std::vector<ZZPROPINFO>> renewalfee;      ///< By product id.
};

/// A privilege that may be tried.
struct ZZVIPEXPERIENCEITEM {
  static constexpr int Chosen = 1;

  int privilegeid = 0;
  std::string name;
  std::string desc;
  int canget = 0;
  int status = 0;  ///< `Chosen` when chosen and active.

  // Written by the view.
  std::string describe;
  std::string prize;
};

struct ZZVIPEXPERIENCEINFO {
  static constexpr int TakenToday = 1;

  std::vector<ZZVIPEXPERIENCEITEM> options;
  int status = 0;  ///< `TakenToday` when today's two are taken.
  int canget = 0;
  int lefttime = 0;
};

struct VIPInfoResult : WebResult {
  ZZVIPINFO vipinfo;
};

struct VIPConfigResult : WebResult {
  ZZVIPCONFIGINFO config;
};

struct VIPAwardResult : WebResult {
  std::int64_t money = 0;
};

struct VIPExperienceResult : WebResult {
  ZZVIPINFO vipinfo;
};

struct GetVipExpOptionsResult : WebResult {
  ZZVIPEXPERIENCEINFO info;
};

struct VipExpConfirmOptionResult : WebResult {
  std::vector<int> privileges;  ///< Always two.
};

struct VIPPrivilegeInfoResult : WebResult {
  std::vector<ZAWARDPROPINFO> privileges;
};
