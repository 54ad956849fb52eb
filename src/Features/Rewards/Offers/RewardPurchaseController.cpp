/*
 * Loads the reward offers into RewardPurchaseModel and checks with the server whether one may be
 * bought. Both replies lead to announce(), which asks the model for the offer that suits the
 * current scene and broadcasts it to the advertising buttons. A positive check also opens the
 * offer's window, and a config load asked for by the adventure gift either opens that gift or lets
 * the pop-up queue go on.
 */
#include "Features/Rewards/Offers/RewardPurchaseController.h"

#include "Models/AppModel.h"
#include "Models/Rewards/RewardPurchaseModel.h"
#include "Net/Web/WebManager.h"
#include "Platform/Engine/Base/Log.h"
#include "Records/Events/HallEvents.h"
#include "Records/Events/HandEvents.h"
#include "Records/Events/PopUpEvents.h"
#include "Records/Events/RewardEvents.h"
#include "Records/Events/ShopEvents.h"
#include "UI/WebRequest.h"

using enum REWARDPURCHASE_TYPE;

namespace {

// Sends the type as an int, the form in which RewardPurchaseItem takes it. It is also the direct
// answer to EVT_CHANGE_REWARDPURCHASE, which a button sends when its offer runs out.
void announce() {
  const auto type = models().getRewardPurchaseModel()->getShowPurchaseType(models().getSceneType());
  dispatchEvent(NTF_CHANGE_REWARDPURCHASE, static_cast<int>(type));
}

void openAdventureGift() {
  dispatchEvent(EVT_ADVENTURE_GITF_STARTED);
  dispatchEvent(NTF_ADVENTURE_GITF_OPEN);
}

void onChecked(const RewardPurchaseCheckResult& result) {
  RewardPurchaseModel* offers = models().getRewardPurchaseModel();
  const auto offer = offers->getRewardPurchase(result.type);
  // The list may have changed while the check was under way. Without a record, or with one that
  // has no goods, nothing is opened or announced.
  if (!offer || offer->goods == GoodsName::None) return;
  if (result.isBuy) {
    switch (result.type) {
      case WinStreak:
      case LevelUp:
      case Small:
      case Broke:
      case UnlimitedRelief:
        // The due time from this reply is stored before the window event goes out, so a listener
        // that reads the model finds the fresh time left.
        offers->updateDueTime(result.type, result.timeleft);
        dispatchEvent(NTF_OPEN_REWARDPURCHASE_WINDOW, static_cast<int>(result.type));
        break;
      case Adventure:
        openAdventureGift();
        break;
      case None:
        break;
    }
  }
  // Runs whether or not the player may buy, so the buttons are brought up to date after a refusal
  // of the purchase too.
  announce();
}

}  // namespace

RewardPurchaseController::RewardPurchaseController() : Controller("RewardPurchaseController") {
  route(EVT_GET_REWARDPURCHASE_CONFIG, &RewardPurchaseController::doGetConfig);
  route(EVT_CHECK_REWARDPURCHASE, &RewardPurchaseController::doCheck);
  route(EVT_CHANGE_REWARDPURCHASE, &announce);
}

void RewardPurchaseController::doGetConfig(int requested) {
  engine::log("RewardPurchaseController >>> 获取奖励性购买配置");
  // A frozen account or a lost login is told by a toast, as every other refusal.
  const RequestOptions options{.lostLogin = LostLogin::Refusal, .onFailure = [](const WebResult& result) {
                                 engine::log("RewardPurchaseController >>> 获取道具信息完成[code={}]", result.code);
                               }};
  webManager().doGetRewardPurchaseConfig(request(options, [requested](const RewardPurchaseInfoResult& result) {
    engine::log("RewardPurchaseController >>> 获取道具信息完成[code={}]", result.code);
    RewardPurchaseModel* offers = models().getRewardPurchaseModel();
    // The new list must be in the model before announce() and the due check below, as both read it
    // from there.
    offers->setRewardPurchase(result.offers);
    announce();
    // Other callers only want the list loaded. `requested` is captured by value because the reply
    // arrives after doGetConfig has returned.
    if (requested != static_cast<int>(Adventure)) return;
    if (!offers->checkIsOverDue(Adventure)) return openAdventureGift();
    // The adventure gift is overdue, so no window will open whose closing could resume the queue.
    // It is resumed from here.
    dispatchEvent(EVT_ADVENTURE_GITF_STARTED);
    dispatchEvent(EVT_AUTO_START_VIEWS);
  }));
}

void RewardPurchaseController::doCheck(int type) {
  engine::log("RewardPurchaseController >>> 判断是否有资格购买");
  const RequestOptions options{
      .hide = HideOverlay::OnRefusal, .lostLogin = LostLogin::Refusal, .onFailure = [](const WebResult& result) {
        engine::log("RewardPurchaseController >>> 判断是否有资格购买[code={}]", result.code);
      }};
  webManager().doCheckRewardPurchase(
      static_cast<REWARDPURCHASE_TYPE>(type), request(options, [](const RewardPurchaseCheckResult& result) {
        engine::log("RewardPurchaseController >>> 判断是否有资格购买[code={}]", result.code);
        onChecked(result);
      }));
}
