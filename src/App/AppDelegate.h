// The application: builds the long-lived services at launch and follows background and foreground.
#pragma once

#include <memory>

#include "Platform/Engine/Host/Director.h"

class AppDelegate : public engine::Application {
 public:
  AppDelegate();
  /// Removes every mediator, then ends the services. `engine::endRun` comes after it.
  ~AppDelegate() override;

  void onLaunch() override;
  void onEnterBackground() override;
  void onEnterForeground() override;

 private:
  struct Services;

  void initialize();
  void startScene();

  std::unique_ptr<Services> services_;
};
