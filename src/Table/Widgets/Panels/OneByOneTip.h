// The banner between consecutive games, which counts down to the next and warns against leaving.
#pragma once

#include <ctime>

#include "Platform/Engine/Text/Label.h"

class OneByOneTip : public engine::Layer {
 public:
  explicit OneByOneTip(int seconds);

 protected:
  void onEnter() override;

 private:
  void onTick();

  int shownSeconds_;
  std::time_t deadline_;
  engine::Label* countdown_;
};
