// Where the player is and what is played there. The values are those of the servers and of stored files.
#pragma once

enum class SCENE_TYPE { Logo = 0, Home = 1, Room = 2, Game = 3, AttachedRoom = 4, AttachedGame = 5, Replay = 6 };

enum class ROOMTYPE { Offline = 0, Online = 1, Privy = 2, NewUserGuide = 3, Match = 4, Attached = 5, GreenHand = 6 };

/// The room type that a record of the servers names in its `roomtype`, to ask that type's row what it does.
template <class Record>
constexpr ROOMTYPE roomTypeOf(const Record& record) {
  return static_cast<ROOMTYPE>(record.roomtype);
}

/// The room id where no room is chosen or known.
inline constexpr int NO_ROOM = -1;

/// Classic and bottom frying (`BottomUp`) are played with two decks, `OneSet` with one.
enum class PLAYTYPE { None = 0, Classic = 1, BottomUp = 2, OneSet = 3 };
using OFFLINEPLAYTYPE = PLAYTYPE;

/// The play entries of the hall.
enum class PLAYERTYPE { Single = 0, Classic = 1, BottomUp = 2, Privy = 3, Match = 4, OneSet = 5, WebGame = 6 };

/// The tabs of the room-level page.
enum class ROME_SELECT_TYPE { None = -1, Classic = 0, BottomUp = 1, Attached = 2, More = 3 };
