// A seat's beans, or its points in a tournament, beside their icon.
#pragma once

#include <cstdint>

#include "Platform/Engine/Scene/Node.h"
#include "Records/TableMode.h"

class MoneyCom;

class MoneyBar : public engine::Node {
 public:
  MoneyBar(const TableMode& mode, int fontSize, float iconScale);

  /// Whether this table plays for tournament points.
  static bool countsPoints(const TableMode& mode);

  void updateMoney(std::uint64_t amount, bool oneDecimal);
  void updateScore(std::int64_t score);

 private:
  void fitText();

  MoneyCom* amountText_;
  float margin_;
};
