// What a hand's result says to the features round it, and hears from them.
#pragma once

#include <string>
#include <vector>

#include "Records/Event.h"

/// A request to share what is on screen at this very moment.
struct ScreenshotShare {
  std::vector<int> platforms;
  /// Sent when the picture has been shared.
  std::string doneEvent;
  bool showOff = false;
};

inline constexpr Event<ScreenshotShare> VIEW_SCREENSHOT_SHARE{"VIEW_SCREENSHOT_SHARE"};
inline constexpr Event<> VIEW_SHOW_RESULT_MENU{"VIEW_SHOW_RESULT_MENU"};
inline constexpr Event<> NTF_GET_SHAREREWARD_MONEY{"NTF_GET_SHAREREWARD_MONEY"};
inline constexpr Event<> NTF_UPDATE_SHARE_RED_DOT{"NTF_UPDATE_SHARE_RED_DOT"};
inline constexpr Event<bool> NTF_CHAT_VISIBLE{"NTF_CHAT_VISIBLE"};
inline constexpr Event<bool> NTF_VIEW_CHAT_BUTTON_VISIBLE{"NTF_VIEW_CHAT_BUTTON_VISIBLE"};
