// The events of the membership: its state, the members'-day gift bag and the privileges on trial.
#pragma once

#include <string>
#include <vector>

#include "Records/Event.h"

inline constexpr Event<> NTF_GET_VIP_INFO_BEGIN{"NTF_GET_VIP_INFO_BEGIN"};
inline constexpr Event<> NTF_GET_VIP_INFO_FINISH{"NTF_GET_VIP_INFO_FINISH"};
/// Sent for every failure, a lost connection included, and nothing else is shown.
inline constexpr Event<> NTF_GET_VIP_INFO_FAILED{"NTF_GET_VIP_INFO_FAILED"};
/// A failed membership configuration, for another try.
inline constexpr Event<> EVT_GET_VIPCONFIG_ERROR{"EVT_GET_VIPCONFIG_ERROR"};

inline constexpr Event<> EVT_GET_VIP_AWARD_INFO{"EVT_GET_VIP_AWARD_INFO"};
/// The animation of props received; 0 for the members'-day gift bag.
inline constexpr Event<int> NTF_OPEN_GET_PROP_ANIMATION{"NTF_OPEN_GET_PROP_ANIMATION"};
/// The animation of the gift bag's props has ended.
inline constexpr Event<> NTF_GET_VIP_AWARD_FINISH{"NTF_GET_VIP_AWARD_FINISH"};

/// The seven days of membership on trial.
inline constexpr Event<> EVT_GET_VIP_EXPERIENCE{"EVT_GET_VIP_EXPERIENCE"};
inline constexpr Event<> NTF_GET_VIP_EXPERIENCE_BEGAN{"NTF_GET_VIP_EXPERIENCE_BEGAN"};
inline constexpr Event<> NTF_GET_VIP_EXPERIENCE_FINISH{"NTF_GET_VIP_EXPERIENCE_FINISH"};
/// Why the seven days on trial were refused.
struct TrialRefusal {
  int code = 0;
  std::string message;
  static constexpr auto keys() {
    return std::tuple(key("code", &TrialRefusal::code), key("message", &TrialRefusal::message));
  }
};
inline constexpr Event<TrialRefusal> NTF_GET_VIP_EXPERIENCE_FAILED{"NTF_GET_VIP_EXPERIENCE_FAILED"};

/// The offer of privileges to try has arrived, for the page to open or refresh.
inline constexpr Event<> NTF_VIP_EXP_OPTIONS_FINISH{"NTF_VIP_EXP_OPTIONS_FINISH"};
/// The privileges chosen to try today, oldest choice first.
inline constexpr Event<std::vector<int>> EVT_VIP_EXP_CONFIRM_OPTIONS{"EVT_VIP_EXP_CONFIRM_OPTIONS"};
/// A card of the trial page has been chosen: its privilege.
inline constexpr Event<int> NTF_VIP_EXP_SELECT_PRIVILEGE{"NTF_VIP_EXP_SELECT_PRIVILEGE"};
