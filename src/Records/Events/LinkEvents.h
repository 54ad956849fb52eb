// Following a link into a feature, and what only links ask for so far.
#pragma once

#include "Records/Event.h"
#include "Records/InnerLink.h"
#include "Records/Web/Users.h"

inline constexpr Event<ZZINNERLINK> EVT_INNER_LINK{"EVT_INNER_LINK"};
inline constexpr Event<> EVT_GET_PERSONAL_REAL_INFO{"EVT_GET_PERSONAL_REAL_INFO"};
inline constexpr Event<ZZPERSONALINFO> NTF_OPEN_PERSONAL_INFO_CONFIRM{"NTF_OPEN_PERSONAL_INFO_CONFIRM"};
inline constexpr Event<> EVT_SHOW_REAL_NAME_INFO{"EVT_SHOW_REAL_NAME_INFO"};
