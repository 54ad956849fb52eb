// What the rooms' rows build their tables' modes from.
#pragma once

#include <string>

#include "Records/Places.h"
#include "Records/TableMode.h"

/// Against the computer, nothing is offered beside the table, no room of the server has rules to show, and the
/// computer plays at once, so the table shows its marks without waiting. `exitText` asks the player to confirm leaving.
TableMode localTableMode(std::string exitText);

/// The title of a way to play on the cloth; empty for none.
std::string playTitle(PLAYTYPE play);

/// The badge beside the title where the hands are played one after another, against the computer or in a run.
inline constexpr char RUN_BADGE[] = "scenename/icon_scene_room_name_single.png";
