// Events of start-up, scenes, windows and the services that every feature uses.
#pragma once

#include "Records/ErrorNotice.h"
#include "Records/Event.h"
#include "Records/Places.h"

/// A toast on the running scene. Only the whole seconds count.
struct CommonTipInfo {
  std::string text;
  float x = 0;
  float y = 0;
  float seconds = 2;
};

inline constexpr Event<> EVT_ENTER_LOGO{"EVT_ENTER_LOGO"};
inline constexpr Event<> EVT_PRELOAD{"EVT_PRELOAD"};
inline constexpr Event<> NTF_PRELOAD_PROCESS{"NTF_PRELOAD_PROCESS"};
inline constexpr Event<> EVT_ENTER_HOME{"EVT_ENTER_HOME"};
struct SceneChange {
  SCENE_TYPE scene = SCENE_TYPE::Logo;
  ROOMTYPE room = ROOMTYPE::Offline;
  int roomId = -1;
  static constexpr auto keys() {
    return std::tuple(key("scene", &SceneChange::scene, 0, 6), key("room", &SceneChange::room, 0, 6),
                      key("roomid", &SceneChange::roomId, -1, INT32_MAX));
  }
};
inline constexpr Event<SceneChange> NTF_CHANGE_SCENE{"NTF_CHANGE_SCENE"};
/// Both carry the name of the window's mediator.
inline constexpr Event<std::string> NTF_OPEN_WINDOW{"NTF_OPEN_WINDOW"};
inline constexpr Event<std::string> NTF_CLOSE_WINDOW{"NTF_CLOSE_WINDOW"};
inline constexpr Event<int> EVT_REPORT_ACTION{"EVT_REPORT_ACTION"};
inline constexpr Event<CommonTipInfo> NTF_TIP_COMMON{"NTF_TIP_COMMON"};
/// Shows or hides the waiting overlay for code that cannot include it.
inline constexpr Event<bool> NTF_WAITING{"NTF_WAITING"};
inline constexpr Event<ErrorNotice> EVT_COMMON_ERROR{"EVT_COMMON_ERROR"};
inline constexpr Event<int> EVT_COMMON_ERROR_CODE{"EVT_COMMON_ERROR_CODE"};
/// What the common error of that code said is no longer so: its dialog, if it shows, goes.
inline constexpr Event<int> EVT_COMMON_ERROR_WITHDRAWN{"EVT_COMMON_ERROR_WITHDRAWN"};
inline constexpr Event<> EVT_CHECK_LOGIN{"EVT_CHECK_LOGIN"};
inline constexpr Event<int> EVT_GET_EXCHANG_FEE_INFO{"EVT_GET_EXCHANG_FEE_INFO"};
