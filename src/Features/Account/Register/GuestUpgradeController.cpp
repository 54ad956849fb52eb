#include "Features/Account/Register/GuestUpgradeController.h"

#include "Core/Util/Validation.h"
#include "Features/Account/Login/Session.h"
#include "Models/Account/AccountModel.h"
#include "Models/AppModel.h"
#include "Models/Credit.h"
#include "Models/LocalStorageModel.h"
#include "Models/RemoteModel.h"
#include "Models/UserModel.h"
#include "Platform/Engine/Base/Log.h"
#include "Records/Events/HandEvents.h"
#include "Records/Events/LoginEvents.h"
#include "Records/Events/RegisterEvents.h"
#include "Records/Events/StoreEvents.h"
#include "Records/Web/Login.h"
#include "UI/WebRequest.h"

namespace {

bool isAsciiAlnum(std::string_view text) {
  return std::ranges::all_of(text, [](char c) { return IsNumeric(c) || IsInAlphabet(c); });
}

}  // namespace

GuestUpgradeController::GuestUpgradeController()
    : Controller("GuestUpgradeController"),
      steps_({.askCode = &WebManager::doGuestUpgradeVerifyCode,
              .verify = &WebManager::doGuestUpgradeValidate,
              .realNameForm = RealNameFormType::Upgrade,
              .closesDialog = 0}) {
  route(EVT_GUESTUPGRADE_VERIFYCODR, [this](const std::string& phone) { steps_.askCode(phone); });
  route(EVT_GUESTUPGRADE_VERIFY, [this](const PHONEVERIFY& typed) { steps_.verify(typed); });
  route(EVT_GUESTUPGRADE_COMMIT, &GuestUpgradeController::doGuestUpgradeCommit);
  route(EVT_GUEST_UPGRADE, &GuestUpgradeController::doUpgrade);
  route(EVT_UPGRADE_FORM_CLOSED, [this] { steps_.dropPending(); });
}

void GuestUpgradeController::doGuestUpgradeCommit(const REALNAMESUBMIT& form) {
  steps_.commit(
      [&](WebCallback<WebResult> done) {
        webManager().doGuestUpgradeCommit(form.telnum, form.authcode, form.username, form.userid, std::move(done));
      },
      [] { dispatchEvent(NTF_GUEST_UPGRADE_FINISH); });
}

std::string GuestUpgradeController::validateUpgrade(const ACCOUNTREGISTER& account) {
  const std::string_view name = account.username, password = account.password;
  if (name.size() < USER_NAME_MIN_LENGTH || name.size() > USER_NAME_MAX_LENGTH)
    return "用户名长度必须介于6~18个字符之间";
  if (!isAsciiAlnum(name)) return "用户名只能包含数字和字母";
  if (!IsInAlphabet(name.front())) return "用户名必须以字母开头";
  if (password.size() < PASSWORD_MIN_LENGTH || password.size() > PASSWORD_MAX_LENGTH) {
    return "密码长度必须介于6~16个字符之间";
  }
  if (!isAsciiAlnum(password)) return "密码只能包含数字和字母";
  if (!account.email.empty() && !IsValidEmail(account.email)) return "邮箱格式不正确";
  if (!account.agree) return "勾选同意《服务条例》后才能升级账号";
  return "";
}

void GuestUpgradeController::doUpgrade(const ACCOUNTREGISTER& account) {
  if (upgrading_) return;
  if (const std::string fault = validateUpgrade(account); !fault.empty()) {
    return dispatchEvent(NTF_GUEST_UPGRADE_VALIDATE_FALIED, fault);
  }
  upgrading_ = true;
  account_ = account;
  engine::log("升级游客账号 {} {}", account.username, account.email);
  const RequestOptions options{.begin = NTF_GUEST_UPGRADE_BEGIN, .onRefusal = [this](const WebResult& result) {
                                 dispatchEvent(NTF_GUEST_UPGRADE_FAILED, {result.code, result.reason, account_.username,
                                                                          account_.password, account_.email});
                               }};
  webManager().doGuestUpgrade(account.username, account.password, account.email,
                              [this, done = request(options, [this](const GuestUpgradeResult& result) {
                                       onUpgradeComplete(result);
                                     })](const GuestUpgradeResult& result) {
                                upgrading_ = false;
                                done(result);
                              });
}

void GuestUpgradeController::onUpgradeComplete(const GuestUpgradeResult& result) {
  models().getAccountModel()->setLoginUserName(account_.username);
  models().getLocalStorageModel()->setRecordLogin(account_.username, account_.password);
  UserModel& users = *models().getUserModel();
  ZZUSERINFO me = users.getMyUserInfo();
  me.user = account_.username;
  me.email = account_.email;
  users.updateUserInfo(me);
  dispatchEvent(NTF_MY_INFO_UPDATE);
  models().getRemoteModel()->setGuest(false);
  if (result.money != 0) {
    credit::beans(result.money);
    dispatchEvent(NTF_OPEN_CONGRADULATE_AWARD, KAWARDINFO{.money = static_cast<int>(result.money)});
  }
  session::remember(account_.username, account_.password);
  dispatchEvent(NTF_GUEST_UPGRADE_FINISH);
  dispatchEvent(NTF_UPDATE_ACCOUNT_SAFE_STARS);
}
