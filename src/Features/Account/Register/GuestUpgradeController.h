// Turns a guest's account into a phone account that keeps the user id, or into one with an account name.
#pragma once

#include "Core/Controller.h"
#include "Features/Account/Register/PhoneAccountSteps.h"

struct GuestUpgradeResult;

class GuestUpgradeController : public Controller {
 public:
  GuestUpgradeController();

  /// The first rule of the account-name upgrade that the data breaks, or nothing.
  static std::string validateUpgrade(const ACCOUNTREGISTER& account);

 private:
  void doGuestUpgradeCommit(const REALNAMESUBMIT& form);
  void doUpgrade(const ACCOUNTREGISTER& account);
  void onUpgradeComplete(const GuestUpgradeResult& result);

  PhoneAccountSteps steps_;
  bool upgrading_ = false;
  ACCOUNTREGISTER account_;
};
