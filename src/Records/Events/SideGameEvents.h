// The events of the betting wheel, card guessing and the attached games.
#pragma once

#include "Records/Event.h"

inline constexpr Event<> NTF_BETBUTTON_UPDATE{"NTF_BETBUTTON_UPDATE"};
inline constexpr Event<> NTF_ATTACHED_GAME_STATE{"NTF_ATTACHED_GAME_STATE"};
inline constexpr Event<int> EVT_GET_UPDATE_CONFIG{"EVT_GET_UPDATE_CONFIG"};  // The game id.
/// How far the download of a side game is, or what it waits for (without a percentage).
struct SideGameProgress {
  int gameId = 0;
  int percent = 0;
  std::string text;
  static constexpr auto keys() {
    return std::tuple(key("gameid", &SideGameProgress::gameId), optionalKey("percent", &SideGameProgress::percent),
                      key("des", &SideGameProgress::text));
  }
};
struct SideGameResult {
  int gameId = 0;
  int code = 0;
  static constexpr auto keys() {
    return std::tuple(key("gameid", &SideGameResult::gameId), key("code", &SideGameResult::code));
  }
};
inline constexpr Event<SideGameProgress> NTF_DOWNLOAD_PROGRESS{"NTF_DOWNLOAD_PROGRESS"};
inline constexpr Event<SideGameResult> NTF_DOWNLOAD_RESULT{"NTF_DOWNLOAD_RESULT"};
inline constexpr Event<SideGameProgress> NTF_ATTACHED_WAITING_UPDATE{"NTF_ATTACHED_WAITING_UPDATE"};
inline constexpr Event<> EVT_BET_ABSTRACT{"EVT_BET_ABSTRACT"};
inline constexpr Event<> NTF_BET_RED_POINT{"NTF_BET_RED_POINT"};
