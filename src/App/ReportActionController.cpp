/*
 * Sends each reported action to the web server until an answer without need_report, or a failed
 * request, clears needReportAction_ and ends reporting.
 */
#include "App/ReportActionController.h"

#include "Net/Web/WebManager.h"
#include "Platform/Engine/Base/Log.h"
#include "Records/Events/CoreEvents.h"
#include "Records/Web/Users.h"
#include "UI/WebRequest.h"

ReportActionController::ReportActionController() : Controller("ReportActionController") {
  route(EVT_REPORT_ACTION, &ReportActionController::doReportAction);
}

void ReportActionController::doReportAction(int action) {
  if (!needReportAction_) return;
  engine::log("ReportActionController >>> 上报数据中");
  const auto answered = [this](const WebResult& result, bool again) {
    engine::log("ReportActionController >>> 上报数据返回值 [code={}]", result.code);
    // The flag is only ever lowered. Actions sent before the first answer still go out, and a
    // later answer that wants more does not start reporting again.
    if (!again) needReportAction_ = false;
  };
  // No answer also ends reporting, so an offline run tries only once.
  const RequestOptions options{.silent = true,
                               .onFailure = [answered](const WebResult& result) { answered(result, false); }};
  webManager().doReportAction(
      action, request(options, [answered](const ReportActionResult& result) { answered(result, result.need_report); }));
}
