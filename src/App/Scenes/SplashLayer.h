// The start screen: the logo, then the loading view with its progress bar.
#pragma once

#include "Core/Mediator.h"
#include "Platform/Engine/Scene/ProgressTimer.h"

class SplashLayer : public engine::Layer {
 public:
  SplashLayer();
  void updateProgress(float percent);

 private:
  void onEnter() override;
  void replaceLogo();
  void addScenery();
  void addProgressBar();

  engine::ProgressTimer* bar_ = nullptr;
  engine::Sprite* light_ = nullptr;
};

class SplashMediator : public Mediator {
  void addObserver() override;
  void onRegister() override { splash_.open(); }

  WindowSlot<SplashLayer> splash_{this, LAYER_NAVIGATE};
};
