// What the player card and the online table's side buttons hear and say.
#pragma once

#include "Records/Event.h"
#include "Records/PropOffer.h"

// The player card
/// A prop thrown at the player of the card; a super send throws it at everyone.
struct Interaction {
  int propId = 0;
  int propNum = 0;
  bool superSend = false;
  static constexpr auto keys() {
    return std::tuple(key("propid", &Interaction::propId, 0, INT32_MAX),
                      key("propnum", &Interaction::propNum, 0, INT32_MAX), key("supersend", &Interaction::superSend));
  }
};
inline constexpr Event<Interaction> NTF_SEND_INTERACTION{"NTF_SEND_INTERACTION"};
inline constexpr Event<PropOffer> NTF_SHOW_PROP_SHOW_DIALOG{"NTF_SHOW_PROP_SHOW_DIALOG"};
inline constexpr Event<> NTF_EXP_CLOSE_USER_INFO{"NTF_EXP_CLOSE_USER_INFO"};
inline constexpr Event<> NTF_NEW_USER_EXPRESSION{"NTF_NEW_USER_EXPRESSION"};
inline constexpr Event<> NTF_LACK_SUIT_UPDATE{"NTF_LACK_SUIT_UPDATE"};

// The chests
struct ChestScene {
  bool inBag = false;
  int chestId = 0;
  static constexpr auto keys() {
    return std::tuple(key("bInBag", &ChestScene::inBag), key("id", &ChestScene::chestId));
  }
};
inline constexpr Event<ChestScene> NTF_OPEN_CHEST_SCENE{"NTF_OPEN_CHEST_SCENE"};
inline constexpr Event<> VIEW_CHEST_UNOPEN_SHOW{"VIEW_CHEST_UNOPEN_SHOW"};
inline constexpr Event<> NTF_UPDATE_CHEST_PROGRESS{"NTF_UPDATE_CHEST_PROGRESS"};
inline constexpr Event<> NTF_CHEST_CAN_OPEN{"NTF_CHEST_CAN_OPEN"};
inline constexpr Event<> NTF_OPEN_CHEST_FINISH{"NTF_OPEN_CHEST_FINISH"};
inline constexpr Event<> NTF_GET_CHEST_DATA_FINISH{"NTF_GET_CHEST_DATA_FINISH"};
inline constexpr Event<> NTF_NEWUSER_BOX_INFO_FINISH{"NTF_NEWUSER_BOX_INFO_FINISH"};

// The other buttons
inline constexpr Event<> VIEW_OPEN_CHATALL{"VIEW_OPEN_CHATALL"};
inline constexpr Event<> NTF_CHAT_UNCLICK_COUNTDOWN{"NTF_CHAT_UNCLICK_COUNTDOWN"};
inline constexpr Event<> NTF_GUESS_CARDS_BEGIN{"NTF_GUESS_CARDS_BEGIN"};
inline constexpr Event<> NTF_SHOW_TASKLAYER{"NTF_SHOW_TASKLAYER"};
inline constexpr Event<> NTF_TASK_RED_DOT_VISIBLE{"NTF_TASK_RED_DOT_VISIBLE"};
inline constexpr Event<std::string> NTF_HIDDEN_BET{"NTF_HIDDEN_BET"};  // what a spin brought while its window was away
inline constexpr Event<> EVT_CLOSE_USERS_RANK_DIALOG{"EVT_CLOSE_USERS_RANK_DIALOG"};
