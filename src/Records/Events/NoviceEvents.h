// The events of the novice course: the guided first hand, its overlays and dialogs, and the new player's panels.
#pragma once

#include "Records/Event.h"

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
inline constexpr Event<> NTF_GET_NEWUSER_BOX_INFO_FAILED{"NTF_GET_NEWUSER_BOX_INFO_FAILED"};
inline constexpr Event<> NTF_CHEST_GET_REWARD{"NTF_CHEST_GET_REWARD"};
