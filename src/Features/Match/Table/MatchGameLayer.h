// The table of a tournament: hands played as at an online table, with the match's notice bar above them, the match
// points floating over the seats at a result, the out stamps of the players who leave the match, and the waiting
// panel between hands. It opens no result of its own: the match's dialogs show where the player stands.
#pragma once

#include "Table/Layers/RoomTableLayer.h"

class MatchNotice;
class MatchWaitingLayer;

class MatchGameLayer : public RoomTableLayer {
 public:
  explicit MatchGameLayer(const TableMode& mode);

  MatchNotice* notice() const { return notice_; }
  /// Null while none is shown.
  MatchWaitingLayer* waitingLayer() const { return waiting_.get(); }

  /// How long after a result the match points float and the out stamps appear.
  static constexpr float RESULT_MARKS_SECONDS = 1.0f;

 private:
  void onEnter() override;
  void onGameStart() override;
  void onResult() override;
  void delayMoneyChange() override;
  void showResultView(const ZZGAMERESULT& result, bool reopen) override;

  /// While the match fills up the seats stay hidden.
  void onRoleVisible(bool visible);
  void onAddMatchWaitingLayer();
  void onCloseMatchWaitingLayer();
  void delayMatchOut();

  MatchNotice* notice_;
  Node* waitingHost_;
  RefPtr<MatchWaitingLayer> waiting_;
};
