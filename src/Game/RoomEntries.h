// The ways into the rooms that more than one room type's row takes.
#pragma once

#include "Records/Places.h"

/// The room list of a room type for a number of decks and, unless `None`, a play type, as the home would choose it.
void selectRooms(int decks, PLAYTYPE playType, ROOMTYPE rooms);

/// The rooms of the game server for the chosen play type: a single room is entered at once, several are listed.
void enterOnlineRooms();
