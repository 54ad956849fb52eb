// Players as the views show them, and the accounts saved on this device.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Records/Web/Props.h"
#include "Records/Web/Users.h"

/// 0 male, 1 female, 2 secret.
using IDGENDER = int;

/// A user's game figures with everything else that a view shows about the user.
struct ZZDISPLAYEDINFO : ZZGAMEINFO {
  static constexpr int NoFrame = -1;
  ZZDISPLAYEDINFO() { frame = NoFrame; }

  std::string name;  ///< The nickname, or else the user id.
  std::uint64_t coin = 0;
  int face = 0;
  IDGENDER gender = 0;
  std::string avatar;
  std::string avatarurl;
  std::string winRate;
  std::string secondRate;
  int degreeLevel = 0;
  std::string degreeName;
  std::int64_t levelScore = 0;  ///< Where this degree begins...
  std::int64_t nextScore = 0;   ///< ...and the next.
  std::int64_t scoreSpan = 0;
  std::int64_t scoreMissing = 0;
};

/// A request for the pop-up about a player at the table.
struct ZZDETAILINFO {
  static constexpr int Unseated = 4;

  ZZDISPLAYEDINFO info;
  int seatId = 0;        ///< A view seat, or `Unseated`.
  bool waiting = false;  ///< The seat stands at its place before the hand.
  bool noInteraction = false;
};

/// What is drawn round a user at a table.
struct ZZUSERSHOWINFO {
  std::uint64_t showInfoHead = 0;  ///< The user id.
  int nameplate = 0;
  int nickStyle = 0;
  int vipLevel = 0;
  int vipType = 0;  ///< 0 none or lapsed, 1 year, 2 month.
  int yearVipStatus = 0;
  std::vector<int> privileges;
};

/// Another player's profile is kept as the web server sent it.
using PERSONALINFO = GetOtherPersonalInfoResult;

/// An account that the account switcher offers. The password is clear in memory only.
struct ZZACCOUNTINFO {
  std::string accountName;
  std::string password;
  std::string nickName;
  int faceId = 0;
  std::uint64_t userId = 0;  ///< 0: no account.
  int vipType = 0;
  int vipLevel = 0;
  int vipYearStatus = 0;
  int headFrameType = 0;
  std::string avatar;
  std::string avatarUrl;
  std::vector<ZAWARDPROPINFO> privileges;
};
