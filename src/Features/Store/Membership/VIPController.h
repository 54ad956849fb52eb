// The membership's web work: its state and configuration, the members'-day gift bag and the privileges on trial.
#pragma once

#include <vector>

#include "Core/Controller.h"

class VIPController : public Controller {
 public:
  VIPController();

 private:
  void doGetVIPInfo();
  void doGetVIPConfig();
  void doGetVIPAwardInfo();
  void doGetVIPExperience();
  void doGetVipExpOptions(int mode);
  void doVipExpConfirmOptions(const std::vector<int>& ids);
  void doGetMyPrivilegesInfo();
};

/// Asks again for a configuration that failed, and after three tries asks the player to log in again.
class CheckWholeConfigController : public Controller {
 public:
  static constexpr int RETRIES = 3;

  CheckWholeConfigController();

 private:
  void againGetVIPConfig();

  /// Over the whole run.
  int failures_ = 0;
};
