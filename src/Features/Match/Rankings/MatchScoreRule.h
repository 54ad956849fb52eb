// How many points each range of places earns in the daily ranking.
#pragma once

#include <string>

#include "Records/Web/Tournaments.h"
#include "UI/Dialogs/BoxDialog.h"

class MatchScoreRule : public BoxDialog {
 public:
  MatchScoreRule();

  /// "4 - 10", or the one place when the range holds no other.
  static std::string rankRange(const ZZMATCHSCORERULE& rule);

 private:
  void onClose() override;
  /// A tap beside the panel leaves it open.
  void onTouchBlank() override {}
};
