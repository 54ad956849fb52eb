// The security check before a protected action, the proof of identity by phone or e-mail, the password change
// and the one-time user name.
#pragma once

#include "Core/Controller.h"
#include "Records/AccountForms.h"

struct AccountPrecheckResult;

class AccountController : public Controller {
 public:
  AccountController();

 private:
  void precheck(int action);
  void doAccountPrecheck(int action);
  void doAction(const AccountPrecheckResult& result);
  static void doDirectAction(int action);
  static void doVerifyAction(int action);
  static void verifyMobile(int action, const std::string& phone);
  static void verifyEmail(int action, const std::string& email);
  static void doAccountVerifyCode();
  static void doAccountVerify(int verifyType, const std::string& code);
  void doAccountModifyPassword(const std::string& password, int verifyType);
  static void doAccountSetupRefId(const std::string& name);

  int pendingAction_ = 0;
  std::string newPassword_;
};
