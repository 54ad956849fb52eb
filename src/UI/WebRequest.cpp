#include "UI/WebRequest.h"

#include "Core/EventWrapper.h"
#include "Core/ScreenRequests.h"
#include "Records/Events/CoreEvents.h"

namespace {

void sendIfNamed(Event<> event) {
  if (!event.name.empty()) dispatchEvent(event);
}

void refuse(const RequestOptions& options, const WebResult& result) {
  if (options.hide == HideOverlay::OnRefusal) hideWaiting();
  if (options.onRefusal) {
    options.onRefusal(result);
  } else if (!options.silent) {
    toastReason(result);
  }
  sendIfNamed(options.failed);
}

}  // namespace

void showCommonError(const WebResult& result) { dispatchEvent(EVT_COMMON_ERROR, {result.code, result.reason}); }

void toastReason(const WebResult& result) {
  if (!result.reason.empty()) showToast(result.reason);
}

void beginRequest(const RequestOptions& options) {
  if (options.overlay) showWaiting();
  sendIfNamed(options.begin);
}

bool endRequest(const RequestOptions& options, const WebResult& result) {
  if (options.hide == HideOverlay::Always || (options.hide == HideOverlay::IfShown && options.overlay)) hideWaiting();
  if (result.succeeded()) return true;
  if (options.onFailure) options.onFailure(result);

  const bool noAnswer = result.code == WebResult::NoAnswer;
  const bool lostLogin = result.loginLost() && options.lostLogin != LostLogin::Refusal;
  if (options.silent || !(noAnswer || lostLogin)) {
    refuse(options, result);
  } else if (noAnswer || options.lostLogin == LostLogin::CommonErrorCode) {
    dispatchEvent(EVT_COMMON_ERROR_CODE, result.code);
  } else {
    showCommonError(result);
  }
  return false;
}
