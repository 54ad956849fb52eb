// Following a link into a feature, and what only links ask for so far.
#pragma once

#include "Records/Event.h"
#include "Records/InnerLink.h"
#include "Records/Web/Users.h"

inline constexpr Event<ZZINNERLINK> EVT_INNER_LINK{"EVT_INNER_LINK"};
inline constexpr Event<int> NTF_OPEN_RANK_WINDOW{"NTF_OPEN_RANK_WINDOW"};  // the ranking
inline constexpr Event<> EVT_SHOW_USERCENTER_BAG{"EVT_SHOW_USERCENTER_BAG"};
inline constexpr Event<> EVT_CREARE_NEWUSERGUIDEGAME{"EVT_CREARE_NEWUSERGUIDEGAME"};
inline constexpr Event<> EVT_GET_PERSONAL_REAL_INFO{"EVT_GET_PERSONAL_REAL_INFO"};
inline constexpr Event<ZZPERSONALINFO> NTF_OPEN_PERSONAL_INFO_CONFIRM{"NTF_OPEN_PERSONAL_INFO_CONFIRM"};
inline constexpr Event<> EVT_SHOW_REAL_NAME_INFO{"EVT_SHOW_REAL_NAME_INFO"};
inline constexpr Event<bool> NTF_MEETING_GIFT_INFO_FINISH{"NTF_MEETING_GIFT_INFO_FINISH"};
