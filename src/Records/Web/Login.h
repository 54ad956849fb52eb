// The replies to logging in, registering and upgrading a guest account.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Records/Web/Membership.h"
#include "Records/Web/Props.h"
#include "Records/Web/Rooms.h"
#include "Records/Web/Users.h"
#include "Records/Web/WebResult.h"

/// The offer for new and returning players.
struct ZZNEWUSERINFO {
  int isnew = 0;
  int money = 0;
  std::vector<ZAWARDPROPINFO> props;
  int islastday = 0;
  int days = 0;
  bool newuser = false;  ///< This login created the account.
  int close_horn = 0;
  int close_viptask = 0;
};

struct LoginResult : WebResult {
  std::string session_key;  ///< For the game server.
  bool isplay = false;      ///< Still seated in a running game...
  bool ismatch = false;     ///< ...which is a tournament's.
  int roomtype = 0;
  bool issigned = false;
  ZZUSERINFO userinfo;
  std::string ip;  ///< The game server.
  std::uint16_t port = 0;
  ZZVIPINFO vipinfo;
  std::vector<PKROOM> rooms;
  ZZGAMEINFO gameinfo;
  ZZNEWUSERINFO newuserinfo;
  // Seconds until the nickname, the phone and the e-mail box may change again.
  int userinfotime = 0;
  int mobiletime = 0;
  int emailboxtime = 0;
  int courseinfo = -1;
  int registreward = 10000;  ///< Beans promised for registering.
  REALNAMEINFO realnameinfo;
  int security_level = 1;
  std::string shareurl;
  std::string shareImageurl;
  bool isReturnPlayer = false;
  std::string verifytoken;  ///< For a later WeChat verification.
  int wallpaper_id = 0;
};

struct CheckVersionResult : WebResult {
  int money = 0;  ///< Beans for updating to this version.
  bool ispresent = false;
};

struct RegisterValidateResult : WebResult {
  std::string authcode;  ///< The commit step sends it back.
  std::string mobile;
};
using GuestUpgradeValidateResult = RegisterValidateResult;

struct GuestUpgradeResult : WebResult {
  std::int64_t money = 0;
};
