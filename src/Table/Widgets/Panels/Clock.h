// The turn clock, which moves to the seat whose turn it is and counts its seconds down.
#pragma once

#include <vector>

#include "Core/EventWrapper.h"
#include "Platform/Engine/Graphics/Texture.h"
#include "Platform/Engine/Scene/Node.h"

/// Where the engine's namespace is in use, write `::Clock`.
class Clock : public engine::Node, public EventWrapper {
 public:
  Clock();

  /// With less than a second it only shows whose turn it is.
  void update(engine::Point position, int seconds);
  void updateTickTime(int seconds);
  void updatePosition(engine::Point position);
  void clear();

  /// Whether it shows itself at the next update.
  bool getClockVisible() const { return clockVisible_; }
  void setClockVisible(bool visible) { clockVisible_ = visible; }

 protected:
  void onEnter() override;
  void onExit() override;

 private:
  void onTick();
  void showSeconds();
  void stopCounting();
  void resetIcon();

  engine::Node* icon_;
  engine::Node* numberHolder_;
  engine::Point homePosition_;
  bool putAway_ = true;
  int secondsLeft_ = 0;
  int tickSoundId_ = 0;
  bool clockVisible_ = true;
  /// Its digits and its last word, held so that they are decoded ahead.
  std::vector<engine::Picture> shownLater_;
};
