// Replays: fetches the list and another player's entry, downloads and opens a package, leaves it again, recognises
// a replay passed on through the clipboard, and runs the playback's clock and controls.
#pragma once

#include <string>

#include "Core/Controller.h"
#include "Features/Replay/Playback/GameVideoLogic.h"
#include "Platform/Engine/Base/Object.h"

class GameVideoController : public Controller {
 public:
  GameVideoController();
  ~GameVideoController() override;

  /// A frame is taken this often.
  static constexpr float FRAME_SECONDS = 1.0f;
  /// The bottom cards stay this much longer.
  static constexpr float BOTTOM_SECONDS = 3.0f;

 private:
  // The list, the download and the scene.
  void doGetGameVideoList(Event<> answer);
  void doGetGameVideo(const std::string& replayId);
  void download(const std::string& url);
  void enter(const std::string& url);
  void downloadFailed();
  void leave();
  void onVideoOther();
  void setDecks();

  // The clock.
  void start();
  void startPlayBackVideo();
  void startClock();
  void stopClock();
  void doProcess();
  void scheduleCoverDelay();
  void doRoleStatus();
  void advance(int steps);
  void back(int steps);
  void pause();
  void restart();
  int stepsOf(float share) const;
  /// Shows frame `index` as the next, and hands it over when it is played.
  void take(int index);

  RefPtr<GameVideoLogic> logic_;
};
