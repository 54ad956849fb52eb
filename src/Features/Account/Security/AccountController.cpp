#include "Features/Account/Security/AccountController.h"

#include "Core/ScreenRequests.h"
#include "Features/Account/Login/Session.h"
#include "Models/Account/AccountModel.h"
#include "Models/AppModel.h"
#include "Models/LocalStorageModel.h"
#include "Models/UserModel.h"
#include "Net/Web/WebManager.h"
#include "Platform/Engine/Base/Log.h"
#include "Records/Events/HallEvents.h"
#include "Records/Events/HandEvents.h"
#include "Records/Events/LoginEvents.h"
#include "Records/Events/SecurityEvents.h"
#include "Records/Web/Security.h"
#include "UI/Messages/WaitingLayer.h"
#include "UI/WebRequest.h"

namespace {

constexpr int CHECK_SECONDS = 2;
/// Each request of the flow takes the overlay away when it ends.
const RequestOptions STEP{.overlay = true, .hide = HideOverlay::Always};

AccountModel& flow() { return *models().getAccountModel(); }

void finishBox(int verifyType) {
  dispatchEvent(verifyType == VerifyType::Email ? NTF_EMAILBOX_FINISH : NTF_MOBILEBOX_FINISH);
}

}  // namespace

AccountController::AccountController() : Controller("AccountController") {
  route(EVT_ACCOUNT_PRECHECK, &AccountController::precheck);
  route(EVT_ACCOUNT_VERIFYCODE, &AccountController::doAccountVerifyCode);
  route(EVT_ACCOUNT_VERIFYMOBILE, [](const ZZMOBILE& typed) { doAccountVerify(VerifyType::Mobile, typed.verifyCode); });
  route(EVT_ACCOUNT_VERIFYEMAIL, [](const ZZEMAILBOX& typed) { doAccountVerify(VerifyType::Email, typed.verifyCode); });
  route(EVT_SELECT_VERIFYTYPE, [](const VERIFYSELECTION& choice) {
    choice.verifyType == VerifyType::Email ? verifyEmail(choice.action, choice.address)
                                           : verifyMobile(choice.action, choice.address);
  });
  route(EVT_MOBILE_MODIFYPWD,
        [this](const ZZMOBILE& typed) { doAccountModifyPassword(typed.password, VerifyType::Mobile); });
  route(EVT_EMAILBOX_MODIFYPWD,
        [this](const ZZEMAILBOX& typed) { doAccountModifyPassword(typed.password, VerifyType::Email); });
  route(EVT_ACCOUNT_SETUPREFID, &AccountController::doAccountSetupRefId);
}

void AccountController::precheck(int action) {
  pendingAction_ = action;
  WaitingLayer::sharedInstance()->show(
      {.text = "正在进行账号安全检查", .timeoutSeconds = CHECK_SECONDS, .onTimeout = whileAlive(this, [this] {
                                                                          flow().reset();
                                                                          doAccountPrecheck(pendingAction_);
                                                                        })});
}

void AccountController::doAccountPrecheck(int action) {
  engine::log("账号安全检查 {}", action);
  webManager().doAccountPrecheck(
      action, request(STEP, whileAlive(this, [this](const AccountPrecheckResult& result) { doAction(result); })));
}

void AccountController::doAction(const AccountPrecheckResult& result) {
  flow().setSafetyType(result.safetytype);
  flow().setSafetyToken(result.safetytoken);
  flow().setVerifyToken(result.verifytoken);
  if (result.safetytype == AccountPrecheckResult::MayProceed) return doDirectAction(result.action);
  if (result.safetytype == AccountPrecheckResult::MustVerify) return doVerifyAction(result.action);
}

void AccountController::doDirectAction(int action) {
  flow().setSafetyAction(action);
  const ZZUSERINFO me = models().getUserModel()->getMyUserInfo();
  switch (action) {
    case SafetyAction::BindMobile:
      return dispatchEvent(NTF_SHOW_BIND_MOBILEDIALOG);
    case SafetyAction::ChangeMobile:
      return dispatchEvent(NTF_MOBILE_MODIFY);
    case SafetyAction::BindEmail:
      return dispatchEvent(NTF_SHOW_BIND_EMAILDIALOG);
    case SafetyAction::UnbindEmail:
      return dispatchEvent(EVT_EMAILBOX_UNBIND);
    case SafetyAction::ChangePassword: {
      const bool proven = flow().getSafetyType() == AccountPrecheckResult::MustVerify;
      if (proven && flow().getVerifyType() == VerifyType::Email) {
        return dispatchEvent(NTF_EMAILBOX_MODIFYPWD, ZZEMAILBOX{.accountName = me.user, .email = me.email});
      }
      if (!proven || flow().getVerifyType() == VerifyType::Mobile) {
        dispatchEvent(NTF_MOBILE_MODIFYPWD, ZZMOBILE{.accountName = me.user, .mobile = me.mobile});
      }
      return;
    }
    case SafetyAction::SetUpUserName:
      return dispatchEvent(NTF_MODIFY_USERNAME);
    default:
      return;
  }
}

void AccountController::doVerifyAction(int action) {
  const ZZUSERINFO me = models().getUserModel()->getMyUserInfo();
  if (!me.mobile.empty() && !me.email.empty()) return dispatchEvent(NTF_SELECT_VERIFYTYPE, action);
  if (!me.mobile.empty()) return verifyMobile(action, me.mobile);
  if (!me.email.empty()) return verifyEmail(action, me.email);
  showToast("无法验证身份，请联系客服");
}

void AccountController::verifyMobile(int action, const std::string& phone) {
  flow().setSafetyAction(action);
  flow().setVerifyType(VerifyType::Mobile);
  dispatchEvent(NTF_ACCOUNT_VERIFYMOBILE, phone);
}

void AccountController::verifyEmail(int action, const std::string& email) {
  flow().setSafetyAction(action);
  flow().setVerifyType(VerifyType::Email);
  dispatchEvent(NTF_ACCOUNT_VERIFYEMAIL, email);
}

void AccountController::doAccountVerifyCode() {
  const int verifyType = flow().getVerifyType();
  webManager().doAccountSafetyVerifyCode(
      verifyType, flow().getVerifyToken(), request({.hide = HideOverlay::Never}, [verifyType](const WebResult&) {
        showToast(verifyType == VerifyType::Email ? "获取邮箱验证码成功" : "获取手机验证码成功");
      }));
}

void AccountController::doAccountVerify(int verifyType, const std::string& code) {
  webManager().doAccountSafetyVerify(code, flow().getVerifyToken(),
                                     request(STEP, [verifyType](const AccountVerifyResult& result) {
                                       finishBox(verifyType);
                                       flow().setSafetyToken(result.safetytoken);
                                       doDirectAction(flow().getSafetyAction());
                                     }));
}

void AccountController::doAccountModifyPassword(const std::string& password, int verifyType) {
  newPassword_ = password;
  webManager().doAccountModifyPassword(password, flow().getSafetyToken(),
                                       request(STEP, whileAlive(this, [this, verifyType](const WebResult&) {
                                                 finishBox(verifyType);
                                                 LocalStorageModel& store = *models().getLocalStorageModel();
                                                 UserModel& users = *models().getUserModel();
                                                 if (ZZACCOUNTINFO saved = store.getAccountInfo(users.getMyUserId());
                                                     saved.userId != 0) {
                                                   saved.password = newPassword_;
                                                   store.saveRecordAccountInfo(saved);
                                                 }
                                                 const std::string name = users.getMyUserName();
                                                 if (!name.empty() && store.getRecordUserName() == name)
                                                   store.setRecordLogin(name, newPassword_);
                                                 showToast("密码修改成功");
                                               })));
}

void AccountController::doAccountSetupRefId(const std::string& name) {
  LocalStorageModel& store = *models().getLocalStorageModel();
  const std::string password = store.getRecordPassword();
  engine::log("设置用户名 {}", name);
  webManager().doAccountSetupRefId(name, password, flow().getSafetyToken(),
                                   request(STEP, [name, password](const WebResult&) {
                                     LocalStorageModel& store = *models().getLocalStorageModel();
                                     store.setRecordLogin(name, password);
                                     UserModel& users = *models().getUserModel();
                                     ZZUSERINFO me = users.getMyUserInfo();
                                     me.user = name;
                                     users.updateUserInfo(me);
                                     dispatchEvent(NTF_MY_INFO_UPDATE);
                                     session::remember(name, password);
                                     dispatchEvent(EVT_AUTO_LOGIN);
                                   }));
}
