// A label for an amount of money or a score.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "Platform/Engine/Text/Label.h"

/// In its short form a large amount is written in 万 or 亿.
class MoneyCom : public engine::Label {
 public:
  MoneyCom(std::uint64_t amount, float fontSize, engine::Color color = engine::Color::White, bool shortForm = false);
  MoneyCom(std::uint64_t amount, std::string_view fontFile, engine::Color color = engine::Color::White,
           bool shortForm = false);

  void updateMoney(std::uint64_t amount, bool oneDecimal = false);
  /// With its sign, in the colour of scores.
  void updateScore(std::int64_t score);
  void setFormat(bool shortForm) { shortForm_ = shortForm; }

 private:
  std::string calculateMoneyNum(std::uint64_t amount, bool oneDecimal) const;

  bool shortForm_;
  /// The colour to go back to while a score is shown.
  std::optional<engine::Color> moneyColor_;
};
