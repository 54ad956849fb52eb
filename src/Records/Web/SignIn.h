// The daily sign-in.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Records/Web/Props.h"
#include "Records/Web/WebResult.h"

/// The award for signing in on `step` days of a week.
struct ZZSIGNSTEPAWARDDATA {
  std::vector<ZZPROPINFO> prop;
  int step = 0;
  int status = 0;
};

struct ZZSIGNDATA {
  std::int64_t money = 0;  ///< Today's beans.
  int runningdays = 0;
  int tovipday = 0;  ///< Days until the members' day.
  std::string date;
  int resigncard_week = 0;
  int current_resign_max = 0;
  int resigncard_used = 0;
  int resigncard_day_used = 0;
  std::int64_t tmoney = 0;  ///< Tomorrow's beans.
  int signdays_week = 0;
  int signdays = 0;
  std::vector<int> signdetail_week;  ///< An entry for each day signed this week.
  int time = 0;
  std::string limitReason;
  bool limitEnable = false;
  std::vector<ZZSIGNSTEPAWARDDATA> stepsign_award;
};

struct SignInfoResult : WebResult {
  ZZSIGNDATA data;
};
using SignResult = SignInfoResult;
using ResignResult = SignInfoResult;

struct SignStepAwardResult : WebResult {
  std::vector<ZZSIGNSTEPAWARDDATA> stepsign_award;
  std::vector<ZZPROPINFO> awardlist;
};
