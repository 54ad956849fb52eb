// The events of chat, horns, mail, sharing and rankings.
#pragma once

#include "Records/Event.h"

inline constexpr Event<std::string> NTF_MAIL_ATTACH{"NTF_MAIL_ATTACH"};  // the mail's id
