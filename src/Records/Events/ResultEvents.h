// What a hand's result says to the features round it, and hears from them.
#pragma once

#include <string>
#include <vector>

#include "Records/Event.h"

namespace engine {
class Node;
}

/// A request to share what is on screen at this very moment: the picture is taken while the request is heard.
struct ScreenshotShare {
  /// The social platforms offered, in their order.
  std::vector<int> platforms;
  /// What is shared; null for the whole scene.
  engine::Node* target = nullptr;
  /// Announced with the outcome once the picture has gone to a platform; nothing when it has no name.
  Event<bool> done;
  /// The player's own achievement, framed with the player; else plain, on the hall's ground.
  bool showOff = false;
  bool plainCard = false;
  /// The game's logo on a plain card.
  bool withLogo = false;
};

/// A request to share a page (a text, a title and a link), or the web server's share picture.
struct PageShare {
  std::vector<int> platforms;
  int category = 0;
  std::string text;
  std::string title;
  /// Empty for the game's share address, as it is when the player picks a platform.
  std::string link;
  Event<bool> done;
  /// The web server's share picture in place of the page.
  bool serverPicture = false;
};

inline constexpr Event<ScreenshotShare> VIEW_SCREENSHOT_SHARE{"VIEW_SCREENSHOT_SHARE"};
inline constexpr Event<PageShare> VIEW_PAGE_SHARE{"VIEW_PAGE_SHARE"};
inline constexpr Event<> VIEW_SHOW_RESULT_MENU{"VIEW_SHOW_RESULT_MENU"};
/// Whether a share that earns beans went through.
inline constexpr Event<bool> NTF_GET_SHAREREWARD_MONEY{"NTF_GET_SHAREREWARD_MONEY"};
inline constexpr Event<> NTF_UPDATE_SHARE_RED_DOT{"NTF_UPDATE_SHARE_RED_DOT"};
inline constexpr Event<bool> NTF_CHAT_VISIBLE{"NTF_CHAT_VISIBLE"};
inline constexpr Event<bool> NTF_VIEW_CHAT_BUTTON_VISIBLE{"NTF_VIEW_CHAT_BUTTON_VISIBLE"};
