// The phone box and the e-mail box: binding, changing and unbinding, and the recovery of a forgotten password
// by a code sent to the bound phone or address.
#pragma once

#include "Core/Controller.h"
#include "Records/AccountForms.h"

class MobileBoxController : public Controller {
 public:
  MobileBoxController();

 private:
  void doMobilePWDValidate(const ZZMOBILE& typed);
  void doMobileResetPWD(const ZZMOBILE& typed);

  int authCode_ = 0;
  std::string accountName_;
  std::string newPassword_;
};

class EmailBoxController : public Controller {
 public:
  EmailBoxController();

 private:
  void doEmailForgetPWDReset(const ZZEMAILBOX& typed);

  std::string accountName_;
  std::string newPassword_;
};
