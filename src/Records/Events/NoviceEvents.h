// The events of the novice course: its rooms, the guided first hand, its overlays and dialogs, and the new player's
// panels.
#pragma once

#include <vector>

#include "Records/Event.h"
#include "Records/Web/Props.h"

// The guide's requests
inline constexpr Event<> EVT_GET_NEWUSER_GUIDE_CONFIG{"EVT_GET_NEWUSER_GUIDE_CONFIG"};
inline constexpr Event<> EVT_GET_NEWUSER_GUIDE_AWARD{"EVT_GET_NEWUSER_GUIDE_AWARD"};
/// The guide's hand is dealt afresh: its step counters start again.
inline constexpr Event<> EVT_UPDATE_PARAMETERS{"EVT_UPDATE_PARAMETERS"};
/// A tap on a guide dialog.
inline constexpr Event<> EVT_NEW_USER_GUIDE_CLICK{"EVT_NEW_USER_GUIDE_CLICK"};

// The steps that the guide's hand waits for, one a tap
inline constexpr Event<> EVT_START_GUIDANCE{"EVT_START_GUIDANCE"};
inline constexpr Event<> EVT_DEAL_CONTINUE{"EVT_DEAL_CONTINUE"};
inline constexpr Event<> EVT_DEAL_END{"EVT_DEAL_END"};
inline constexpr Event<> EVT_COVER_BEGIN{"EVT_COVER_BEGIN"};
inline constexpr Event<> EVT_COVER_END{"EVT_COVER_END"};
inline constexpr Event<> EVT_ROUND_OVER{"EVT_ROUND_OVER"};
inline constexpr Event<> EVT_PLAY_AGAIN{"EVT_PLAY_AGAIN"};
/// The player's first touch of a turn raises the cards of the step.
inline constexpr Event<> EVT_CARD_AUTOUP_COVER{"EVT_CARD_AUTOUP_COVER"};
inline constexpr Event<> EVT_CARD_AUTOUP_PLAYANDFOLLOW{"EVT_CARD_AUTOUP_PLAYANDFOLLOW"};

// The guide's overlays
inline constexpr Event<> EVT_ADD_NEW_USER_GUIDE_LAYER{"EVT_ADD_NEW_USER_GUIDE_LAYER"};
inline constexpr Event<> EVT_DELETE_NEW_USER_GUIDE_LAYER{"EVT_DELETE_NEW_USER_GUIDE_LAYER"};
inline constexpr Event<> EVT_ADD_NEW_USER_DESCRIPTION{"EVT_ADD_NEW_USER_DESCRIPTION"};
inline constexpr Event<> EVT_DELETE_NEW_USER_DESCRIPTION{"EVT_DELETE_NEW_USER_DESCRIPTION"};
/// The guide's table is gone, by whatever road: its hand ends with it.
inline constexpr Event<> EVT_DESTROY_NEWUSER_GUIDE_GAME{"EVT_DESTROY_NEWUSER_GUIDE_GAME"};

// The novice rooms
inline constexpr Event<> EVT_GET_GREEN_HAND_CONFIG{"EVT_GET_GREEN_HAND_CONFIG"};
/// Into the novice room of the current play type, if the player's beans fit it.
inline constexpr Event<> EVT_ENTER_NEW_USER_GAME{"EVT_ENTER_NEW_USER_GAME"};
inline constexpr Event<> EVT_EXIT_GREEN_HAND_GAME{"EVT_EXIT_GREEN_HAND_GAME"};
/// Ends the running novice hand without leaving the scene, as when the table goes by another road.
inline constexpr Event<> EVT_DESTROY_GREEN_HAND_GAME{"EVT_DESTROY_GREEN_HAND_GAME"};
/// The deal of the next hand.
inline constexpr Event<> EVT_GET_PLAYER_CARDS{"EVT_GET_PLAYER_CARDS"};
/// A deal has arrived for a hand that has not begun: the player may get ready.
inline constexpr Event<> EVT_GET_PLAYER_CARD_FINISH{"EVT_GET_PLAYER_CARD_FINISH"};

// The rewards of the novice rooms
/// 1 for a hand played (`num` counts it), 2 for the chest.
struct GreenHandRewardRequest {
  static constexpr int Played = 1;
  static constexpr int Chest = 2;

  int type = 0;
  int num = 0;
  static constexpr auto keys() {
    return std::tuple(key("type", &GreenHandRewardRequest::type, 1, 2),
                      key("num", &GreenHandRewardRequest::num, 0, INT32_MAX));
  }
};
inline constexpr Event<GreenHandRewardRequest> EVT_GET_GREEN_HAND_REWARD{"EVT_GET_GREEN_HAND_REWARD"};
/// The reward's type.
inline constexpr Event<int> NTF_GET_GREEN_HAND_REWARD_INFO_FINISH{"NTF_GET_GREEN_HAND_REWARD_INFO_FINISH"};
/// What a hand played brought.
inline constexpr Event<std::vector<ZAWARDPROPINFO>> NTF_GET_GREEN_HAND_USER_REWARD_FINISH{
    "NTF_GET_GREEN_HAND_USER_REWARD_FINISH"};
inline constexpr Event<> NTF_GET_NEWUSER_BOX_INFO_FAILED{"NTF_GET_NEWUSER_BOX_INFO_FAILED"};
inline constexpr Event<> NTF_CHEST_GET_REWARD{"NTF_CHEST_GET_REWARD"};

// The novice table
/// The play-type panel: 1 classic, 2 frying, 3 one deck.
inline constexpr Event<int> VIEW_SELECT_GREEN_HAND_GAME{"VIEW_SELECT_GREEN_HAND_GAME"};
