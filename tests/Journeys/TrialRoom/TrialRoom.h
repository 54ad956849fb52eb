// A room type that only the tests bring, as an area would: its own folder, and one line that installs it.
#pragma once

#include "Records/Places.h"

class Registry;

namespace trial {

/// A room type beyond those of the game.
inline constexpr auto ROOM = static_cast<ROOMTYPE>(7);
inline constexpr char CAPTION[] = "试玩场";
inline constexpr char SIT_DOWN[] = "坐下试玩";
inline constexpr char QUESTION[] = "这是试玩场，确认离开吗？";

/// The trial room: the home's card of the game against the computer leads to it, its room scene has a caption of its
/// own and a button to sit down, and its table is the offline table with a question of its own.
void installTrialRoom(Registry& registry);

}  // namespace trial
