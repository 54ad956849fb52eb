// What the Java side and its kits report.
#pragma once

#include "Records/Event.h"
#include "Records/Web/Goods.h"

struct ZZWECHATAUTH {
  bool failed = false;
  std::string accessToken;
  std::string refreshToken;
  std::string openId;
};

inline constexpr Event<ZZWECHATAUTH> NTF_WECHAT_LOGIN_AUTH{"NTF_WECHAT_LOGIN_AUTH"};
/// What the account kit hands over for the web server's login.
struct KavrelLogin {
  std::string appid, cpid, playerid, playerlevel, playerssign, ts;
  static constexpr auto keys() {
    return std::tuple(key("appid", &KavrelLogin::appid), key("cpid", &KavrelLogin::cpid),
                      key("playerid", &KavrelLogin::playerid), key("playerlevel", &KavrelLogin::playerlevel),
                      key("playerssign", &KavrelLogin::playerssign), key("ts", &KavrelLogin::ts));
  }
};
inline constexpr Event<KavrelLogin> EVT_KAVREL_LOGIN_SUCCESS{"EVT_KAVREL_LOGIN_SUCCESS"};
/// A payment kit has closed. Only the delivery request can tell whether anything was bought.
inline constexpr Event<PayType> NTF_SDK_PAY_COMPLETE{"NTF_SDK_PAY_COMPLETE"};
/// The installed version is the newest.
inline constexpr Event<> SHOW_CHECKUPDATE_NEW{"SHOW_CHECKUPDATE_NEW"};
