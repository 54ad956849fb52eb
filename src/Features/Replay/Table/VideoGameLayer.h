// The table of a replay: a room's table whose four hands lie open, seen from the recorded player's seat, with the
// replay's controls, its bottom panel and multiple, and the replay's own result. It starts the playback itself.
#pragma once

#include <array>
#include <map>
#include <vector>

#include "Records/Events/ReplayEvents.h"
#include "Table/Layers/RoomTableLayer.h"

namespace engine {
class Label;
}
class VideoBottomCards;
class VideoOptionLayer;
struct VideoProcess;

class VideoGameLayer : public RoomTableLayer {
 public:
  explicit VideoGameLayer(const TableMode& mode);

  /// The hand is played again from its first frame.
  void restart() override;
  void updateResult(bool reopen) override;

  VideoOptionLayer* options() const { return optionPanel_; }
  VideoBottomCards* bottomCards() const { return bottomCardsPanel_; }

 private:
  void onEnter() override;

  ViewSeat viewSeat(int realSeat) const override;
  int realSeat(ViewSeat viewSeat) const override;
  PKROOM currentRoom() const override;

  void onGameStart() override;
  void onPlay(const ZZPLAYSEQS& play) override;
  void onFollow(const ZZPLAYSEQS& play) override;
  void onMultipleMain(int multiple) override;
  void onDigOut(int multiple) override;
  void showTrumping(const ZZPLAYSEQS& play) override;
  void onResult() override;
  void showResultView(const ZZGAMERESULT& result, bool reopen) override;

  /// Takes away what a step back or a seek may have left: the bottom row, an open result, the river's mark.
  void onVideoClear();
  void onVideoProcess(const VideoProcess& notice);
  void onShowBottomCards(bool shown);
  void markBottomCards(const ZZHANDSEQS& received);
  /// The trick as the game model holds it, laid out without sound or animation.
  void layTrick();

  /// Before the first lead the table shows the declarations and burials of the steps so far: each step played
  /// forward notes what lies at the seats, and a step back to it lays that out again.
  void onVideoStep(const VideoSteps& steps);
  bool ledBefore(int step) const;

  std::map<int, std::array<std::vector<int>, SEAT_COUNT>> declaredAt_;
  VideoBottomCards* bottomCardsPanel_;
  VideoOptionLayer* optionPanel_;
  engine::Label* multipleLabel_;
};
