#include "Features/Account/Register/RegisterController.h"

#include "Platform/Engine/Base/Log.h"
#include "Records/Events/LoginEvents.h"
#include "Records/Events/RegisterEvents.h"
#include "UI/WebRequest.h"

RegisterController::RegisterController()
    : Controller("RegisterController"),
      steps_({.askCode = &WebManager::doRegisterVerifyCode,
              .verify = &WebManager::doRegisterValidate,
              .realNameForm = RealNameFormType::Register,
              .closesDialog = LoginDialogId::Register}) {
  route(EVT_REGISTER_VERIFYCODR, [this](const std::string& phone) { steps_.askCode(phone); });
  route(EVT_REGISTER_VERIFY, [this](const PHONEVERIFY& typed) { steps_.verify(typed); });
  route(EVT_REGISTER_COMMIT, &RegisterController::doRegisterCommit);
  route(EVT_REGISTER, &RegisterController::doRegister);
  route(EVT_REGISTER_FORM_CLOSED, [this] { steps_.dropPending(); });
}

void RegisterController::doRegisterCommit(const REALNAMESUBMIT& form) {
  steps_.commit([&](WebCallback<WebResult> done) {
    webManager().doRegisterCommit(form.telnum, form.authcode, form.username, form.userid, steps_.password(),
                                  std::move(done));
  });
}

void RegisterController::doRegister(const ACCOUNTREGISTER& account) {
  if (registering_) return;
  registering_ = true;
  accountName_ = account.username;
  password_ = account.password;
  engine::log("注册账号 {} {}", account.username, account.email);
  const RequestOptions options{
      .begin = NTF_REGISTER_BEGIN, .onRefusal = [this](const WebResult& result) {
        dispatchEvent(NTF_REGISTER_FAILED, {result.code, result.reason, accountName_, password_, ""});
      }};
  webManager().doRegister(account.username, account.password, [this, done = request(options, [this](const WebResult&) {
                                                                       dispatchEvent(NTF_REGISTER_FINISH);
                                                                       dispatchEvent(EVT_COMMON_LOGIN);
                                                                     })](const WebResult& result) {
    registering_ = false;
    done(result);
  });
}
