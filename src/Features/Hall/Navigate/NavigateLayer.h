// The frame round the home scene and the tournament rooms: the banner, the bar and, at home, the activities.
#pragma once

#include "Core/EventWrapper.h"
#include "Core/TimeTick.h"
#include "Platform/Engine/Scene/Node.h"

class NavigateBanner;
class NavigateModule;

class NavigateLayer : public engine::Layer, public TimeTick {
 public:
  /// Without the entrance, the banner's and the bar's buttons stand at their places from the start.
  explicit NavigateLayer(bool entrance = true);

  NavigateBanner* banner() const { return banner_; }
  NavigateModule* module() const { return module_; }
  /// Null outside the home scene, and while the activities are not built.
  engine::Node* activityPanel() const { return activities_; }

  /// Adds the betting button in 2 s, if it is allowed and missing.
  void updateItemVisible();
  void exitSceneAnimation();

 private:
  NavigateBanner* banner_;
  engine::Node* activities_ = nullptr;
  NavigateModule* module_;
};
