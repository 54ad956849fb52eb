#include "Features/Rewards/Relief/FreeChargeController.h"

#include "Core/Registry.h"
#include "Core/ScreenRequests.h"
#include "Models/AppModel.h"
#include "Models/RemoteModel.h"
#include "Models/Rewards/FreeChargeModel.h"
#include "Models/UserModel.h"
#include "Net/Web/WebManager.h"
#include "Platform/Engine/Base/Log.h"
#include "Records/Events/ConnectionEvents.h"
#include "Records/Events/HandEvents.h"
#include "Records/Events/RewardEvents.h"
#include "Records/Events/StoreEvents.h"
#include "Records/Web/FreeMoney.h"
#include "UI/WebRequest.h"

FreeChargeController::FreeChargeController() : Controller("FreeChargeController") {
  route(EVT_GET_FREECHARGE_INFO, &FreeChargeController::onGetFreeChargeInfo);
  route(EVT_GET_FREECHARGE, &FreeChargeController::onGetFreeCharge);
}

void FreeChargeController::onGetFreeChargeInfo() {
  engine::log("FreeChargeController::onGetFreeChargeInfo >>> 救济金信息");
  webManager().doGetFreeChargeInfo(request({.hide = HideOverlay::Always}, [](const ChargeInfoResult& result) {
    models().getFreeChargeModel()->setChargeInfo(result.info);
    if (result.info.haschance) return dispatchEvent(NTF_OPEN_CHARGE_WINDOW);
    models().getRemoteModel()->setTipInEnterRoom(false);
    dispatchEvent(NTF_GAME_MONEY_NOT_ENOUGH);
  }));
}

void FreeChargeController::onGetFreeCharge() {
  const RequestOptions options{.overlay = true, .hide = HideOverlay::Always};
  webManager().doGetFreeCharge(request(options, [](const GetFreeChargeResult& result) {
    // The overlay counts in 32 bits; an amount beyond them is no amount that the server pays.
    const int relief = result.freemoney <= INT32_MAX ? static_cast<int>(result.freemoney) : 0;
    if (relief != 0) {
      UserModel* users = models().getUserModel();
      users->updateInfoMoney(users->getMyUserId(), users->getMyGameInfo().money + relief);
      dispatchEvent(NTF_MY_INFO_UPDATE);
    }
    showToast("啊哈！又有钱了，赶紧去游戏吧！");
    if (relief != 0) dispatchEvent(NTF_OPEN_CONGRADULATE_AWARD, KAWARDINFO{.money = relief});
    dispatchEvent(NTF_GET_FREECHARGE_SUCCESS);
    const RoomRow* here = registry().room(models().getRoomType());
    if (!here || here->quickStartAfterRelief) dispatchEvent(EVT_QUICK_ENTER);
  }));
}
