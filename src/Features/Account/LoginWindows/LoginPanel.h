// The choice of how to log in, and the warning that comes before a guest login.
#pragma once

#include "UI/Dialogs/CommonBaseDialog.h"

/// A bar along the bottom of the screen.
class LoginPanel : public util::ModalLayer {
 public:
  LoginPanel();

 private:
  void addChoices();
  void addService();

  Node* bar_;
};

class GuestLoginTipDialog : public CommonBaseDialog {
 public:
  GuestLoginTipDialog();

 private:
  void addAdvice();
  void addButtons();
  void onClose() override;
};
