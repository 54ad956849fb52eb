/*
 * Turns membership events into web requests and, when an answer arrives, writes it into the
 * membership model before telling the views, so that listeners read the new state. Handlers keep
 * no state of their own and reach each other through events: a confirmed trial, for example, asks
 * again for both the offer and the player's privileges. A refused configuration request raises an
 * error event, and the second controller answers it with another request until its retries run
 * out. Privileges are also copied into the player's saved account.
 */
#include "Features/Store/Membership/VIPController.h"

#include "Core/ScreenRequests.h"
#include "Models/AppModel.h"
#include "Models/Credit.h"
#include "Models/LocalStorageModel.h"
#include "Models/RemoteModel.h"
#include "Models/Store/VIPModel.h"
#include "Models/UserModel.h"
#include "Net/Web/WebManager.h"
#include "Platform/Engine/Base/Log.h"
#include "Records/Award.h"
#include "Records/Events/ConnectionEvents.h"
#include "Records/Events/CoreEvents.h"
#include "Records/Events/HallEvents.h"
#include "Records/Events/HandEvents.h"
#include "Records/Events/MembershipEvents.h"
#include "Records/Events/PopUpEvents.h"
#include "Records/Events/StoreEvents.h"
#include "Records/PropIds.h"
#include "Records/Web/Membership.h"
#include "UI/WebRequest.h"

namespace {

// Who asks for the offer of privileges to try: the login quietly, the player, or the hall's queue.
constexpr int OPTIONS_QUIETLY = 0;
// The only mode that puts up the overlay while the request runs.
constexpr int OPTIONS_ASKED_BY_PLAYER = 1;
// Like the player's own request, this mode ends in NTF_VIP_EXP_OPTIONS_FINISH, which opens the
// trial dialog or redraws an open one.
constexpr int OPTIONS_TO_SHOW = 2;

constexpr int TRIAL_CARD_KIND = 3;
constexpr char RELOGIN_REASON[] = "您的网络异常导致部分数据拉取失败，重新登录一下吧";

VIPModel* vip() { return models().getVIPModel(); }

/// The saved account of the player keeps the privileges, with the second at which each ends.
void savePrivileges() {
  // For a guest nothing is written.
  LocalStorageModel* storage = models().getLocalStorageModel();
  if (storage->isGuestEnabled()) return;
  // The whole record is read first and only its privileges are replaced, so saving it back keeps
  // the account's other fields.
  ZZACCOUNTINFO account = storage->getAccountInfo(models().getUserModel()->getMyUserId());
  account.privileges = vip()->getMyPrivilegesInfo();
  storage->saveRecordAccountInfo(std::move(account));
}

}  // namespace

VIPController::VIPController() : Controller("VIPController") {
  route(EVT_GET_VIP_INFO, &VIPController::doGetVIPInfo);
  route(EVT_GET_VIP_CONFIG, &VIPController::doGetVIPConfig);
  route(EVT_GET_VIP_AWARD_INFO, &VIPController::doGetVIPAwardInfo);
  route(EVT_GET_VIP_EXPERIENCE, &VIPController::doGetVIPExperience);
  route(EVT_GET_VIP_EXP_OPTONS, &VIPController::doGetVipExpOptions);
  route(EVT_VIP_EXP_CONFIRM_OPTIONS, &VIPController::doVipExpConfirmOptions);
  route(EVT_GET_MY_PRIVILEGES_INFO, &VIPController::doGetMyPrivilegesInfo);
}

void VIPController::doGetVIPInfo() {
  const RequestOptions options{.begin = NTF_GET_VIP_INFO_BEGIN, .silent = true, .failed = NTF_GET_VIP_INFO_FAILED};
  webManager().doGetVIPInfo(request(options, [](const VIPInfoResult& result) {
    // The model comes first: on NTF_MY_INFO_UPDATE the trial dialog's mediator reads the
    // membership from it to decide whether to close.
    vip()->setVIPInfo(result.vipinfo);
    dispatchEvent(NTF_GET_VIP_INFO_FINISH);
    if (models().getRemoteModel()->getRefreshTaskList()) dispatchEvent(EVT_GET_TASK_LIST);
    dispatchEvent(NTF_MY_INFO_UPDATE);
  }));
}

void VIPController::doGetVIPConfig() {
  engine::log("VIPController >>> 获得VIP配置信息");
  // The refusal is not shown to the player here; CheckWholeConfigController hears the event and
  // decides between another request and a notice.
  const RequestOptions options{.onRefusal = [](const WebResult& result) {
    engine::log("VIPController >>> 获得VIP配置失败[code={}]", result.code);
    dispatchEvent(EVT_GET_VIPCONFIG_ERROR);
  }};
  webManager().doGetVIPConfig(request(options, [](const VIPConfigResult& result) {
    vip()->setVIPConfigInfo(result.config);
    hideWaiting();
  }));
}

void VIPController::doGetVIPAwardInfo() {
  const RequestOptions options{.overlay = true, .onRefusal = [](const WebResult& result) {
                                 engine::log("VIPController >>> 领取VIP会员日奖励失败[code={}]", result.code);
                                 toastReason(result);
                               }};
  webManager().doGetVIPAwardInfo(request(options, [](const VIPAwardResult& result) {
    // A gift bag dialog built after this finds the award taken and keeps its button disabled.
    vip()->setHaveAward(true);
    if (result.money != 0) credit::beans(result.money);
    dispatchEvent(EVT_GET_PROPS_INFO, true);
    // An open gift bag dialog disables its button on this event, so the same bag cannot be asked
    // for twice while the props are shown.
    dispatchEvent(NTF_OPEN_GET_PROP_ANIMATION, 0);
  }));
}

void VIPController::doGetVIPExperience() {
  // The refusal travels as an event with its code and reason instead of a toast, which leaves its
  // display to the listeners.
  const RequestOptions options{.begin = NTF_GET_VIP_EXPERIENCE_BEGAN, .onRefusal = [](const WebResult& result) {
                                 engine::log("VIPController >>> 领取七天会员奖励失败[code={}]", result.code);
                                 dispatchEvent(NTF_GET_VIP_EXPERIENCE_FAILED,
                                               TrialRefusal{.code = result.code, .message = result.reason});
                               }};
  webManager().doGetVIPExperience(request(options, [](const VIPExperienceResult& result) {
    vip()->setVIPInfo(result.vipinfo);
    // From here on the trial dialog lists the renewal rewards of the month membership, not those
    // of a first purchase.
    vip()->setIsFirstBuy(false);
    dispatchEvent(NTF_MY_INFO_UPDATE);
    dispatchEvent(NTF_OPEN_CONGRADULATE_AWARD,
                  KAWARDINFO{.awardList = {{.id = PropId::TrialVip, .num = 1, .type = TRIAL_CARD_KIND}}});
    dispatchEvent(NTF_GET_VIP_EXPERIENCE_FINISH);
    dispatchEvent(EVT_GET_TASK_LIST);
  }));
}

void VIPController::doGetVipExpOptions(int mode) {
  const RequestOptions options{.overlay = mode == OPTIONS_ASKED_BY_PLAYER, .hide = HideOverlay::Always};
  webManager().doGetVipExpOptions(request(options, [mode](const GetVipExpOptionsResult& result) {
    vip()->setExperienceInfo(result.info);
    vip()->updateVipExpInfo();
    dispatchEvent(NTF_MY_INFO_UPDATE);
    // A quiet request still updates the model and sends NTF_MY_INFO_UPDATE, but must not bring up
    // the dialog.
    if (mode != OPTIONS_QUIETLY) dispatchEvent(NTF_VIP_EXP_OPTIONS_FINISH);
  }));
}

void VIPController::doVipExpConfirmOptions(const std::vector<int>& ids) {
  webManager().doVipExpConfirmOptions(ids, request({.overlay = true}, [](const VipExpConfirmOptionResult&) {
                                        showToast("领取成功（当天生效）");
                                        dispatchEvent(EVT_VIP_EXP_CONFIRM_OPTIONS_FINISH);
                                        // The fresh offer redraws the open dialog, whose confirm
                                        // button goes off once the status says the trial was taken
                                        // today. The privileges are asked for separately, which
                                        // also saves them to the account.
                                        dispatchEvent(EVT_GET_VIP_EXP_OPTONS, OPTIONS_TO_SHOW);
                                        dispatchEvent(EVT_GET_MY_PRIVILEGES_INFO);
                                      }));
}

void VIPController::doGetMyPrivilegesInfo() {
  const RequestOptions options{.hide = HideOverlay::Always, .onRefusal = [](const WebResult& result) {
                                 engine::log("VIPController::onGetVIPPrivilegeInfoComplete 获取特权信息>>> code={}",
                                             result.code);
                                 toastReason(result);
                               }};
  webManager().doGetMyPrivilegesInfo(request(options, [](const VIPPrivilegeInfoResult& result) {
    engine::log("VIPController::onGetVIPPrivilegeInfoComplete 获取特权信息>>> code={}", result.code);
    vip()->setMyPrivilegesInfo(result.privileges);
    // Must follow the line above, because it reads the privileges back from the model.
    savePrivileges();
    dispatchEvent(NTF_MY_INFO_UPDATE);
  }));
}

CheckWholeConfigController::CheckWholeConfigController() : Controller("CheckWholeConfigController") {
  route(EVT_GET_VIPCONFIG_ERROR, &CheckWholeConfigController::againGetVIPConfig);
}

void CheckWholeConfigController::againGetVIPConfig() {
  // Counts before comparing: refusals one to three each ask again, and the fourth falls through to
  // the login notice. A success does not reset the count, so later refusals in the same run go
  // straight to the notice.
  if (++failures_ <= RETRIES) return dispatchEvent(EVT_GET_VIP_CONFIG);
  dispatchEvent(EVT_COMMON_ERROR, ErrorNotice{.code = WebResult::LoginExpired, .reason = RELOGIN_REASON});
}
