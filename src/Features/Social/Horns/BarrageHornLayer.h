// The horns of the players at the table, running from right to left across its upper part in seven lanes.
#pragma once

#include <array>
#include <vector>

#include "Core/EventWrapper.h"
#include "Platform/Engine/Scene/Node.h"
#include "Records/Horn.h"

class MultipleLine;

class BarrageHornLayer : public engine::Layer, public EventWrapper {
 public:
  static constexpr int LANES = 7;
  static constexpr float LANE_AREA_HEIGHT = 414;

  BarrageHornLayer();

  /// Starts a line with the horn that the model keeps for the barrage.
  void onShowBarrageHorn();
  /// Removes every line at once.
  void clear();

  /// Lanes count from 1, at the bottom.
  const std::vector<MultipleLine*>& getMoveQueueByNum(int lane) const { return lanes_[lane - 1]; }
  bool isQueueMoveEnable(int lane) const;
  engine::Point getBarrageStartPosition(int lane) const;
  static float getShowItemMoveTime(float width);
  engine::Node* laneArea() const { return area_; }

 private:
  void onEnter() override;
  void onExit() override;

  void doActionBarrageHorn(const std::vector<ZZRICHTEXT>& segments);
  int getShowItemMoveQueue() const;
  int getCanMoveBarrageIndex(int lane) const;

  engine::Node* area_;
  std::array<std::vector<MultipleLine*>, LANES> lanes_;
};
