// What the items of a table event say about a user, for a live table and for a replay, which keep it apart.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "Records/Profiles.h"
#include "Records/Web/Users.h"

/// The statistics of a game-statistics item; nothing when its body is damaged.
std::optional<ZZGAMEINFO> gameInfoOf(std::uint64_t userId, const std::string& body);
/// The profile with what a user-information item changes in it.
std::optional<ZZUSERINFO> userInfoOf(ZZUSERINFO profile, const std::string& body);

/// The decorations of a decorations item, and the days signed in that it also gives.
struct UserDecorations {
  ZZUSERSHOWINFO show;
  int signDays = 0;
};
std::optional<UserDecorations> decorationsOf(std::uint64_t userId, const std::string& body);
