#include "Features/Account/Register/PhoneAccountSteps.h"

#include "Core/EventWrapper.h"
#include "Core/ScreenRequests.h"
#include "Records/Events/LoginEvents.h"
#include "Records/Web/Login.h"
#include "UI/WebRequest.h"

namespace {

/// A failure shows only its own message and leaves the form as it was.
const RequestOptions STEP{.overlay = true, .hide = HideOverlay::Always};

}  // namespace

void PhoneAccountSteps::askCode(const std::string& phone) {
  (webManager().*endpoints_.askCode)(phone, request(STEP, [](const WebResult&) { showToast("获取验证码成功"); }));
}

void PhoneAccountSteps::verify(const PHONEVERIFY& typed) {
  phone_ = typed.telnum;
  password_ = typed.password;
  (webManager().*endpoints_.verify)(
      typed.telnum, typed.password, typed.code,
      request(STEP, [this, ticket = ++sent_](const RegisterValidateResult& result) {
        if (ticket <= dropped_) return;
        if (endpoints_.closesDialog) dispatchEvent(NTF_LOGIN_DIALOG_REMOVE, endpoints_.closesDialog);
        dispatchEvent(
            NTF_OPEN_REAL_NAME_DIALOG,
            REALNAMEFORM{.telNum = result.mobile, .authCode = result.authcode, .type = endpoints_.realNameForm});
      }));
}

void PhoneAccountSteps::commit(const std::function<void(WebCallback<WebResult>)>& send,
                               std::function<void()> afterLogin) {
  send(request(STEP, [this, afterLogin = std::move(afterLogin)](const WebResult&) {
    dispatchEvent(EVT_COMMON_LOGIN);
    if (afterLogin) afterLogin();
  }));
}
