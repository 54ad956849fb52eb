#include "Features/Account/Security/AccountSafetyMediator.h"

#include "Core/ScreenRequests.h"
#include "Features/Account/Security/AccountSafeLayer.h"
#include "Features/Account/Security/BoxDialogs.h"
#include "Features/Account/Security/UserNameDialogs.h"
#include "Models/AppModel.h"
#include "Models/UserModel.h"
#include "Records/Events/RegisterEvents.h"
#include "Records/Events/SecurityEvents.h"

namespace {

template <class Record>
BoxVerifyDialog::Submit sending(Event<Record> event) {
  return [event](const std::string& address, const std::string& code) {
    Record typed;
    if constexpr (std::is_same_v<Record, ZZMOBILE>) {
      typed.mobile = address;
    } else {
      typed.email = address;
    }
    typed.verifyCode = code;
    dispatchEvent(event, typed);
  };
}

std::function<void(const std::string&)> asking(Event<std::string> event) {
  return [event](const std::string& address) { dispatchEvent(event, address); };
}

void askForIdentityCode(const std::string&) { dispatchEvent(EVT_ACCOUNT_VERIFYCODE); }

}  // namespace

void AccountSafetyMediator::addObserver() {
  addEventListener(NTF_GET_REAL_NAME_INFO_FINISH, [this] {
    hideWaiting();
    page_.open<AccountSafeLayer>();
  });
  addEventListener(NTF_SELECT_VERIFYTYPE, [this](int action) { choice_.open<VerifySelectDialog>(action); });

  const auto phone = [this](const char* title, const char* ok, auto getCode, auto submit, const char* prompt,
                            std::string address) {
    verify_.open<MobileVerifyDialog>(title, ok, getCode, submit, prompt, std::move(address));
  };
  const auto email = [this](const char* title, const char* ok, auto getCode, auto submit, const char* prompt,
                            std::string address) {
    verify_.open<EmailVerifyDialog>(title, ok, getCode, submit, prompt, std::move(address));
  };
  addEventListener(NTF_SHOW_BIND_MOBILEDIALOG, [=] {
    phone("绑定手机", "绑定", asking(EVT_MOBILEBOX_BIND_VERIFYCODE), sending(EVT_MOBILEBOX_BIND), "", "");
  });
  addEventListener(NTF_MOBILE_MODIFY, [=] {
    phone("更换手机", "更换", asking(EVT_MOBILEBOX_BIND_VERIFYCODE), sending(EVT_MOBILEBOX_BIND),
          "验证成功，请输入新手机号并验证", "");
  });
  addEventListener(NTF_ACCOUNT_VERIFYMOBILE, [=](const std::string& bound) {
    phone("验证手机", "验证", askForIdentityCode, sending(EVT_ACCOUNT_VERIFYMOBILE), "验证手机号成功后可进行下一步操作",
          bound);
  });
  addEventListener(NTF_SHOW_FINDPWD_MOBILE, [=] {
    phone("验证手机", "验证", asking(EVT_MOBILEBOX_FINDPWD_VERIFYCODE), sending(EVT_MOBILEBOX_PWD_VALIDATE),
          "验证手机号后即可重置密码，请输入绑定的手机号", "");
  });
  addEventListener(NTF_ACCOUNT_VERIFYEMAIL, [=](const std::string& bound) {
    email("验证邮箱", "验证", askForIdentityCode, sending(EVT_ACCOUNT_VERIFYEMAIL), "验证邮箱成功后可进行下一步操作",
          bound);
  });
  addEventListener(NTF_SHOW_FINDPWD_EMAIL, [=] {
    email("验证邮箱", "验证", asking(EVT_EMAILBOX_FORGETPWD_VERIFYCODE), sending(EVT_EMAILBOX_PWD_VALIDATE),
          "验证邮箱后即可重置密码，请输入绑定的邮箱", "");
  });
  addEventListener(NTF_SHOW_BIND_EMAILDIALOG, [this] {
    verify_.open<EmailBoxBindDialog>("绑定邮箱", "绑 定", models().getUserModel()->getMyUserName(), EVT_EMAILBOX_BIND);
  });

  // The phone's password record carries the code of the recovery's verification; the e-mail's the account name.
  const auto phonePassword = [this](const char* ok, Event<ZZMOBILE> submit) {
    return [this, ok, submit](const ZZMOBILE& record) {
      password_.open<MobileBoxResetPWDDialog>(
          "重置密码", ok, record.accountName, record.mobile,
          [submit, phone = record.mobile](const std::string& password) {
            dispatchEvent(submit, ZZMOBILE{.mobile = phone,
                                           .verifyCode = models().getUserModel()->getTempAuthCode(),
                                           .password = password});
          });
    };
  };
  const auto emailPassword = [this](const char* ok, Event<ZZEMAILBOX> submit) {
    return [this, ok, submit](const ZZEMAILBOX& record) {
      password_.open<EmailBoxResetPWDDialog>(
          "重置密码", ok, record.accountName, record.email, [submit, record](const std::string& password) {
            dispatchEvent(submit,
                          ZZEMAILBOX{.accountName = record.accountName, .email = record.email, .password = password});
          });
    };
  };
  addEventListener(NTF_SHOW_RESETPWD_MOBILE_DIALOG, phonePassword("确 定", EVT_MOBILEBOX_RESETPWD));
  addEventListener(NTF_MOBILE_MODIFYPWD, phonePassword("确定", EVT_MOBILE_MODIFYPWD));
  addEventListener(NTF_SHOW_RESETPWD_EMAIL_DIALOG, emailPassword("确 定", EVT_EMAILBOX_FORGETPWD_RESET_VALIDATE));
  addEventListener(NTF_EMAILBOX_MODIFYPWD, emailPassword("确定", EVT_EMAILBOX_MODIFYPWD));

  addEventListener(NTF_MODIFY_USERNAME, [this] { userName_.open<ModifyUserNameDialog>(); });
  addEventListener(NTF_MODIFY_USERNAME_CONFIRM,
                   [this](const std::string& name) { userName_.open<ModifyUserNameConfirmDialog>(name); });
}
