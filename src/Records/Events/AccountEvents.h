// Events of logging in and of the player's account.
#pragma once

#include "Records/Event.h"

inline constexpr Event<> EVT_AUTO_LOGIN{"EVT_AUTO_LOGIN"};
/// Carries the number of the dialog to open.
inline constexpr Event<int> NTF_LOGIN_DIALOG{"NTF_LOGIN_DIALOG"};
inline constexpr Event<bool> NTF_REMOVE_USERCENTER{"NTF_REMOVE_USERCENTER"};  // True on the way back to the shop.
inline constexpr Event<> NTF_SHOW_USERCENTER{"NTF_SHOW_USERCENTER"};
inline constexpr Event<double> NTF_MY_MONEY_CHANGE_CLIENT{"NTF_MY_MONEY_CHANGE_CLIENT"};  // The beans to show.
inline constexpr Event<int> NTF_SHOW_FEEDBACK_DIALOG{"NTF_SHOW_FEEDBACK_DIALOG"};  // 0: the player is not logged in.
