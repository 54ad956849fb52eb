// Drives the way from the launch to the home scene: start screen, loading, home.
#pragma once

#include "Core/Controller.h"

class PreloadController : public Controller {
 public:
  PreloadController();

 private:
  void onPreLoad();
  void onPreloadBegin();
  void onFileLoaded();
  void onDelay();
  void checkReplaceScene();

  bool delayDone_ = false;
};
