// The functions that the hall offers in its row of cells.
#pragma once

#include <string>

enum class NavigateCellType {
  Shop = 0,
  Exchange = 1,
  FreeMoney = 2,
  Rankings = 3,
  Tasks = 4,
  Recommend = 5,
  Mail = 6,
  Activities = 7,
  MoreGames = 8,
  NoAction = 9,
  Service = 10,
  JoinGroup = 11,
  Replays = 12,
  ShareForMoney = 13,
};

/// One cell of the hall's row of functions.
struct NavigateCellInfo {
  NavigateCellType type = NavigateCellType::NoAction;
  std::string image;
  bool redDot = false;
};
