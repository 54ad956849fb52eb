// The compass in the middle of the table that points at the seats giving cards across the river.
#pragma once

#include <array>

#include "Platform/Engine/Scene/Node.h"
#include "Records/Seats.h"

class Main5RiverIndicator : public engine::Node {
 public:
  Main5RiverIndicator();

  void updateIndicatorBySeat(ViewSeat seat, bool on);
  void reset();
  bool isAnyItemVisible() const;

 private:
  std::array<engine::Node*, SEAT_COUNT> arrows_{};
};
