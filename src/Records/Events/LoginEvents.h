// The events on the road from a login request to a session, and of the windows along it.
#pragma once

#include "Records/Events/AccountEvents.h"

inline constexpr Event<Value> EVT_COMMON_LOGIN{
    "EVT_COMMON_LOGIN"};  // A name and password, which the kit has no use for.
inline constexpr Event<> EVT_GUEST_LOGIN{"EVT_GUEST_LOGIN"};
inline constexpr Event<> EVT_WECHAT_LOGIN_AUTH{"EVT_WECHAT_LOGIN_AUTH"};
inline constexpr Event<> EVT_CHECK_VERSION{"EVT_CHECK_VERSION"};

inline constexpr Event<> NTF_LOGOUT{"NTF_LOGOUT"};
inline constexpr Event<> NTF_LOGIN_BEGIN{"NTF_LOGIN_BEGIN"};
inline constexpr Event<> NTF_LOGIN_ERROR{"NTF_LOGIN_ERROR"};
inline constexpr Event<Value> NTF_LOGIN_FAILED{"NTF_LOGIN_FAILED"};                // "code", "message"
inline constexpr Event<Value> NTF_WECHAT_LOGIN_FAILED{"NTF_WECHAT_LOGIN_FAILED"};  // the same

inline constexpr Event<int> NTF_LOGIN_DIALOG_REMOVE{"NTF_LOGIN_DIALOG_REMOVE"};  // A LoginDialogId.
inline constexpr Event<> NTF_REMOVE_FEEDBACK_DIALOG{"NTF_REMOVE_FEEDBACK_DIALOG"};
inline constexpr Event<> SHOW_UPDATE_PROMPT{"SHOW_UPDATE_PROMPT"};
inline constexpr Event<> NTF_UPDATE_PROMPT_REMOVE{"NTF_UPDATE_PROMPT_REMOVE"};
inline constexpr Event<> NTF_SELECTLOGIN_PANEL_CLOSE{"NTF_SELECTLOGIN_PANEL_CLOSE"};
inline constexpr Event<> NTF_GUESTLOGIN_TIP_DIALOG{"NTF_GUESTLOGIN_TIP_DIALOG"};
inline constexpr Event<> NTF_GUESTLOGIN_TIP_DIALOG_CLOSE{"NTF_GUESTLOGIN_TIP_DIALOG_CLOSE"};
