// The account-safety page: the account name, the real name, the phone, the e-mail and the password, each with
// the button that starts its protected action; and the choice between proving the identity by phone or e-mail.
#pragma once

#include "UI/Dialogs/CommonBaseDialog.h"

/// The real-name entry on the page.
class RealName : public engine::Node, public EventWrapper {
 public:
  RealName(int status, const std::string& text);

 private:
  static void onMenuClick();
};

/// Every button closes the page.
class AccountSafeLayer : public CommonBaseDialog {
 public:
  AccountSafeLayer();

 protected:
  void onEnter() override;
  void onExit() override;

 private:
  void onMenuClick(int button);
};

class VerifySelectDialog : public CommonBaseDialog {
 public:
  explicit VerifySelectDialog(int action);
};
