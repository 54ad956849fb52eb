// What the cards, the own hand and the action bar say to the rest of the table.
#pragma once

#include "Records/Cards.h"
#include "Records/Event.h"

/// A touch on the own hand, among the cards; at the start also the height of the touched row.
struct CardTouch {
  float x = 0, y = 0;
  float initY = 0;
  static constexpr auto keys() {
    return std::tuple(key("x", &CardTouch::x), key("y", &CardTouch::y), optionalKey("initY", &CardTouch::initY));
  }
};
inline constexpr Event<CardTouch> NTF_CARD_SELECT_START{"NTF_CARD_SELECT_START"};
inline constexpr Event<CardTouch> NTF_CARD_SELECT_UPDATE{"NTF_CARD_SELECT_UPDATE"};
inline constexpr Event<CardTouch> NTF_CARD_SELECT_END{"NTF_CARD_SELECT_END"};
inline constexpr Event<> VIEW_CARD_SELECT_OVER{"VIEW_CARD_SELECT_OVER"};
inline constexpr Event<> EVT_HAS_CARD_SELECTED{"EVT_HAS_CARD_SELECTED"};  // once, in the guide

inline constexpr Event<ZZMAINSTATUS> VIEW_GRAB_MAIN{"VIEW_GRAB_MAIN"};  // only its suit is filled in
inline constexpr Event<> VIEW_NOT_SHOW_MAIN{"VIEW_NOT_SHOW_MAIN"};
inline constexpr Event<> EVT_MENUOPT_MENU_ENABLE{"EVT_MENUOPT_MENU_ENABLE"};
