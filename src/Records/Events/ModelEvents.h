// What the shared models announce.
#pragma once

#include "Records/Event.h"

inline constexpr Event<> NTF_SEAT_CHANGE{"NTF_SEAT_CHANGE"};
inline constexpr Event<std::uint64_t> NTF_INFO_UPDATE{"NTF_INFO_UPDATE"};  // the user id
inline constexpr Event<> NTF_FIRSTCHARGE_STATUS_CHANGE{"NTF_FIRSTCHARGE_STATUS_CHANGE"};
