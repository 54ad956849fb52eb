// Turns the bytes of a replay package into the hand that they record.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>

#include "Records/Replay.h"

/// What a package may inflate to.
inline constexpr std::size_t MAX_REPLAY_PACKAGE_BYTES = 102'400;

/// Reads the inflated bytes. Nothing comes of a package that is damaged or has no players or no frames:
/// that is a failed download.
std::optional<ZZPLAYBACKPACKAGE> parsePlayBackPackage(std::string_view bytes);
