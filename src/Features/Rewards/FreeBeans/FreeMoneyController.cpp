#include "Features/Rewards/FreeBeans/FreeMoneyController.h"

#include <fmt/format.h>

#include "Core/Util/TimeUtil.h"
#include "Models/AppModel.h"
#include "Models/AppProtection.h"
#include "Models/Credit.h"
#include "Models/LocalStorageModel.h"
#include "Models/RemoteModel.h"
#include "Models/Rewards/FreeMoneyModel.h"
#include "Models/UserModel.h"
#include "Net/Web/WebManager.h"
#include "Platform/Engine/Base/Log.h"
#include "Records/Events/HallEvents.h"
#include "Records/Events/HandEvents.h"
#include "Records/Events/ResultEvents.h"
#include "Records/Events/RewardEvents.h"
#include "Records/Web/FreeMoney.h"
#include "UI/WebRequest.h"

namespace {

constexpr int SILENT = 0, OPEN = 1;
/// Beans from which the player no longer counts as broke.
constexpr std::int64_t ENOUGH_BEANS = 2000;

FreeMoneyModel* freeMoney() { return models().getFreeMoneyModel(); }

std::int64_t myBeans() { return static_cast<std::int64_t>(models().getUserModel()->getMyDisplayedInfo().money); }

void updateShareCellDot() {
  dispatchEvent(NTF_UPDATE_NAVIGATE_MODULE_REDDOT,
                {NavigateCellType::ShareForMoney, freebeans::isShowFreeMoneyButtonDot()});
}

void markToday(int redDot) {
  models().getLocalStorageModel()->setFreeMoneyReddotInfo({redDot, util::TimeUtil::GetYYYYMMDDInt()});
}

/// A failed claim ends in its own event with the server's code and reason.
auto refusedWith(Event<FreeBeansRefusal> failed) {
  return [failed](const WebResult& result) { dispatchEvent(failed, {result.code, result.reason}); };
}

}  // namespace

namespace freebeans {

bool isShowFreeMoneyButtonDot() {
  const ZZGETMONETITENINFO share = freeMoney()->getFreeMoneyDataById(FreeMoneyId::Share);
  return share.id == FreeMoneyId::None || share.status == ZZGETMONETITENINFO::NotTaken;
}

bool isShowFreeMoneyDot() {
  if (freeMoney()->getButtonBeenClicked()) return false;
  const AppProtection* protection = AppProtection::getInstance();
  const int today = util::TimeUtil::GetYYYYMMDDInt();
  for (const ZZFREEMONEYREDDOTINFO& dot : models().getLocalStorageModel()->getFreeMoneyReddotInfo()) {
    if (dot.itemId == ZZFREEMONEYREDDOTINFO::AccountSecurity && protection->isShowAccountSecurity() &&
        dot.refreshTime < 0) {
      return true;
    }
    if (dot.itemId == ZZFREEMONEYREDDOTINFO::Share && protection->isShowShare() && dot.refreshTime < today) {
      return true;
    }
  }
  return false;
}

}  // namespace freebeans

FreeMoneyController::FreeMoneyController() : Controller("FreeMoneyController") {
  route(NTF_GET_FREE_MONEY, &FreeMoneyController::doGetFreeMoney);
  route(NTF_GET_SHAREREWARD_MONEY, &FreeMoneyController::doGetShareReward);
  route(NTF_GET_CHARGEREWARD_MONEY, &FreeMoneyController::doGetChargeReward);
  route(NTF_GET_FREE_MONEY_COMMENT, &FreeMoneyController::doDelayComment);
}

void FreeMoneyController::doGetFreeMoney(const int* mode) {
  if (!mode) return;
  const int asked = *mode;
  const RequestOptions options{.begin = asked == OPEN ? NTF_GET_FREE_MONEY_INFO_BEGIN : Event<>{},
                               .hide = HideOverlay::Always,
                               .onRefusal = &ignoreRefusal,
                               .failed = NTF_GET_FREE_MONEY_INFO_FAILED};
  webManager().doGetFreeMoney(request(options, [asked](const GetMoneyResult& result) {
    FreeMoneyModel* model = freeMoney();
    model->setFreeMoneyInfo(result.frees);
    const bool bind = model->isHasFreeMoneyItem(FreeMoneyId::BindPhone);
    // Without a phone to bind the account's dot is over for good.
    if (!bind) markToday(ZZFREEMONEYREDDOTINFO::AccountSecurity);
    model->setShowBind(bind);
    if (asked != SILENT) dispatchEvent(NTF_GET_FREE_MONEY_INFO_FINISH);
    updateShareCellDot();
  }));
}

void FreeMoneyController::doGetShareReward(bool succeeded) {
  if (!succeeded || !freebeans::isShowFreeMoneyButtonDot()) return;
  engine::log("FreeMoneyController::doGetShareReward >>> 每日首次分享");
  const RequestOptions options{.begin = NTF_GET_SHARE_MONEY_INFO_BEGIN,
                               .lostLogin = LostLogin::Refusal,
                               .onRefusal = refusedWith(NTF_GET_SHARE_MONEY_INFO_FAILED)};
  const int type = models().getRemoteModel()->getbOpenSaveDialog() ? 1 : 0;
  webManager().doGetShareRewards(
      type, request(options, [](const ShareRewardsResult& result) {
        credit::beans(result.money);
        freeMoney()->setItemStatusById(FreeMoneyId::Share);
        dispatchEvent(NTF_GET_SHARE_MONEY_INFO_FINISH);
        dispatchEvent(EVT_SHOW_AWARD_ACTION, {fmt::format("今日首次分享获赠{}豆", result.money), 0});
        const std::int64_t beans = myBeans();
        if (beans >= ENOUGH_BEANS && beans - result.money < ENOUGH_BEANS) dispatchEvent(EVT_PROMPT_DOU_ENOUGH);
        dispatchEvent(NTF_UPDATE_SHARE_RED_DOT);
        markToday(ZZFREEMONEYREDDOTINFO::Share);
        updateShareCellDot();
      }));
}

void FreeMoneyController::doGetChargeReward() {
  const RequestOptions options{.begin = NTF_GET_CHARGE_MONEY_INFO_BEGIN,
                               .lostLogin = LostLogin::Refusal,
                               .onRefusal = refusedWith(NTF_GET_CHARGE_MONEY_INFO_FAILED)};
  webManager().doGetChargeRewards(request(options, [](const ChargeRewardsResult& result) {
    credit::beans(result.money);
    freeMoney()->setItemStatusById(FreeMoneyId::FirstCharge);
    dispatchEvent(NTF_GET_CHARGE_MONEY_INFO_FINISH);
    dispatchEvent(EVT_SHOW_AWARD_ACTION, {fmt::format("今日首次充值获赠{}豆", result.money), 0});
  }));
}

void FreeMoneyController::doDelayComment() {
  dispatchEvent(NTF_GET_FREE_MONEY_COMMENT_BEGIN);
  tickOnce(&FreeMoneyController::doCommentApp, this, REVIEW_DELAY);
}

void FreeMoneyController::doCommentApp() {
  unTick(&FreeMoneyController::doCommentApp, this);
  const RequestOptions options{.onRefusal = refusedWith(NTF_GET_FREE_MONEY_COMMENT_FAILED)};
  webManager().doCommentApp(request(options, [](const CommentAppResult& result) {
    credit::beans(result.money);
    // The item's status comes with the next list.
    dispatchEvent(NTF_GET_FREE_MONEY_COMMENT_FINISH);
    dispatchEvent(EVT_SHOW_AWARD_ACTION, {fmt::format("恭喜获得好评奖励{}豆", result.money), 0});
  }));
}
