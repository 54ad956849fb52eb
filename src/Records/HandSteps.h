// The steps of a hand, the kinds of turn, and the buttons that a turn offers.
#pragma once

#include <vector>

#include "Records/Seats.h"

/// "Main" is the trump, "cover" burying the bottom, "bottom up" frying it, "river" the five-card exchange.
enum class PROCESS {
  None = -1,
  Joined = 0,
  Seated = 1,
  Ready = 2,
  Start = 3,
  Deal = 4,
  Main = 5,
  Abandon = 6,
  Cover = 7,
  BottomUp = 8,
  BottomUpCover = 9,
  River = 10,
  RiverBack = 11,
  RiverEnd = 12,
  Lead = 13,
  Follow = 14,
  DigOut = 15,
  Result = 16,
};

/// Trump may be declared both in the turn `Deal` and in the turn `Main` that follows it.
enum class TOKEN_TYPE {
  None = -1,
  Deal = 0,
  Main = 1,
  Cover = 2,
  BottomUp = 3,
  BottomUpCover = 4,
  Lead = 5,
  Follow = 6,
  River = 10,
  RiverBack = 11,
  RiverEnd = 12,
};

enum class OPTION_TYPE {
  None = -1,
  Main = 0,
  Cover = 1,
  Lead = 2,
  Follow = 3,
  LeadHint = 4,
  FollowHint = 5,
  ViewBottom = 6,
  LastRound = 7,
  ViewResult = 8,
  Start = 9,
  Ready = 10,
  ChangeTable = 11,
  DealAgain = 12,
  CancelTrusteeship = 14,
  ShareQQ = 15,
  ShareWeChat = 16,
  Task = 17,
  NoBottomUp = 18,
  AttachedGame = 20,
  GuessCards = 21,
  River = 22,
  NoRiver = 23,
  RiverHint = 24,
  RiverConfirm = 25,
  ScoreCards = 26,
};

enum class SCORE_TYPE { ThrowPenalty = 0, Grabbed = 1 };

enum class TRUSTEESHIP { Enter = 0, Leave = 1 };

enum class RIVER_CHOICE { Decline = 0, Give = 1, GiveBack = 2 };

/// How far the river cards have come on their way to the local player.
enum class MAIN5ACTIONSTATUS { None = -1, Flying = 0, Arrived = 1 };

/// The turn handed to a seat.
struct ZZTOKEN {
  TOKEN_TYPE tokenType = TOKEN_TYPE::None;
  int seatId = NO_SEAT;
};

struct ZZPROCESS {
  PROCESS process = PROCESS::None;
  int seconds = -1;  // -1: no clock
  ViewSeat seatId = ViewSeat::Self;
};

/// A step, with the buttons that it offers to the own seat.
struct ZZOPTIONS {
  ZZPROCESS process;
  std::vector<OPTION_TYPE> options;
};
