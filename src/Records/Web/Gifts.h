// Gifts: for new players, for those who come back, for a gift code and from the channel.
#pragma once

#include <string>
#include <vector>

#include "Records/Web/Props.h"
#include "Records/Web/Tasks.h"
#include "Records/Web/WebResult.h"

/// One gift of the welcome series.
struct MEETINGGIFT {
  int giftid = 0;
  std::string daydesc;
  std::string pictureurl;
  bool bfinish = false;  ///< Taken.
  bool benable = false;  ///< Can be taken now.
  std::vector<ZAWARDPROPINFO> privileges;
  std::vector<ZAWARDPROPINFO> rewards;
};

/// The two groups of comeback tasks, by their `taskid`.
namespace ComebackGroup {
inline constexpr int Login = 0;
inline constexpr int Play = 1;
}  // namespace ComebackGroup

/// A group of comeback tasks.
struct ZZUSERCOMEBACKITEM {
  int taskid = ComebackGroup::Login;  ///< Its `ComebackGroup`.
  std::vector<TaskList> tasks;
  std::string desc;
};

struct ZZUSERCOMEBACKINFO {
  ZZUSERCOMEBACKITEM first;
  ZZUSERCOMEBACKITEM second;
  std::string title;
  std::string desc;
  int games = 0;
  int awardEndtime = 0;
};

struct GIFTEXCHANGEREWARDINFO {
  int id = 0;
  int num = 0;
  int type = 0;
  int leftime = 0;
  std::string name;
  std::string url;
};

struct EXCUSIVEGIFTITEM {
  int id = 0;
  int num = 0;
};

/// A gift of the edition's channel.
struct EXCUSIVEGIFTINFO {
  int rewdid = 0;
  bool hasReceive = false;
  std::vector<EXCUSIVEGIFTITEM> reward;
};

struct MeetingGiftCfgResult : WebResult {
  std::vector<MEETINGGIFT> cfg;
  bool hasgift = false;
  bool auto_in = false;
};

struct MeetingGiftAwardResult : WebResult {
  std::vector<ZAWARDPROPINFO> prop;
  std::vector<MEETINGGIFT> cfg;
};

struct UserComebackInfoResult : WebResult {
  ZZUSERCOMEBACKINFO info;
};

struct UserComebackRewardResult : WebResult {
  std::vector<TASKREWARDLIST> reward;
};

struct GiftExchangeResult : WebResult {
  std::vector<GIFTEXCHANGEREWARDINFO> info;
};

struct ExcusiveGiftResult : WebResult {
  std::vector<EXCUSIVEGIFTINFO> info;
};

struct GetExcusiveGiftResult : WebResult {
  EXCUSIVEGIFTINFO gift;
};
