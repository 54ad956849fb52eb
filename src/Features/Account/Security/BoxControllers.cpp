#include "Features/Account/Security/BoxControllers.h"

#include "Core/ScreenRequests.h"
#include "Models/Account/AccountModel.h"
#include "Models/AppModel.h"
#include "Models/LocalStorageModel.h"
#include "Models/UserModel.h"
#include "Net/Web/WebManager.h"
#include "Platform/Engine/Base/Log.h"
#include "Records/Events/AccountEvents.h"
#include "Records/Events/HandEvents.h"
#include "Records/Events/SecurityEvents.h"
#include "Records/Web/Security.h"
#include "UI/WebRequest.h"

namespace {

std::string safetyToken() { return models().getAccountModel()->getSafetyToken(); }

/// A refusal travels to the open dialog as its toast.
RequestOptions boxStep(Event<> begin, Event<std::string> failed) {
  return {.begin = begin, .onRefusal = [failed](const WebResult& result) { dispatchEvent(failed, result.reason); }};
}
/// A code request's refusal also lets the code be asked for again.
RequestOptions codeStep(Event<std::string> failed) {
  RequestOptions options = boxStep({}, failed);
  options.failed = NTF_VERIFYCODE_COUNTDOWN_END;
  return options;
}

/// The remembered login and the saved account take a reset password.
void storeResetPassword(const std::string& name, const std::string& password) {
  LocalStorageModel& store = *models().getLocalStorageModel();
  if (!name.empty() && !password.empty()) store.setRecordLogin(name, password);
  store.refreshRecordAccount(name, password);
}

}  // namespace

MobileBoxController::MobileBoxController() : Controller("MobileBoxController") {
  route(EVT_MOBILEBOX_BIND_VERIFYCODE, [](const std::string& phone) {
    engine::log("绑定手机 获取验证码 {}", phone);
    webManager().doGetMobileBindVerifyCode(phone, safetyToken(),
                                           request(codeStep(NTF_MOBILEBOX_FAILED), [](const WebResult&) {
                                             dispatchEvent(NTF_MOBILEBOX_FAILED, std::string("获取验证码成功"));
                                           }));
  });
  route(EVT_MOBILEBOX_BIND, [](const ZZMOBILE& typed) {
    engine::log("绑定手机 {}", typed.mobile);
    webManager().doGetMobileBindValidate(
        typed.mobile, typed.verifyCode, safetyToken(),
        request(boxStep(NTF_MOBILEBOX_BEGIN, NTF_MOBILEBOX_FAILED), [](const MobileBoxBindValidateResult& result) {
          models().getUserModel()->updateMyMobileNum(result.mobile);
          dispatchEvent(NTF_MOBILEBOX_FAILED, std::string("手机号绑定成功"));
          dispatchEvent(NTF_MY_INFO_UPDATE);
          dispatchEvent(NTF_MOBILEBOX_FINISH);
          dispatchEvent(NTF_UPDATE_ACCOUNT_SAFE_STARS);
          dispatchEvent(NTF_UPDATE_BINDINGPHONE_BTN);
        }));
  });
  route(EVT_MOBILEBOX_FINDPWD_VERIFYCODE, [](const std::string& phone) {
    engine::log("找回密码 获取手机验证码 {}", phone);
    webManager().doGetMobileFindPWDVerifyCode(phone, request(codeStep(NTF_MOBILEBOX_FAILED), [](const WebResult&) {
                                                dispatchEvent(NTF_MOBILEBOX_FAILED, std::string("获取验证码成功"));
                                              }));
  });
  route(EVT_MOBILEBOX_PWD_VALIDATE, &MobileBoxController::doMobilePWDValidate);
  route(EVT_MOBILEBOX_RESETPWD, &MobileBoxController::doMobileResetPWD);
}

void MobileBoxController::doMobilePWDValidate(const ZZMOBILE& typed) {
  authCode_ = 0;
  accountName_.clear();
  engine::log("找回密码 验证手机 {}", typed.mobile);
  webManager().doGetMobilePWDValidate(typed.mobile, typed.verifyCode,
                                      request(boxStep(NTF_MOBILEBOX_BEGIN, NTF_MOBILEBOX_FAILED),
                                              whileAlive(this, [this](const MobileBoxPWDValidateResult& result) {
                                                authCode_ = result.authcode;
                                                accountName_ = result.user;
                                                UserModel& users = *models().getUserModel();
                                                users.setTempAuthCode(std::to_string(result.authcode));
                                                users.setTempAuthTelNum(result.telnum);
                                                dispatchEvent(NTF_MOBILEBOX_FINISH);
                                                dispatchEvent(
                                                    NTF_SHOW_RESETPWD_MOBILE_DIALOG,
                                                    ZZMOBILE{.accountName = result.user, .mobile = result.telnum});
                                              })));
}

void MobileBoxController::doMobileResetPWD(const ZZMOBILE& typed) {
  newPassword_ = typed.password;
  webManager().doGetMobileResetPWDValidate(
      typed.mobile, typed.password, std::to_string(authCode_),
      request(boxStep(NTF_MOBILEBOX_BEGIN, NTF_MOBILEBOX_FAILED), whileAlive(this, [this](const WebResult&) {
                storeResetPassword(accountName_, newPassword_);
                accountName_.clear();
                newPassword_.clear();
                dispatchEvent(NTF_MOBILEBOX_FAILED, std::string("密码重置成功"));
                dispatchEvent(NTF_MOBILEBOX_FINISH);
              })));
}

EmailBoxController::EmailBoxController() : Controller("EmailBoxController") {
  route(EVT_EMAILBOX_BIND_VERIFYCODE, [](const std::string& email) {
    engine::log("绑定邮箱 获取验证码 {}", email);
    webManager().doGetEmailBindVerifyCode(email, safetyToken(),
                                          request(codeStep(NTF_EMAILBOX_FAILED), [](const WebResult&) {
                                            dispatchEvent(NTF_EMAILBOX_FAILED, std::string("获取验证码成功"));
                                          }));
  });
  route(EVT_EMAILBOX_BIND, [](const ZZEMAILBOX& typed) {
    engine::log("绑定邮箱 {}", typed.email);
    webManager().doGetEmailBindValidate(
        typed.email, typed.verifyCode, safetyToken(),
        request(boxStep(NTF_EMAILBOX_BEGIN, NTF_EMAILBOX_FAILED), [](const EmailBoxBindValidateResult& result) {
          models().getUserModel()->updateMyEmail(result.email);
          dispatchEvent(NTF_EMAILBOX_FAILED, std::string("邮箱绑定成功"));
          dispatchEvent(NTF_MY_INFO_UPDATE);
          dispatchEvent(NTF_EMAILBOX_FINISH);
          dispatchEvent(NTF_UPDATE_ACCOUNT_SAFE_STARS);
        }));
  });
  // No dialog is open for it, so the controller toasts its outcome itself.
  route(EVT_EMAILBOX_UNBIND, [] {
    engine::log("解绑邮箱");
    RequestOptions options{.begin = NTF_EMAILBOX_BEGIN};
    webManager().doGetEmailUnBindValidate(safetyToken(), request(options, [](const EmailUnbindValidateResult& result) {
                                            UserModel& users = *models().getUserModel();
                                            users.updateMyEmail("");
                                            users.setChangeMailTime(result.time);
                                            showToast("邮箱解绑成功");
                                            dispatchEvent(NTF_MY_INFO_UPDATE);
                                            dispatchEvent(NTF_EMAILBOX_FINISH);
                                            dispatchEvent(NTF_UPDATE_ACCOUNT_SAFE_STARS);
                                          }));
  });
  route(EVT_EMAILBOX_FORGETPWD_VERIFYCODE, [](const std::string& email) {
    engine::log("找回密码 获取邮箱验证码 {}", email);
    webManager().doGetEmailForgetPWDVerifyCode(email, request(codeStep(NTF_EMAILBOX_FAILED), [](const WebResult&) {
                                                 dispatchEvent(NTF_EMAILBOX_FAILED, std::string("获取验证码成功"));
                                               }));
  });
  route(EVT_EMAILBOX_PWD_VALIDATE, [](const ZZEMAILBOX& typed) {
    engine::log("找回密码 验证邮箱 {}", typed.email);
    webManager().doGetEmailPWDValidate(
        typed.email, typed.verifyCode,
        request(boxStep(NTF_EMAILBOX_BEGIN, NTF_EMAILBOX_FAILED), [](const EmailBoxForgetPWDResult& result) {
          models().getUserModel()->setTempAuthCode(std::to_string(result.authcode));
          dispatchEvent(NTF_EMAILBOX_FINISH);
          dispatchEvent(NTF_SHOW_RESETPWD_EMAIL_DIALOG, ZZEMAILBOX{.accountName = result.user, .email = result.email});
        }));
  });
  route(EVT_EMAILBOX_FORGETPWD_RESET_VALIDATE, &EmailBoxController::doEmailForgetPWDReset);
}

void EmailBoxController::doEmailForgetPWDReset(const ZZEMAILBOX& typed) {
  accountName_ = typed.accountName;
  newPassword_ = typed.password;
  webManager().doGetEmailPWDReset(
      typed.email, typed.password, models().getUserModel()->getTempAuthCode(),
      request(boxStep(NTF_EMAILBOX_BEGIN, NTF_EMAILBOX_FAILED), whileAlive(this, [this](const WebResult&) {
                storeResetPassword(accountName_, newPassword_);
                accountName_.clear();
                newPassword_.clear();
                dispatchEvent(NTF_EMAILBOX_FAILED, std::string("密码重置成功"));
                dispatchEvent(NTF_EMAILBOX_FINISH);
              })));
}
