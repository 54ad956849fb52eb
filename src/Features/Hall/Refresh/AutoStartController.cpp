/*
 * Runs the chain of pop-ups one request at a time: it asks the registry's steps in order and stops
 * at the first that reports it has started. The steps share one pass, which the routed events
 * mark, count up or replace with a fresh one.
 */
#include "Features/Hall/Refresh/AutoStartController.h"

#include "Core/Registry.h"
#include "Records/Events/HandEvents.h"
#include "Records/Events/PopUpEvents.h"
#include "UI/PopUpQueue.h"

namespace {

constexpr int MOST_POP_UPS = 2;

}  // namespace

AutoStartController::AutoStartController() : Controller("AutoStartController") {
  route(EVT_AUTO_START_VIEWS, &AutoStartController::autoStartViews);
  route(EVT_RESET_ALL_AUTOSTART, [this] { pass_ = {}; });
  route(EVT_SET_SIGN_STARTED, [this] { pass_.markDone(popup::SIGN_IN); });
  route(EVT_ACTIVITY_STARTED, [this] { pass_.markDone(popup::ACTIVITIES); });
  route(EVT_USERCOMEBACK_STARTED, [this] { pass_.markDone(popup::COMEBACK); });
  route(EVT_ADVENTURE_GITF_STARTED, [this] { pass_.markDone(popup::ADVENTURE_GIFT); });
  route(EVT_ACTIVITY_VIEW_ONSCREEN, [this] { ++pass_.count; });
  route(EVT_NEW_USER_GUIDE_STARTED, [] {});
}

void AutoStartController::autoStartViews() {
  // Once two activity views have been counted, the request ends before a step is asked, until a
  // reset replaces the pass.
  if (pass_.count >= MOST_POP_UPS) return;
  for (const PopUpStep& step : registry().popUpSteps()) {
    if (step.start(pass_)) return;
  }
}
