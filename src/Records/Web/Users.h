// A player's profile, game record and personal data, and the replies that fetch or change them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Records/Web/WebResult.h"

struct ZZUSERINFO {
  std::uint64_t id = 0;
  std::string user;       ///< The account name.
  std::string loginname;  ///< The account name as the login delivered it.
  int face = 0;
  int gender = 0;
  std::string email;
  std::string mobile;
  std::uint64_t coin = 0;
  std::string nick;
  int manager = 0;  ///< 1 for a manager.
  std::string avatar;
  std::string avatarurl;
};

struct ZZGAMEINFO {
  std::uint64_t userid = 0;
  std::int64_t score = 0;
  std::int64_t money = 0;  ///< Beans.
  int game = 0;
  int win = 0;
  int lose = 0;
  int escape = 0;
  int noscore_win = 0;
  int noscore_lose = 0;
  int lessscore_win = 0;
  int lessscore_lose = 0;
  int digout_mulmax = 0;
  int digout_scoremax = 0;
  int digout = 0;
  int succ_mains = 0;  ///< Successful trump declarations.
  int single_scoremax = 0;
  int banker = 0;
  int break_counter = 0;
  int win_streak = 0;  ///< The longest so far.
  int charm = 0;
  int signdays = 0;
  int frame = 0;
  int cardage = 0;  ///< The account's age in days.

  // The bases from which the user model counts changes; no reply fills them.
  std::int64_t prevScore = 0;
  std::int64_t prevMoney = 0;
  int prevCharm = 0;
};

/// The badge beside a name in a list of players.
struct MembershipBadge {
  int viplevel = 0;
  int viptype = 0;
  int yearflag = 0;
};

struct REALNAMEINFO {
  int status = 0;
  std::string id;  ///< The identity card's number.
  std::string name;
  std::string desc;
  std::string date;
};

/// Where a prize is sent.
struct ZZPERSONALINFO {
  std::string name;
  std::string phone;
  std::string address;
};

struct GetUserInfoResult : WebResult {
  std::vector<ZZUSERINFO> users;
};

struct GetGameInfoResult : WebResult {
  std::vector<ZZGAMEINFO> users;
};

struct GetOtherPersonalInfoResult : WebResult, MembershipBadge {
  std::uint64_t userid = 0;
  std::int64_t score = 0;
  int gender = 0;
  int charm = 0;
  std::int64_t money = 0;
  int win = 0;
  int lose = 0;
  int game = 0;
  int escape = 0;
  int frame = 0;
  std::string avatar;
  std::string avatarurl;
  std::string nick;
  std::vector<int> exper;  ///< The privileges on trial.
};

struct ModifyNickResult : WebResult {
  std::string nick;
  std::string sensitive;  ///< The word for which the nickname was refused.
};

struct ModifyGenderResult : WebResult {
  int gender = 0;
};

struct ModifyUserInfoResult : WebResult {
  std::string nick;
  int gender = 0;
  int time = 0;  ///< Seconds until the nickname may change again.
};

struct ModifyFaceResult : WebResult {
  std::string avatar;
  std::string avatarurl;
};

struct GetRealNameInfoResult : WebResult {
  REALNAMEINFO info;
};

struct GetPersonalInfoResult : WebResult, ZZPERSONALINFO {};
using PersonalRealInfoResult = GetPersonalInfoResult;

struct ReportActionResult : WebResult {
  bool need_report = false;
};

/// The answer to an uploaded avatar.
struct ZZIMGUPLOAD {
  int code = WebResult::NoAnswer;
  std::string reason;
  std::string avatarurl;
  std::string avatar;
};
