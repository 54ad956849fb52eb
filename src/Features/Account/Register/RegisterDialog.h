// The phone registration form, and its twin that upgrades a guest's account.
#pragma once

#include "Records/AccountForms.h"
#include "Records/Event.h"
#include "UI/Dialogs/BaseEditDialog.h"

class VerifyCodeButton;

class RegisterDialog : public BaseEditDialog {
 public:
  struct Kind {
    const char* title;
    Event<std::string> askCode;
    Event<PHONEVERIFY> verify;
    Event<> closed;
    bool backToLogin;
    /// Of the check mark in the agree box.
    engine::Point checkMark;
  };
  static const Kind REGISTER, UPGRADE;

  /// The rows' tags.
  static constexpr int PASSWORD = 1, CODE = 2, PHONE = 3;

  explicit RegisterDialog(const Kind& kind = REGISTER);

 protected:
  void onExit() override;

 private:
  void addRows();
  void addButtons();
  void getCode();
  void next();
  void showPassword(bool shown);

  const Kind& kind_;
  VerifyCodeButton* getCode_ = nullptr;
  Node* checkMark_ = nullptr;
  Node* showPassword_ = nullptr;
  Node* hidePassword_ = nullptr;
  bool agreed_ = false;
};

class UpgradeDialog : public RegisterDialog {
 public:
  UpgradeDialog() : RegisterDialog(UPGRADE) {}
};
