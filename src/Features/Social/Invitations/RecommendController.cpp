/*
 * Turns invitation events into web requests and their answers into model changes, followed by an
 * event or a window. Opening the invitations takes two requests in a row: the status answer is
 * stored and asks for the list, and the list answer is stored and opens the window. Claiming the
 * reward and entering a code both end in the same award step, which adds the beans, tells the
 * window and shows the sum.
 */
#include "Features/Social/Invitations/RecommendController.h"

#include "Core/CommonWindowMediator.h"
#include "Core/ScreenRequests.h"
#include "Features/Social/Invitations/RecommendMediator.h"
#include "Models/AppModel.h"
#include "Models/Credit.h"
#include "Models/Social/RecommendModel.h"
#include "Net/Web/WebManager.h"
#include "Platform/Engine/Base/Log.h"
#include "Records/Events/HallEvents.h"
#include "Records/Events/SocialEvents.h"
#include "Records/Events/StoreEvents.h"
#include "UI/Messages/PromptText.h"
#include "UI/WebRequest.h"

namespace {

/// Where the refusal of an entered code is told, above the input dialog's button.
constexpr float VERIFY_TOAST_Y = 345;
/// Once a code has been entered.
constexpr int CODE_ENTERED = 3;

RecommendModel* invitations() { return models().getRecommendModel(); }

/// What a request says in the log before it goes, and of its answer.
RequestOptions logged(const char* purpose, RequestOptions options) {
  // Logged while the options are being built, so this line comes before the request goes out. The
  // onFailure set next replaces one already present in the options.
  engine::log("RecommendController >>> {}", purpose);
  // The pointer alone is captured, not the text, so purpose must outlive the request; the string
  // literals passed below do.
  options.onFailure = [purpose](const WebResult& result) {
    engine::log("RecommendController >>> {}[code={}]", purpose, result.code);
  };
  return options;
}

/// Adds the beans, tells the window what was done, and shows the award.
void award(std::int64_t beans, Event<> done) {
  // The beans are credited first, so whoever hears the events that follow finds them already
  // added.
  credit::beans(beans);
  dispatchEvent(done);
  dispatchEvent(NTF_OPEN_CONGRADULATE_AWARD, KAWARDINFO{.money = static_cast<int>(beans)});
}

}  // namespace

RecommendController::RecommendController() : Controller("RecommendController") {
  route(EVT_RECOMMEND_STATUS, &RecommendController::doGetStatus);
  route(EVT_RECOMMEND_INFO_LIST, &RecommendController::doGetInfoList);
  route(EVT_RECOMMEND_REWARD, &RecommendController::doGetReward);
  route(EVT_RECOMMEND_VERIFY, &RecommendController::doVerify);
  route(EVT_RECOMMEND_CUMULATE, &RecommendController::doGetCumulate);
}

void RecommendController::doGetStatus() {
  // The overlay stays up until the list that follows has come.
  webManager().doGetRecommendStatus(
      request(logged("判断当前时候填写过验证口令", {.overlay = true, .hide = HideOverlay::OnRefusal}),
              [](const RecommendStatusResult& result) {
                invitations()->setVerifyStatus(result.status);
                // Sent after the status is stored, as this event leads through doGetInfoList to
                // the window that opens on the model's data.
                dispatchEvent(EVT_RECOMMEND_INFO_LIST);
              }));
}

void RecommendController::doGetInfoList() {
  webManager().doGetRecommendInfo(
      request(logged("获取推荐验证好友进度信息", {.overlay = true}), [](const RecommendInfoResult& result) {
        invitations()->setRecommendList(result.invitelist);
        invitations()->setRedPackets(result.num);
        invitations()->setInviteStatus(result.status);
        // Opened last, when the list, the number of packets and the status are in the model, so
        // the window does not start on old values.
        openWindow(RecommendMediator::NAME);
      }));
}

void RecommendController::doGetReward() {
  webManager().doGetRecommendReward(
      request(logged("获得红包奖励", {.overlay = true}), [](const RecommendGetRwardResult& result) {
        // The model is marked as claimed, with no packets left, before award() sends its event, so
        // a listener that reads it then sees the new state.
        invitations()->setInviteStatus(1);
        invitations()->setRedPackets(0);
        award(result.money, NTF_INVITEREWARD_SUCCESS_DEAL);
      }));
}

void RecommendController::doVerify(std::int64_t code) {
  RequestOptions options = logged("输入别人分享的验证码，获得奖励", {.overlay = true});
  // Added to what logged() returned, so a failure is still logged while a refusal shows its reason
  // as a toast. A refusal without a reason shows nothing.
  options.onRefusal = [](const WebResult& result) {
    if (!result.reason.empty()) toast(result.reason, TOAST_SECONDS, VERIFY_TOAST_Y);
  };
  webManager().doGetRecommendVerify(static_cast<std::uint64_t>(code),
                                    request(options, [](const RecommendGetRwardResult& result) {
                                      award(result.money, NTF_VERIFY_SUCCESS_DEAL);
                                      invitations()->setVerifyStatus(CODE_ENTERED);
                                    }));
}

void RecommendController::doGetCumulate() {
  webManager().doGetRecommendShareInfo(
      request(logged("查看累积分享", {.overlay = true}), [](const RecommendCumulateResult& result) {
        invitations()->setCumulateInfo({result.num, result.rewardedmoney});
        // The event carries no data, so the totals must be in the model before it goes.
        dispatchEvent(NTF_RECOMMEND_OPENSHARE);
      }));
}
