// The events of replays.
#pragma once

#include <cstdint>
#include <string>

#include "Records/Event.h"
#include "Records/Events/ConnectionEvents.h"
#include "Records/Hand.h"
#include "Records/HandSteps.h"

// The model
inline constexpr Event<> EVT_PROCESS_SAVERESULT{"EVT_PROCESS_SAVERESULT"};
inline constexpr Event<float> UPDATE_VIDEO_VALUE{"UPDATE_VIDEO_VALUE"};  // the share of the frames played

// The list and the download
inline constexpr Event<> NTF_GET_VIDEO_LIST_END{"NTF_GET_VIDEO_LIST_END"};
inline constexpr Event<> NTF_UPDATE_VIDEO_ABSTRACT{"NTF_UPDATE_VIDEO_ABSTRACT"};
inline constexpr Event<> EVT_VIDEO_OTHER{"EVT_VIDEO_OTHER"};                             // reads the clipboard
inline constexpr Event<std::string> SHOW_VIDEO_OTHER_DIALOG{"SHOW_VIDEO_OTHER_DIALOG"};  // the copied id, if any
inline constexpr Event<std::string> NTF_GET_GAMEVIDEO_OTHER{"NTF_GET_GAMEVIDEO_OTHER"};  // a replay id
inline constexpr Event<std::string> EVT_DOWNLOAD_GAME_VIDEO{"EVT_DOWNLOAD_GAME_VIDEO"};  // the package's url
inline constexpr Event<std::string> NTF_GET_GAMEVIDEO_DATA{"NTF_GET_GAMEVIDEO_DATA"};    // the package's url
inline constexpr Event<std::string> EVT_DOWNLOAD_VIDEO_FAILED{"EVT_DOWNLOAD_VIDEO_FAILED"};

// The playback
inline constexpr Event<> EVT_PROCESS_START{"EVT_PROCESS_START"};
inline constexpr Event<> EVT_PROCESS_PLAY{"EVT_PROCESS_PLAY"};
inline constexpr Event<> EVT_PROCESS_PAUSE{"EVT_PROCESS_PAUSE"};
inline constexpr Event<> EVT_PROCESS_ADVANCE{"EVT_PROCESS_ADVANCE"};
inline constexpr Event<> EVT_PROCESS_ROLLBACK{"EVT_PROCESS_ROLLBACK"};
/// The share of the whole replay that a swipe moved.
inline constexpr Event<float> EVT_PROCESS_SLIDE_ADVANCE{"EVT_PROCESS_SLIDE_ADVANCE"};
inline constexpr Event<float> EVT_PROCESS_SLIDE_ROLLBACK{"EVT_PROCESS_SLIDE_ROLLBACK"};
inline constexpr Event<> EVT_REPLAY_VIDEO{"EVT_REPLAY_VIDEO"};  // from the first frame again
inline constexpr Event<> EVT_PROCESS_RESULT{"EVT_PROCESS_RESULT"};
inline constexpr Event<> EVT_PROCESS_END{"EVT_PROCESS_END"};

/// The step about to be shown, counted from 1, of all of them; 0 before the first.
struct VideoSteps {
  int curnum = 0;
  int totlenum = 0;
  static constexpr auto keys() {
    return std::tuple(key("curnum", &VideoSteps::curnum), key("totlenum", &VideoSteps::totlenum));
  }
};
inline constexpr Event<VideoSteps> UPDATE_VIDEO_TIMES{"UPDATE_VIDEO_TIMES"};
inline constexpr Event<> NTF_VIDEO_OPTION_PLAY{"NTF_VIDEO_OPTION_PLAY"};  // the controls show "pause" again

// The replay's table
/// The step of the hand that a replay has reached; a text, when there is one, is shown for the seconds given.
struct VideoProcess {
  PROCESS process = PROCESS::None;
  int seconds = 0;
  int extra = 0;
  std::string text;
};
inline constexpr Event<VideoProcess> SHOW_VIDEO_PROCESS{"SHOW_VIDEO_PROCESS"};
inline constexpr Event<int> NTF_VIDEO_SCORE{"NTF_VIDEO_SCORE"};  // the points, set without a flight: a step back
/// The cards that a seat took in: the bottom, or the river cards of its partner.
inline constexpr Event<ZZHANDSEQS> NTF_VIDEO_SHOW_BOTTOM_CARDS{"NTF_VIDEO_SHOW_BOTTOM_CARDS"};
inline constexpr Event<bool> NTF_SHOW_BOTTOM_CARDS{"NTF_SHOW_BOTTOM_CARDS"};  // the buried cards beside the table
/// A step back over a play: the table lays out the trick as the game model now holds it.
inline constexpr Event<> NTF_VIDEO_TRICK{"NTF_VIDEO_TRICK"};
inline constexpr Event<PresetChat> NTF_VIDEO_PRESET_CHAT{"NTF_VIDEO_PRESET_CHAT"};
inline constexpr Event<ZZPROPTHROW> NTF_VIDEO_EXEC_EXPRESSION{"NTF_VIDEO_EXEC_EXPRESSION"};
