// Holds the rankings window: opens it on a board's kind, refreshes it while open, and opens the recharge
// board's award dialog.
#pragma once

#include "Core/CommonWindowMediator.h"
#include "Features/Social/Rankings/RankLayer.h"

class RankMediator : public CommonWindowMediator {
 public:
  static constexpr char NAME[] = "RankMediator";

  RankLayer* window() const { return rankLayer_.get(); }

 private:
  void addObserver() override;
  void onClose() override;
  void onOpenRank(int kind);

  WindowSlot<RankLayer> rankLayer_{this, LAYER_WINDOW};
};
