// A recorded hand: its players and the game server's messages.
#pragma once

#include <string>
#include <vector>

#include "Records/MessageIds.h"
#include "Records/Web/Replays.h"

struct ZZPLAYFRAME {
  int timebase = 0;
  MsgId msgtype{};
  std::string msgcontent;
  bool play = true;  ///< A frame that is not played still counts as a step of the replay.
};

struct ZZPLAYBACKPACKAGE {
  std::string playbackid;
  std::vector<ZZVIDEOUSER> users;
  std::vector<ZZPLAYFRAME> frames;
};
