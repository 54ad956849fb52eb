// The horn with its count at a private room's table: it opens the room's horn dialog, or offers horns to a player
// who has none, and wiggles now and then to be noticed.
#pragma once

#include "Core/EventWrapper.h"
#include "Platform/Engine/Scene/Node.h"

namespace engine {
class Label;
}

class Horn : public engine::Node, public EventWrapper {
 public:
  explicit Horn(bool shake);

  void updateData();
  engine::Node* badge() const { return badge_; }
  engine::Size naturalBadgeSize() const { return naturalBadge_; }

 private:
  void onEnter() override;
  void onExit() override;
  void onClick();

  engine::Node* badge_;
  engine::Label* count_;
  engine::Size naturalBadge_;
  engine::Point rest_;
  bool shake_;
};
