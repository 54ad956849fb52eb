// The events of props and of the prize exchange.
#pragma once

#include <string>

#include "Platform/Engine/Base/Record.h"
#include "Records/Event.h"
#include "Records/Web/Props.h"

inline constexpr Event<> UPDATE_PROPS_DATA{"UPDATE_PROPS_DATA"};
/// The prop id of an eraser that the player owns and wants to use.
inline constexpr Event<int> VIEW_USE_PROP_DIALOG{"VIEW_USE_PROP_DIALOG"};

/// A horn to send: its kind and text, what its button leads to, and whether the chat sent it.
struct HornRequest {
  int type = 0;
  std::string content;
  int playerType = 0;
  std::string playerContent;
  int fromChat = 0;  ///< 1 when sent from the chat window, which then closes.
  static constexpr auto keys() {
    return std::tuple(key("type", &HornRequest::type), key("content", &HornRequest::content),
                      key("player_type", &HornRequest::playerType), key("player_content", &HornRequest::playerContent),
                      key("ischat", &HornRequest::fromChat));
  }
};

// Asked of the prop controller
inline constexpr Event<HornRequest> EVT_USE_HORN{"EVT_USE_HORN"};
inline constexpr Event<> EVT_USE_ESCAPECLEAR_PROP{"EVT_USE_ESCAPECLEAR_PROP"};
inline constexpr Event<> EVT_USE_SCORECLEAR_PROP{"EVT_USE_SCORECLEAR_PROP"};
inline constexpr Event<> EVT_USE_RECORDCLEAR_PROP{"EVT_USE_RECORDCLEAR_PROP"};
/// The timed prop whose timers are to stand still until the next hand.
inline constexpr Event<int> EVT_PAUSE_PROP_TIME{"EVT_PAUSE_PROP_TIME"};

// What it answers
inline constexpr Event<> NTF_GET_PROPS_INFO_FINISH{"NTF_GET_PROPS_INFO_FINISH"};
inline constexpr Event<> NTF_USE_ESCAPE_PROP_FINISH{"NTF_USE_ESCAPE_PROP_FINISH"};
/// The server's reason.
inline constexpr Event<std::string> NTF_USE_ESCAPE_PROP_FAILED{"NTF_USE_ESCAPE_PROP_FAILED"};
inline constexpr Event<> NTF_PAUSE_PROP_TIME_BEGIN{"NTF_PAUSE_PROP_TIME_BEGIN"};
inline constexpr Event<> NTF_PAUSE_PROP_TIME_END{"NTF_PAUSE_PROP_TIME_END"};
/// The line of a horn from the table is stored, for the barrage to show.
inline constexpr Event<> NTF_SHOW_BARRAGE_HORN{"NTF_SHOW_BARRAGE_HORN"};
/// Carries the kind of record that was erased (`USE_ERASE_TYPE`).
inline constexpr Event<int> NTF_SHOW_USEERASE_DIALOG{"NTF_SHOW_USEERASE_DIALOG"};
inline constexpr Event<> NTF_REMOVE_USEERASE_DIALOG{"NTF_REMOVE_USEERASE_DIALOG"};
/// Carries what the pause dialog is opened for.
inline constexpr Event<int> NTF_SHOW_STOP_PROP_TIME{"NTF_SHOW_STOP_PROP_TIME"};
inline constexpr Event<> NTF_CLOSE_STOP_PROP_TIME{"NTF_CLOSE_STOP_PROP_TIME"};

// The props' dialogs
inline constexpr Event<> VIEW_REMOVE_USE_PROP_DIALOG{"VIEW_REMOVE_USE_PROP_DIALOG"};
/// The question that the record eraser asks a second time.
inline constexpr Event<std::string> NTF_SHOW_CLEAR_AGAIN{"NTF_SHOW_CLEAR_AGAIN"};
inline constexpr Event<> NTF_REMOVE_CLEAR_AGAIN{"NTF_REMOVE_CLEAR_AGAIN"};
/// Where a prop comes from or how it is used.
inline constexpr Event<std::string> NTF_OPEN_GETPROPDIALOG{"NTF_OPEN_GETPROPDIALOG"};
inline constexpr Event<> NTF_CLOSE_GET_PROP_ANIMATION{"NTF_CLOSE_GET_PROP_ANIMATION"};
inline constexpr Event<> NTF_CLOSE_BUY_SUCCESS_WINDOW{"NTF_CLOSE_BUY_SUCCESS_WINDOW"};
/// A missed day has been signed with a re-sign card, which the bag then counts again.
inline constexpr Event<> NTF_RESIGN_FINISH{"NTF_RESIGN_FINISH"};
