// Opens the settings in the form that the scene calls for.
#pragma once

#include "Core/CommonWindowMediator.h"
#include "Features/Hall/Settings/SettingLayer.h"

class SettingMediator : public CommonWindowMediator {
 public:
  SettingLayer* window() const { return window_.get(); }

 private:
  void addObserver() override;
  void onOpen() override;

  WindowSlot<SettingLayer> window_{this, LAYER_WINDOW};
};
