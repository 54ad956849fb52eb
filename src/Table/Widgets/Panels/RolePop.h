// The speech bubble beside a seat. It shows one line at a time, and scrolls a long text to its second.
#pragma once

#include "Platform/Engine/Text/Label.h"
#include "Records/Seats.h"

class RolePop : public engine::Node {
 public:
  /// Whether it stands above or below its tail.
  enum class Type { Up = 0, Down = 1 };

  RolePop(Type type, ViewSeat viewSeat);

  void setLocation(engine::Point location);
  void popChatInfo(std::string text);
  /// The factor on all its times.
  float getSpeed() const { return SPEED; }
  float getValidWidth(std::string_view text) const;

 private:
  static constexpr float SPEED = 1;

  void setText(std::string text);

  float lineY_;
  engine::Size bubbleSize_;
  engine::Point location_;
  engine::Node* bubble_;
  engine::Label* textLabel_;
};
