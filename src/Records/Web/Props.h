// Props: those that the server awards, those that the player holds, and the replies about using them.
#pragma once

#include <string>
#include <vector>

#include "Records/PropIds.h"
#include "Records/Web/WebResult.h"

/// The values of a prop's `type`.
namespace prop_kind {
inline constexpr int Counted = 1;
inline constexpr int Timed = 2;
inline constexpr int Ticket = 4;
inline constexpr int Physical = 5;
inline constexpr int Privilege = 6;
}  // namespace prop_kind

/// A prop that the server gives or shows.
struct ZAWARDPROPINFO {
  int id = 0;
  int num = 0;
  int type = 0;
  int timeleft = 0;  ///< Seconds of a timed prop.
  std::string iconeurl;
  std::string name;
  std::string content;
  int deadlinetime = 0;  ///< When a privilege ends, in seconds since 1970; set by the client.
};

/// A prop that the player holds.
struct ZZPROPINFO {
  int id = 0;
  int num = 0;
  int type = 0;
  int time = 0;         ///< Seconds left of a timed prop.
  bool frozen = false;  ///< Its timer stands still.
};

struct PKMATCHTICKET {
  int id = 0;
  int num = 0;
  int type = 0;
  int timeleft = 0;
  std::string iconeurl;
  std::string name;
  std::string content;
};

struct GetPropsResult : WebResult {
  std::vector<ZZPROPINFO> props;
  std::vector<PKMATCHTICKET> tickets;
};

struct EscapeResult : WebResult {
  int escape = 0;
};

/// What the player gets for erasing the negative score or the game record.
struct EraseCommonResult : WebResult {
  int money = 0;
  std::vector<ZAWARDPROPINFO> props;
};

struct PausePropTimesResult : WebResult {
  std::vector<int> proplist;  ///< The props whose timers now stand still.
  int pausetimes = 0;         ///< Pauses left this week.
};
