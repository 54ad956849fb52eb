// Which places of the daily ranking earn which rewards, section by section.
#pragma once

#include <string>
#include <vector>

#include "Records/Web/Tournaments.h"
#include "UI/Dialogs/BoxDialog.h"

class MatchRewardDetail : public BoxDialog {
 public:
  MatchRewardDetail();

  /// The sections' height together, with the gaps between them.
  static float CalRewardHeight(const std::vector<ZZMATCHREWARDDETAIL>& sections);

 private:
  void onClose() override;
  /// A tap beside the panel leaves it open.
  void onTouchBlank() override {}
};

/// A section's title over its places, first to last.
RefPtr<engine::Node> rewardCell(const std::string& title, const std::vector<std::string>& texts);
