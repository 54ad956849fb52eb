// The dialogs of the phone box and the e-mail box, one family: a verification dialog (an address and a code),
// a password dialog (a new password) and the e-mail binding dialog. What differs is in a `BoxKind`.
#pragma once

#include <functional>

#include "Core/Util/Validation.h"
#include "Records/AccountForms.h"
#include "Records/Event.h"
#include "UI/Dialogs/BaseEditDialog.h"

class VerifyCodeButton;

struct BoxKind {
  const char* addressCaption;
  MaskMode mask;
  EditArea addressBox;
  const char* codeIcon;
  float codeGap;
  bool (*checkAddress)(std::string_view);
  float okWidth;
  const char* passwordAddressCaption;
  float newPasswordSize;
  /// The new password's placeholder turns grey as editing begins.
  bool greysPasswordPlaceholder;
  Event<> begin;
  Event<std::string> failed;
  Event<> finish;
};

extern const BoxKind PHONE_BOX, EMAIL_BOX;

/// Shows the overlay while its controller works, toasts what it reports and closes when it is done.
class BoxBaseDialog : public BaseEditDialog {
 public:
  BoxBaseDialog(const BoxKind& kind, engine::Size size, std::string title);

 protected:
  void onEnter() override;
  void onExit() override;

  const BoxKind& kind_;
};

class BoxVerifyDialog : public BoxBaseDialog {
 public:
  static constexpr int CODE = 2;

  using Submit = std::function<void(const std::string& address, const std::string& code)>;
  /// Without an `address` the player types one. An empty `getCode` or `submit` sends nothing.
  BoxVerifyDialog(const BoxKind& kind, std::string title, std::string okText,
                  std::function<void(const std::string&)> getCode, Submit submit, std::string prompt,
                  std::string address);

 private:
  std::string address() const;
  void getCode();
  void submit();

  std::function<void(const std::string&)> getCode_;
  Submit submit_;
  std::string address_;
  VerifyCodeButton* codeButton_;
};

class BoxResetPasswordDialog : public BoxBaseDialog {
 public:
  static constexpr int PASSWORD = 3;

  using Submit = std::function<void(const std::string& password)>;
  BoxResetPasswordDialog(const BoxKind& kind, std::string title, std::string okText, std::string accountName,
                         std::string address, Submit submit);

 private:
  void editBoxEditingDidBegin(engine::EditBox* box) override;
};

// The twins of each kind.
template <const BoxKind& Kind>
class KindVerifyDialog : public BoxVerifyDialog {
 public:
  KindVerifyDialog(std::string title, std::string okText, std::function<void(const std::string&)> getCode,
                   Submit submit, std::string prompt, std::string address)
      : BoxVerifyDialog(Kind, std::move(title), std::move(okText), std::move(getCode), std::move(submit),
                        std::move(prompt), std::move(address)) {}
};
using MobileVerifyDialog = KindVerifyDialog<PHONE_BOX>;
using EmailVerifyDialog = KindVerifyDialog<EMAIL_BOX>;

template <const BoxKind& Kind>
class KindResetPasswordDialog : public BoxResetPasswordDialog {
 public:
  KindResetPasswordDialog(std::string title, std::string okText, std::string accountName, std::string address,
                          Submit submit)
      : BoxResetPasswordDialog(Kind, std::move(title), std::move(okText), std::move(accountName), std::move(address),
                               std::move(submit)) {}
};
using MobileBoxResetPWDDialog = KindResetPasswordDialog<PHONE_BOX>;
using EmailBoxResetPWDDialog = KindResetPasswordDialog<EMAIL_BOX>;

class EmailBoxBindDialog : public BoxBaseDialog {
 public:
  static constexpr int EMAIL = 4, CODE = 2;

  EmailBoxBindDialog(std::string title, std::string okText, std::string accountName, Event<ZZEMAILBOX> submit);

 protected:
  void onEnter() override;

 private:
  void editBoxEditingDidBegin(engine::EditBox* box) override;
  void getCode();
  void submit();

  Event<ZZEMAILBOX> submit_;
  VerifyCodeButton* codeButton_;
};
