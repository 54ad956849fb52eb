// Horns, the lines that the game server broadcasts to every player, and the rich text that shows them.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Platform/Engine/Base/Geometry.h"

enum class ENUM_HORN_TYPE {
  None = 0,
  Player = 1,
  System = 2,
  SystemNotice = 3,
  BetWin = 4,
  GuessCardsWin = 7,
  Chest = 9,
  LocalNotice = 10,
  MatchRemind = 11,
  MatchPlacing = 12,
  SideGameWin = 13,
  SideGameRedBag = 14,
  ScoreLevel = 15,
};

/// Where the button of a horn leads.
enum class ENUM_PLAYER_HORN_TYPE {
  None = 0,
  PrivyInvitation = 1,
  MatchInvitation = 2,
  BetWheel = 4,
  Chest = 9,
  SideGameWin = 13,
  SideGameRedBag = 14,
};

/// A user named by a horn, with what decorates the name.
struct ZZCOMMONVIPINFO {
  std::uint64_t userId = 0;
  std::string nick;
  int viptype = 0;
  int viplevel = 0;
  int yearflag = 0;
  std::vector<int> vipexp;  ///< The privileges that the user holds.
};

struct ZZHORNINFO {
  ENUM_HORN_TYPE type = ENUM_HORN_TYPE::None;
  std::vector<ZZCOMMONVIPINFO> vipInfos;  ///< The sender or the winner comes first.
  std::string content;  ///< Text, but a serialised message for GuessCardsWin, MatchPlacing and ScoreLevel.
  ENUM_PLAYER_HORN_TYPE playerHornType = ENUM_PLAYER_HORN_TYPE::None;
  std::string playerHornContent;
};

struct ZZRICHTEXTADDINFO {
  ENUM_PLAYER_HORN_TYPE type = ENUM_PLAYER_HORN_TYPE::None;
  std::string content;  ///< Handed on when the button is pressed.
  std::string extra;
};

/// One segment of a line of rich text.
struct ZZRICHTEXT {
  enum class Kind { Text = 0, Image = 1, Link = 2 };

  engine::Color color;
  std::string text;
  Kind type = Kind::Text;
  std::string image;  ///< An image segment without a path is left out.
  ZZRICHTEXTADDINFO addInfo;
  bool isNick = false;  ///< Drawn as the touchable name of `userId`.
  std::uint64_t userId = 0;
};
