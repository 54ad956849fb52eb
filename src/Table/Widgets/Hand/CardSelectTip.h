// The banner over the own hand that says how many cards to pick, and how many are picked.
#pragma once

#include "Platform/Engine/Scene/Node.h"

enum class TIP_CARD_TIP_TYPE { Pick = 0, River = 1, RiverBack = 2 };

class CardSelectTip : public engine::Node {
 public:
  /// Score limits that are none.
  static constexpr int NOT_BURYING = -1, NO_LIMIT = 0;

  struct Options {
    TIP_CARD_TIP_TYPE kind = TIP_CARD_TIP_TYPE::Pick;
    int total = 0;
    engine::Color textColor = engine::Color::White;
    engine::Color numberColor{255, 228, 0};
    std::string background;
    int textSize = 26;
    int numberSize = 28;
    /// The most points that may be buried.
    int scoreLimit = NOT_BURYING;
  };

  explicit CardSelectTip(Options options);

  void updateSelectedCount(int count, int score);
  int getTotal() const { return options_.total; }
  int getSelectedCount() const { return count_; }
  int getScoreSelected() const { return score_; }

 private:
  void updateView();
  RefPtr<engine::Node> makeCountLine() const;
  RefPtr<engine::Node> makeLine(std::string prefix, int number, std::string suffix) const;

  Options options_;
  int count_ = 0;
  int score_ = 0;
};
