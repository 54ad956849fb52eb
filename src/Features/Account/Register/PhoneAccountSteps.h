// The three web steps that a phone registration and a guest upgrade share: a code by SMS, the verification
// of phone, password and code, and the commit that the real-name form sends.
#pragma once

#include <string>

#include "Net/Web/WebManager.h"
#include "Records/AccountForms.h"

struct RegisterValidateResult;

class PhoneAccountSteps {
 public:
  struct Endpoints {
    bool (WebManager::*askCode)(WebManager::Text mobile, WebCallback<WebResult> done);
    bool (WebManager::*verify)(WebManager::Text mobile, WebManager::Text password, WebManager::Text code,
                               WebCallback<RegisterValidateResult> done);
    /// What the real-name form finishes once the code is verified.
    int realNameForm;
    /// Closes the form before the real-name form opens; 0 leaves it open below.
    int closesDialog;
  };

  explicit PhoneAccountSteps(Endpoints endpoints) : endpoints_(endpoints) {}

  void askCode(const std::string& phone);
  /// The form has closed: the verifications sent from it so far lead nowhere.
  void dropPending() { dropped_ = sent_; }
  void verify(const PHONEVERIFY& typed);
  /// Sends the commit by `send`, and on its success logs in with the new account.
  void commit(const std::function<void(WebCallback<WebResult>)>& send, std::function<void()> afterLogin = {});

  /// Kept from the verification until the next one; only to hand them to the commit and the login.
  const std::string& phone() const { return phone_; }
  const std::string& password() const { return password_; }

 private:
  Endpoints endpoints_;
  std::string phone_;
  std::string password_;
  int sent_ = 0;
  int dropped_ = 0;
};
