// The events of the betting wheel, card guessing and the attached games.
#pragma once

#include "Records/Event.h"
#include "Records/GuessCards.h"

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
/// A script game's whole package to fetch.
struct AttachedDownload {
  int gameId = 0;
  std::string url;
  static constexpr auto keys() {
    return std::tuple(key("gameid", &AttachedDownload::gameId), key("url", &AttachedDownload::url));
  }
};
inline constexpr Event<AttachedDownload> EVT_ATTACHED_GAME_DOWNLOAD{"EVT_ATTACHED_GAME_DOWNLOAD"};
inline constexpr Event<> EVT_BET_ABSTRACT{"EVT_BET_ABSTRACT"};
inline constexpr Event<> NTF_BET_RED_POINT{"NTF_BET_RED_POINT"};

// The betting wheel.
/// A spin asked for: its stake type and multiple.
struct BetStake {
  int type = 0;
  int mult = 1;
  static constexpr auto keys() { return std::tuple(key("type", &BetStake::type), key("mult", &BetStake::mult)); }
};
/// The answer to a spin: the code, and on success the prize won and what the stake took.
struct BetOutcome {
  int code = 0;
  int seq = 0;
  int usePropId = 0;
  int usePropNum = 0;
  static constexpr auto keys() {
    return std::tuple(key("code", &BetOutcome::code), optionalKey("seq", &BetOutcome::seq),
                      optionalKey("usePropId", &BetOutcome::usePropId),
                      optionalKey("usePropNum", &BetOutcome::usePropNum));
  }
};
inline constexpr Event<BetStake> EVT_BET_BET{"EVT_BET_BET"};
inline constexpr Event<BetStake> EVT_BET_AUTO{"EVT_BET_AUTO"};
inline constexpr Event<> EVT_BET_RECORD{"EVT_BET_RECORD"};
inline constexpr Event<BetOutcome> NTF_BET_BET{"NTF_BET_BET"};
inline constexpr Event<> NTF_BET_ADD{"NTF_BET_ADD"};        // the spin has come to rest
inline constexpr Event<> NTF_BET_CLOSE{"NTF_BET_CLOSE"};    // every window of the wheel closes
inline constexpr Event<> NTF_BET_RECORD{"NTF_BET_RECORD"};  // the records have arrived
inline constexpr Event<> NTF_GET_BET_CONFIG_BEGIN{"NTF_GET_BET_CONFIG_BEGIN"};
inline constexpr Event<> NTF_GET_BET_CONFIG_COMPLETE{"NTF_GET_BET_CONFIG_COMPLETE"};
inline constexpr Event<> NTF_HIDDEN_BET_OPEN{"NTF_HIDDEN_BET_OPEN"};      // the minimised wheel comes back
inline constexpr Event<> NTF_HIDDEN_BET_NOTICE{"NTF_HIDDEN_BET_NOTICE"};  // the table button's tip is over
inline constexpr Event<> BETRECORD_CLOSE{"BETRECORD_CLOSE"};

// Card guessing.
/// The guess to buy; the window keeps it in the model as sent before this goes.
inline constexpr Event<ZZNEXTGUESSCARD> EVT_GUESS_CARDS{"EVT_GUESS_CARDS"};
/// The choices of the two drop-down panels, or -65535 for a panel closed without one.
inline constexpr Event<int> SET_SELECT_MENU_PANEL{"SET_SELECT_MENU_PANEL"};
inline constexpr Event<int> NTF_SELECT_GAME_NUM{"NTF_SELECT_GAME_NUM"};
inline constexpr Event<> SELECT_GAME_NUM_ENDCALL{"SELECT_GAME_NUM_ENDCALL"};
/// A big win: the stake a game, the multiple and the guess that was right.
struct GreatAward {
  int money = 0;
  int mul = 0;
  std::string name;
  static constexpr auto keys() {
    return std::tuple(key("money", &GreatAward::money), key("mul", &GreatAward::mul), key("name", &GreatAward::name));
  }
};
inline constexpr Event<GreatAward> NTF_SHOW_GREAT_AWARD{"NTF_SHOW_GREAT_AWARD"};
