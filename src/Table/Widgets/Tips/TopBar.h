// The time of day and the battery, in the table's top right corner.
#pragma once

#include "Platform/Engine/Scene/ProgressTimer.h"
#include "Platform/Engine/Text/Label.h"

class CurrentTime : public engine::Label {
 public:
  CurrentTime(float fontSize, engine::Color color);

 protected:
  void onEnter() override;

 private:
  void onUpdate();
};

/// A gauge of four steps.
class Battery : public engine::Node {
 public:
  Battery();

  /// Below a tenth the gauge keeps its last step.
  void showLevel(float percent);

 protected:
  void onEnter() override;

 private:
  void onUpdateTime();

  engine::ProgressTimer* level_;
};

class TopBar : public engine::Node {
 public:
  TopBar();
};
