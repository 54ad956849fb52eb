// What the seats, the table's menus and its dialogs hear and say.
#pragma once

#include "Records/Event.h"
#include "Records/Profiles.h"
#include "Records/PropOffer.h"
#include "Records/Seats.h"
#include "Records/TableMenu.h"

// Seats
inline constexpr Event<ViewSeat> VIEW_SIT_DOWN{"VIEW_SIT_DOWN"};
inline constexpr Event<ZZDETAILINFO> VIEW_USERINFO{"VIEW_USERINFO"};
inline constexpr Event<> EVT_DELETE_NEW_USER_EMOTION{"EVT_DELETE_NEW_USER_EMOTION"};
inline constexpr Event<> EVT_ADD_NEW_USER_EMOTION{"EVT_ADD_NEW_USER_EMOTION"};
inline constexpr Event<bool> NTF_OPTION_BUTTON_VISBLE{"NTF_OPTION_BUTTON_VISBLE"};  // true hides the buttons
inline constexpr Event<ViewSeat> NTF_REFRESH_ROLE_SUITINFO{"NTF_REFRESH_ROLE_SUITINFO"};
inline constexpr Event<std::uint64_t> NTF_SHOW_ROLE_OUT{"NTF_SHOW_ROLE_OUT"};  // the user id
inline constexpr Event<bool> NTF_VIDEO_ROLE_CARD_VISIBLE{"NTF_VIDEO_ROLE_CARD_VISIBLE"};
inline constexpr Event<bool> NTF_MULTIPLE_VISIBLE{"NTF_MULTIPLE_VISIBLE"};
inline constexpr Event<> NTF_MUlTIPLE_SHOW{"NTF_MUlTIPLE_SHOW"};

// Tips and animations
/// A notice over the table for some seconds, with a sound if it names one.
struct TableNotice {
  std::string message;
  int seconds = 0;
  std::string music;
  static constexpr auto keys() {
    return std::tuple(key("message", &TableNotice::message), key("time", &TableNotice::seconds, 0, 60),
                      key("music", &TableNotice::music));
  }
};
inline constexpr Event<TableNotice> NTF_TASK_FINISH{"NTF_TASK_FINISH"};
/// Where the cards that go to the bottom fly from and to, on the table.
struct CardsToBottom {
  float originX = 0, originY = 0, destinationX = 0, destinationY = 0;
  static constexpr auto keys() {
    return std::tuple(key("originx", &CardsToBottom::originX), key("originy", &CardsToBottom::originY),
                      key("destinationx", &CardsToBottom::destinationX),
                      key("destinationy", &CardsToBottom::destinationY));
  }
};
inline constexpr Event<CardsToBottom> NTF_SHOW_CARD_TO_BOTTOM{"NTF_SHOW_CARD_TO_BOTTOM"};

// Menus. The "BACK" events carry 1 while the group menu is unfolded, and 0 once it is folded.
inline constexpr Event<BUTTON_TYPE> VIEW_GAME_MENU{"VIEW_GAME_MENU"};
inline constexpr Event<BUTTON_TYPE> EVT_MENUOPT_CLICK{"EVT_MENUOPT_CLICK"};
inline constexpr Event<int> NTF_BACK_ROOM_CHEST_VISIBLE{"NTF_BACK_ROOM_CHEST_VISIBLE"};
inline constexpr Event<int> NTF_BACK_ROOM_REWARDPURCHASE_VISIBLE{"NTF_BACK_ROOM_REWARDPURCHASE_VISIBLE"};
inline constexpr Event<int> NTF_BACK_RANK_INFO_VISIBLE{"NTF_BACK_RANK_INFO_VISIBLE"};
inline constexpr Event<bool> NTF_GO_TO_ONLINE_VISIBLE{"NTF_GO_TO_ONLINE_VISIBLE"};

// The deck viewer
inline constexpr Event<> EVT_OFFLINE_VIEW_CARDS{"EVT_OFFLINE_VIEW_CARDS"};
inline constexpr Event<> NTF_VIEW_CARDS_BUTTON_NUM{"NTF_VIEW_CARDS_BUTTON_NUM"};
inline constexpr Event<int> NTF_VIEW_CARDS_COUNT_DOWN{"NTF_VIEW_CARDS_COUNT_DOWN"};  // seconds

// Dialogs
inline constexpr Event<> VIEW_EXIT_GAME{"VIEW_EXIT_GAME"};
inline constexpr Event<std::string> VIEW_ESCAPE_YES{"VIEW_ESCAPE_YES"};  // the name of the mediator that asked
inline constexpr Event<> EVT_LEAVE_GAME{"EVT_LEAVE_GAME"};
/// The server refuses to let the player leave during a hand; the table asks whether to run away.
inline constexpr Event<> NTF_ESCAPE_ASKED{"NTF_ESCAPE_ASKED"};
inline constexpr Event<> EVT_EXIT_NEWUSER_GAME{"EVT_EXIT_NEWUSER_GAME"};
inline constexpr Event<> EVT_GAME_BUG_CONFIRMED{"EVT_GAME_BUG_CONFIRMED"};
inline constexpr Event<> EVT_ENTER_ATTACHEDH5{"EVT_ENTER_ATTACHEDH5"};
inline constexpr Event<> NTF_REMOVE_EXITGAME_TIP{"NTF_REMOVE_EXITGAME_TIP"};
inline constexpr Event<> NTF_REMOVE_TABLEERROR{"NTF_REMOVE_TABLEERROR"};
inline constexpr Event<PropOffer> NTF_SHOW_BUY_VIP{"NTF_SHOW_BUY_VIP"};
