// The buttons of the table's menus and result views.
#pragma once

enum class BUTTON_TYPE {
  Setting = 0,
  Leave = 4,
  PlayAgain = 8,
  CloseResult = 10,
  ChangeTable = 11,
  OfflineUserInfo = 14,
  Trusteeship = 15,
  BackToHall = 16,
  HigherRoom = 18,
  StandUp = 20,
  Chat = 21,
  OnlineChest = 25,
  NewUserBox = 26,
  RewardPurchase = 27,
  ReplayAgain = 34,
  ReplayLeave = 35,
  GoOnline = 36,
  Bet = 39,
  GuessCards = 40,
  Task = 41,
};
