// A link from an activity, a panel, a page or a mail into a feature of the game.
#pragma once

#include <string>

/// The kinds of link. The numbers travel in the server's data.
enum class INNER_TYPE {
  None = -1,
  Shop = 0,
  Task = 1,
  Game = 2,
  Rank = 3,
  Sign = 4,
  VIP = 5,
  YearVip = 6,
  UserInfo = 7,
  Profile = 8,
  GetMoney = 9,
  ToMatch = 10,
  ToAddress = 11,
  RealName = 12,
  ToAttached = 13,
  ToMeetingGift = 14,
  ToNormalQuestion = 15,
  ToActivityCenter = 16,
  Share = 17,
  ToRoomList = 18,
  ToOtherApp = 19,
  ToHall = 20,
  ToBet = 21,
  QuickBuy = 22,
  Room = 23,
  BuyVip = 24,
  Buy = 25,
  Unused = 26,
  H5Game = 27,
};

struct ZZINNERLINK {
  INNER_TYPE type = INNER_TYPE::None;
  /// The sub-choice: a tab, a mode, a prop or a room.
  int param = 0;
  /// How many, for the links that buy.
  int count = 0;
  /// A package, a product id, a share in JSON, or the id of a web game.
  std::string text;
};
