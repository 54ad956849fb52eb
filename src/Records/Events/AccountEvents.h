// Events of logging in and of the player's account.
#pragma once

#include "Records/AccountForms.h"
#include "Records/Event.h"
#include "Records/Web/Users.h"

namespace LoginDialogId {
/// The login by name and password, which this edition lacks.
inline constexpr int Account = 1;
inline constexpr int Register = 2;
inline constexpr int Upgrade = 3;
inline constexpr int Agreement = 4;
inline constexpr int UpgradePrompt = 5;
inline constexpr int LeaveGuest = 6;
inline constexpr int SwitchAccount = 7;
}  // namespace LoginDialogId

namespace LoginFeedbackId {
inline constexpr int NOLOGIN = 0;
inline constexpr int LOGINFAILD = 1;
inline constexpr int RELOGIN = 2;
inline constexpr int REMAINDUPGRADE = 4;
}  // namespace LoginFeedbackId

inline constexpr Event<> EVT_AUTO_LOGIN{"EVT_AUTO_LOGIN"};
inline constexpr Event<> NTF_LOGIN_FINISH{"NTF_LOGIN_FINISH"};
inline constexpr Event<> NTF_SELECTLOGIN_PANEL{"NTF_SELECTLOGIN_PANEL"};
inline constexpr Event<> NTF_CHANGE_SERVER{"NTF_CHANGE_SERVER"};
/// Carries the LoginDialogId to open.
inline constexpr Event<int> NTF_LOGIN_DIALOG{"NTF_LOGIN_DIALOG"};
inline constexpr Event<bool> NTF_REMOVE_USERCENTER{"NTF_REMOVE_USERCENTER"};  // True on the way back to the shop.
inline constexpr Event<int> NTF_SHOW_USERCENTER{"NTF_SHOW_USERCENTER"};       // the tab, if one is asked for
inline constexpr Event<double> NTF_MY_MONEY_CHANGE_CLIENT{"NTF_MY_MONEY_CHANGE_CLIENT"};  // The beans to show.
inline constexpr Event<int> NTF_SHOW_FEEDBACK_DIALOG{"NTF_SHOW_FEEDBACK_DIALOG"};         // A LoginFeedbackId.

// Profiles
inline constexpr Event<std::uint64_t> EVT_NEW_USER{"EVT_NEW_USER"};
/// Asks the web server for a player again, after a purchase.
struct UserUpdate {
  std::uint64_t userId = 0;
  /// What was bought was a prop, which the props list then gets too.
  bool boughtProp = false;
  static constexpr auto keys() {
    return std::tuple(key("userid", &UserUpdate::userId), key("isbuyprop", &UserUpdate::boughtProp));
  }
};
inline constexpr Event<UserUpdate> EVT_UPDATE_USER{"EVT_UPDATE_USER"};
inline constexpr Event<ZZIMGUPLOAD> EVT_AVATAR_RESULT{"EVT_AVATAR_RESULT"};
inline constexpr Event<> NTF_GET_PERSONAL_INFO_FINISH{"NTF_GET_PERSONAL_INFO_FINISH"};
/// Without data, the plain registration of a name.
inline constexpr Event<REALNAMEFORM> NTF_OPEN_REAL_NAME_DIALOG{"NTF_OPEN_REAL_NAME_DIALOG"};
/// The user centre redraws its safety stars.
inline constexpr Event<> NTF_UPDATE_ACCOUNT_SAFE_STARS{"NTF_UPDATE_ACCOUNT_SAFE_STARS"};
/// Its answer opens the account's safety page.
inline constexpr Event<> EVT_GET_REAL_NAME_INFO{"EVT_GET_REAL_NAME_INFO"};
inline constexpr Event<> NTF_GUEST_UPGRADE_FINISH{"NTF_GUEST_UPGRADE_FINISH"};
