// The table of a private room: the players choose their seats, and the table is turned as from the seat held last
// while the player stands; a practice room ends with the total of its hands.
#pragma once

#include "Table/Layers/RoomTableLayer.h"

class PrivyGameLayer : public RoomTableLayer {
 public:
  explicit PrivyGameLayer(const TableMode& mode);

  /// How long the seats take to turn when the player sits down or moves.
  static constexpr float SEAT_MOVE_SECONDS = 0.4f;

 private:
  void onEnter() override;
  ViewSeat viewSeat(int realSeat) const override;
  int realSeat(ViewSeat viewSeat) const override;
  void showResultView(const ZZGAMERESULT& result, bool reopen) override;
  void onGameStart() override;
  /// A practice room's hands move no beans.
  bool floatsMoneyChange() const override { return mode_.staked; }

  /// The real seat shown at the bottom: the one held, else the last one held, else 0.
  int baseSeat() const;
  void refreshSeats();
  void onPrivySeats();
  /// Every seat goes `steps` places round; refused while a move runs.
  void moveSeats(int steps);
  void onMyStandUp();
  void onPracticeEnd();

  bool seatMoving_ = false;
};
