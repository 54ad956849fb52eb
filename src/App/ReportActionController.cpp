#include "App/ReportActionController.h"

#include "Net/Web/WebManager.h"
#include "Platform/Engine/Base/Log.h"
#include "Records/Events/CoreEvents.h"
#include "Records/Web/Users.h"

ReportActionController::ReportActionController() : Controller("ReportActionController") {
  route(EVT_REPORT_ACTION, &ReportActionController::doReportAction);
}

void ReportActionController::doReportAction(int action) {
  if (!needReportAction_) return;
  engine::log("ReportActionController >>> 上报数据中");
  webManager().doReportAction(action, [this](const ReportActionResult& result) {
    engine::log("ReportActionController >>> 上报数据返回值 [code={}]", result.code);
    // No answer also ends reporting, so an offline run tries only once.
    if (!result.need_report) needReportAction_ = false;
  });
}
