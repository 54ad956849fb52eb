// What the current match asks to sign up, item by item, with how to come by each.
#pragma once

#include <string>

#include "Platform/Engine/Scene/Node.h"

/// Takes every touch; one that ends outside its box takes it away.
class MatchCondition : public engine::Node {
 public:
  static constexpr float WIDTH = 710, ROW_HEIGHT = 112;

  MatchCondition();

  /// A row: the fee, and under it the way to come by it.
  static RefPtr<engine::Node> createMatchCondition(const std::string& line1, const std::string& line2);
  engine::Node* box() const { return box_; }

 private:
  engine::Node* box_;
};
