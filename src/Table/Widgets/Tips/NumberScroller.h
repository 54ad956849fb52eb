// The points that lie on the table in this trick, on a counter whose digits roll.
#pragma once

#include "Platform/Engine/Scene/Node.h"

/// A strip of the ten digits, `step` apart, of which the counter shows one.
class NumberColumn : public engine::Node {
 public:
  explicit NumberColumn(int step);

  void setNumber(int digit, float seconds);
  void setNumberWithoutAnimation(int digit);

 private:
  Node* strip_;
  int step_;
};

class NumberScroller : public engine::Node {
 public:
  NumberScroller(int count, int columnWidth, int step);

  /// Between resets it only counts up: a smaller number is ignored.
  void setNumber(int number) { countUpTo(number, true); }
  void setNumberWithoutAnimation(int number) { countUpTo(number, false); }
  void resetNum();
  int getNumber() const { return number_; }
  /// How long the following rolls take.
  void setTime(float seconds) { rollSeconds_ = seconds; }

 private:
  void countUpTo(int number, bool rolling);

  /// From the units up.
  std::vector<NumberColumn*> columns_;
  Node* unitLabel_;
  int number_ = 0;
  float rollSeconds_ = 1;
};
