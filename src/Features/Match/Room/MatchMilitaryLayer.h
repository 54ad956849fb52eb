// The player's match record: the date, the match, the place reached and the reward of each match, the last first.
#pragma once

#include <vector>

#include "Records/Web/Tournaments.h"
#include "UI/Dialogs/BoxDialog.h"

namespace engine {
class Label;
}

class MatchMilitaryItem : public engine::Node {
 public:
  static constexpr engine::Size SIZE{854, 60};

  explicit MatchMilitaryItem(const ZZMATCHMILITARYINFO& entry);

  void setMatchTime(std::string text);
  void setMatchContent(std::string text);
  void setMatchRank(int rank);
  void setMatchReward(std::string text);

 private:
  engine::Label* time_;
  engine::Label* content_;
  engine::Label* rank_;
  engine::Label* reward_;
};

/// Reads the record once, when it is built; touches never reach the rooms beneath.
class MatchMilitaryLayer : public BoxDialog {
 public:
  MatchMilitaryLayer();

  /// The rows, top first.
  const std::vector<MatchMilitaryItem*>& rows() const { return rows_; }

 private:
  void onClose() override { onMenuClose(); }
  void onTouchBlank() override {}
  void onMenuClose();

  void initView();
  void initLabels();
  void showMilitaryByVector(const std::vector<ZZMATCHMILITARYINFO>& entries);
  void showMilitaryByScrollView(const std::vector<ZZMATCHMILITARYINFO>& entries);
  void addRows(engine::Node* list, const std::vector<ZZMATCHMILITARYINFO>& entries, float firstMiddle);

  std::vector<MatchMilitaryItem*> rows_;
};
