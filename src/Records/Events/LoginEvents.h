// The events on the road from a login request to a session, and of the windows along it.
#pragma once

#include "Records/Events/AccountEvents.h"

/// The kit asks for the name and password itself.
inline constexpr Event<> EVT_COMMON_LOGIN{"EVT_COMMON_LOGIN"};
/// After "EVT_AUTO_LOGIN", when the player asked for it: unless the kit answers in time, he is told that it failed.
inline constexpr Event<> EVT_PLAYER_LOGIN{"EVT_PLAYER_LOGIN"};
inline constexpr Event<> EVT_GUEST_LOGIN{"EVT_GUEST_LOGIN"};
inline constexpr Event<> EVT_WECHAT_LOGIN_AUTH{"EVT_WECHAT_LOGIN_AUTH"};
inline constexpr Event<> EVT_CHECK_VERSION{"EVT_CHECK_VERSION"};

inline constexpr Event<> NTF_LOGOUT{"NTF_LOGOUT"};
inline constexpr Event<> NTF_LOGIN_BEGIN{"NTF_LOGIN_BEGIN"};
inline constexpr Event<> NTF_LOGIN_ERROR{"NTF_LOGIN_ERROR"};
struct LoginFailure {
  int code = 0;
  std::string message;
  static constexpr auto keys() {
    return std::tuple(key("code", &LoginFailure::code), key("message", &LoginFailure::message));
  }
};
inline constexpr Event<LoginFailure> NTF_LOGIN_FAILED{"NTF_LOGIN_FAILED"};
inline constexpr Event<LoginFailure> NTF_WECHAT_LOGIN_FAILED{"NTF_WECHAT_LOGIN_FAILED"};

inline constexpr Event<int> NTF_LOGIN_DIALOG_REMOVE{"NTF_LOGIN_DIALOG_REMOVE"};  // A LoginDialogId.
inline constexpr Event<> NTF_REMOVE_FEEDBACK_DIALOG{"NTF_REMOVE_FEEDBACK_DIALOG"};
inline constexpr Event<> SHOW_UPDATE_PROMPT{"SHOW_UPDATE_PROMPT"};
inline constexpr Event<> NTF_UPDATE_PROMPT_REMOVE{"NTF_UPDATE_PROMPT_REMOVE"};
inline constexpr Event<> NTF_SELECTLOGIN_PANEL_CLOSE{"NTF_SELECTLOGIN_PANEL_CLOSE"};
inline constexpr Event<> NTF_GUESTLOGIN_TIP_DIALOG{"NTF_GUESTLOGIN_TIP_DIALOG"};
inline constexpr Event<> NTF_GUESTLOGIN_TIP_DIALOG_CLOSE{"NTF_GUESTLOGIN_TIP_DIALOG_CLOSE"};

// The rows of saved accounts in the switch-account dialog tell one another, by the row's index.
inline constexpr Event<int> MOVE_BEGIN{"MOVE_BEGIN"};
inline constexpr Event<int> MOVE_END{"MOVE_END"};
inline constexpr Event<int> NON_ROIGINAL_POS{"NON_ROIGINAL_POS"};
inline constexpr Event<int> RESET_ROIGINAL_POS{"RESET_ROIGINAL_POS"};
inline constexpr Event<int> REMOVE_CELL{"REMOVE_CELL"};
/// A guest on the home may be welcomed.
inline constexpr Event<> EVT_CHECK_WELCOME_GUSET{"EVT_CHECK_WELCOME_GUSET"};
