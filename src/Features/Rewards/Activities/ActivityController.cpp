/*
 * Requests the activities from the web and stores the reply in the ActivityModel, where the
 * activity centre reads it when it is built. Both routes use the same web call. They differ in
 * what the player sees and in what follows: the first may go on to the notice or the centre, the
 * second stops once the model is filled.
 */
#include "Features/Rewards/Activities/ActivityController.h"

#include "Models/AppModel.h"
#include "Models/AppProtection.h"
#include "Models/OnlineParams.h"
#include "Models/Rewards/ActivityModel.h"
#include "Net/Web/WebManager.h"
#include "Platform/Engine/Base/Log.h"
#include "Records/Events/PopUpEvents.h"
#include "Records/Events/RewardEvents.h"
#include "Records/Web/Activities.h"
#include "UI/WebRequest.h"

ActivityController::ActivityController() : Controller("ActivityController") {
  route(EVT_GET_ACTIVITY_INFO, &ActivityController::doGetActivityInfo);
  route(EVT_SILENT_GET_ACTIVITY, &ActivityController::doGetActivityInfoSilent);
}

void ActivityController::doGetActivityInfo(int flag) {
  engine::log("ActivityController >>> 获取活动信息");
  // Any flag other than FROM_QUEUE counts as the player's own request, with the overlay and the
  // spoken refusal.
  const bool fromQueue = flag == FROM_QUEUE;
  // The queue's fetch fails without a word; the player's is told why.
  RequestOptions options{.overlay = !fromQueue, .hide = HideOverlay::Always, .silent = fromQueue};
  options.onFailure = [](const WebResult& result) {
    engine::log("ActivityController >>> 获取活动信息[code={}]", result.code);
  };
  options.onRefusal = [fromQueue](const WebResult& result) {
    if (fromQueue) return;
    toastReason(result);
    engine::log("ActivityController >>> 获取活动信息失败 [code={}]", result.code);
  };
  webManager().doGetActivityInfo(fromQueue, request(options, [fromQueue](const ActivityInfoResult& result) {
                                   engine::log("ActivityController >>> 获取活动信息[code={}]", result.code);
                                   ActivityModel* activities = models().getActivityModel();
                                   // A waiting inner link's id takes precedence over the server's
                                   // choice and is used up here. With 7 waiting and a reply that
                                   // names 3, the pop-up id becomes 7; the next reply's own id
                                   // then counts again.
                                   if (activities->getInnerLinkId() == ActivityModel::NO_INNER_LINK) {
                                     activities->setPopUpId(result.popupid);
                                   } else {
                                     activities->setPopUpId(activities->getInnerLinkId());
                                     activities->setInnerLinkId(ActivityModel::NO_INNER_LINK);
                                   }
                                   activities->setActivityInfo(result.activityinfo);
                                   activities->setRecommendInfo(result.recommendinfo, false);
                                   // The order sets the priority: a new notice for the queue, then
                                   // the centre if the reply asks for it and AppProtection allows
                                   // it, and otherwise the queue moves on. The last branch sends
                                   // the two events itself because no window opens; the centre
                                   // sends the first as it is built and the second from its close
                                   // button. A player's request that opens nothing sends neither.
                                   if (fromQueue && onlineParams().hasNewNoticePanel()) {
                                     dispatchEvent(NTF_SHOW_ANNOUNCE_NOTICE);
                                   } else if (result.popup != 0 && AppProtection::getInstance()->isShowActivity()) {
                                     dispatchEvent(NTF_SHOW_ACTIVITYCENTER);
                                   } else if (fromQueue) {
                                     dispatchEvent(EVT_ACTIVITY_STARTED);
                                     dispatchEvent(EVT_AUTO_START_VIEWS);
                                   }
                                 }));
}

void ActivityController::doGetActivityInfoSilent() {
  engine::log("ActivityController::doGetActivityInfoSilent >>> ");
  // A waiting inner link's id is left untouched here, so a refresh in the background does not use
  // it up before the centre is asked for.
  webManager().doGetActivityInfo(false, request({.silent = true}, [](const ActivityInfoResult& result) {
                                   engine::log("ActivityController::onSilentGetActivityComplete >>> ");
                                   ActivityModel* activities = models().getActivityModel();
                                   activities->setPopUpId(result.popupid);
                                   activities->setActivityInfo(result.activityinfo);
                                   activities->setRecommendInfo(result.recommendinfo, true);
                                 }));
}
