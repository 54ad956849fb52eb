/*
 * Submits the real name or fetches the registered one, and passes both kinds of answer through
 * store into RealNameModel. The finish events go out only after storing, so their listeners can
 * read the model. showRealNameInfo makes no request: it decides from the status already in the
 * model whether to show a message, the info view or the form.
 */
#include "Features/Account/RealName/RealNameController.h"

#include <fmt/format.h>

#include "Core/ScreenRequests.h"
#include "Models/Account/RealNameModel.h"
#include "Models/AppModel.h"
#include "Models/RemoteModel.h"
#include "Net/Web/WebManager.h"
#include "Records/Events/AccountEvents.h"
#include "Records/Events/LinkEvents.h"
#include "Records/Events/RegisterEvents.h"
#include "UI/WebRequest.h"

namespace {

/// Every failure but no answer opens the error dialog with the server's reason, then `failed` follows.
RequestOptions options(Event<> begin, Event<ErrorNotice> failed) {
  // A lost login counts as a refusal here, so it too ends in the `failed` event.
  return {.begin = begin, .lostLogin = LostLogin::Refusal, .onRefusal = [failed](const WebResult& result) {
            showCommonError(result);
            dispatchEvent(failed, {result.code, result.reason});
          }};
}

/// A status that this game does not know is left unstored.
bool store(const GetRealNameInfoResult& result) {
  // The range check relies on Unregistered being the lowest status and Rejected the highest; a new
  // status outside them would be dropped.
  if (result.info.status < RealNameStatus::Unregistered || result.info.status > RealNameStatus::Rejected) return false;
  models().getRealNameModel()->setRealNameInfo(result.info);
  return true;
}

}  // namespace

RealNameController::RealNameController() : Controller("RealNameController") {
  route(EVT_SEND_REAL_NAME, &RealNameController::doSendRealName);
  route(EVT_GET_REAL_NAME_INFO, &RealNameController::doGetRealNameInfo);
  route(EVT_SHOW_REAL_NAME_INFO, &RealNameController::showRealNameInfo);
}

void RealNameController::doSendRealName(const REALNAMESUBMIT& form) {
  webManager().doSendRealName(
      form.username, form.userid,
      request(options(NTF_SEND_REAL_NAME_BEGIN, NTF_SEND_REAL_NAME_FAILED), [](const GetRealNameInfoResult& result) {
        if (store(result)) dispatchEvent(NTF_SEND_REAL_NAME_FINISH);
      }));
}

void RealNameController::doGetRealNameInfo() {
  // There is no begin event for a fetch; the overlay shows the wait instead.
  RequestOptions waiting = options({}, NTF_GET_REAL_NAME_INFO_FAILED);
  waiting.overlay = true;
  webManager().doGetRealNameInfo(request(waiting, [](const GetRealNameInfoResult& result) {
    if (store(result)) dispatchEvent(NTF_GET_REAL_NAME_INFO_FINISH);
  }));
}

void RealNameController::showRealNameInfo() {
  const REALNAMEINFO info = models().getRealNameModel()->getRealNameInfo();
  const auto openForm = [] {
    // A form opened from here belongs to no purchase. With a goods name left over,
    // RealNameMediator could start a payment when the form closes.
    models().getRemoteModel()->setRealNameGoodsName(GoodsName::None);
    dispatchEvent(NTF_OPEN_REAL_NAME_DIALOG);
  };
  switch (info.status) {
    case RealNameStatus::Unregistered:
      return openForm();
    case RealNameStatus::UnderReview:
      return showToast(fmt::format("实名认证中, {}", info.desc));
    case RealNameStatus::Verified:
      showToast("已实名认证！");
      return dispatchEvent(NTF_SHOW_REAL_NAME_INFO);
    case RealNameStatus::Rejected:
      // The reason for the rejection is shown first, then the form opens for another try.
      showToast(fmt::format("实名认证失败！（{}）", info.desc));
      return openForm();
    default:
      return;
  }
}
