// The events of the windows that open by themselves after a login.
#pragma once

#include "Records/Event.h"

inline constexpr Event<> EVT_AUTO_START_VIEWS{"EVT_AUTO_START_VIEWS"};
inline constexpr Event<> EVT_RESET_ALL_AUTOSTART{"EVT_RESET_ALL_AUTOSTART"};
inline constexpr Event<> EVT_SET_SIGN_STARTED{"EVT_SET_SIGN_STARTED"};
inline constexpr Event<> EVT_ACTIVITY_STARTED{"EVT_ACTIVITY_STARTED"};
inline constexpr Event<> EVT_USERCOMEBACK_STARTED{"EVT_USERCOMEBACK_STARTED"};
inline constexpr Event<> EVT_ADVENTURE_GITF_STARTED{"EVT_ADVENTURE_GITF_STARTED"};
inline constexpr Event<> EVT_ACTIVITY_VIEW_ONSCREEN{"EVT_ACTIVITY_VIEW_ONSCREEN"};
inline constexpr Event<> EVT_NEW_USER_GUIDE_STARTED{"EVT_NEW_USER_GUIDE_STARTED"};
/// The membership level when a link asks for it, -65535 for none.
inline constexpr Event<int> NTF_SHOW_VIP_PACKET_DIALOG{"NTF_SHOW_VIP_PACKET_DIALOG"};
inline constexpr Event<> EVT_GET_SIGNINFO{"EVT_GET_SIGNINFO"};
inline constexpr Event<int> EVT_GET_MEETINTGIFT_CFG{"EVT_GET_MEETINTGIFT_CFG"};
inline constexpr Event<int> EVT_GET_VIP_EXP_OPTONS{"EVT_GET_VIP_EXP_OPTONS"};
inline constexpr Event<int> EVT_GET_ACTIVITY_INFO{"EVT_GET_ACTIVITY_INFO"};
inline constexpr Event<int> EVT_GET_USERCOMEBACK_INFO{"EVT_GET_USERCOMEBACK_INFO"};
inline constexpr Event<int> EVT_GET_REWARDPURCHASE_CONFIG{"EVT_GET_REWARDPURCHASE_CONFIG"};
inline constexpr Event<std::string> NTF_SHOW_CONFIRM_PURCHASE{
    "NTF_SHOW_CONFIRM_PURCHASE"};  // The mediator's name, or nothing.
