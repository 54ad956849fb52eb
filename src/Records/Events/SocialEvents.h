// The events of chat, horns, mail, sharing and rankings.
#pragma once

#include "Records/Event.h"

inline constexpr Event<std::string> NTF_MAIL_ATTACH{"NTF_MAIL_ATTACH"};  // the mail's id
inline constexpr Event<> EVT_MAIL_UPDATE_COUNT{"EVT_MAIL_UPDATE_COUNT"};
