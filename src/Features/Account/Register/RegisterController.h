// Registers a new account: by phone, in three steps with the real-name form between, or by an account name.
#pragma once

#include "Core/Controller.h"
#include "Features/Account/Register/PhoneAccountSteps.h"

class RegisterController : public Controller {
 public:
  RegisterController();

 private:
  void doRegisterCommit(const REALNAMESUBMIT& form);
  void doRegister(const ACCOUNTREGISTER& account);

  PhoneAccountSteps steps_;
  bool registering_ = false;
  std::string accountName_;
  std::string password_;
};
