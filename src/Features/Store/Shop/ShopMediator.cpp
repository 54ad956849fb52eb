/*
 * Keeps at most one shop window, opened and closed by events. At a table a request becomes the
 * quick purchase event instead, and only for beans or coins; elsewhere a shop still open is closed
 * before the new one is built.
 */
#include "Features/Store/Shop/ShopMediator.h"

#include "Core/Bridge/Analytics.h"
#include "Models/AppModel.h"
#include "Models/RemoteModel.h"
#include "Net/Web/X5/X5WebViewUtil.h"
#include "Records/Events/CoreEvents.h"
#include "Records/Events/HallEvents.h"
#include "Records/Events/HandEvents.h"
#include "Records/Events/StoreEvents.h"

namespace {

constexpr int REPORT_OPEN = 1170, REPORT_CLOSE = 1171;

}  // namespace

void ShopMediator::addObserver() {
  addEventListener(NTF_OPEN_SHOP_WINDOW, &ShopMediator::onOpen);
  addEventListener(NTF_CLOSE_WINDOW, [this](const std::string& name) {
    // Other windows close through the same event, so the name decides.
    if (name == getName()) onClose();
  });
  addEventListener(NTF_BUY_VIP_FINISH, [this] {
    if (shop_) shop_->updateAdvertisingBtn();
  });
}

void ShopMediator::onOpen(const ShopWindow& request) {
  const int tab = static_cast<int>(request.tab);
  if (models().getSceneType() == SCENE_TYPE::Game) {
    if (tab != static_cast<int>(SHOP_TYPE::Beans) && tab != static_cast<int>(SHOP_TYPE::Coins)) return;
    models().getRemoteModel()->setTipInEnterRoom(false);
    return dispatchEvent(NTF_GAME_MONEY_NOT_ENOUGH, BeansOffer{tab, "购 买", ""});
  }
  reportAction(REPORT_OPEN);
  onClose();
  if (tab < static_cast<int>(SHOP_TYPE::Beans) || tab > static_cast<int>(SHOP_TYPE::Membership)) return;
  shop_.open(static_cast<SHOP_TYPE>(tab))->setBagVisible(request.bagVisible);
}

void ShopMediator::onClose() {
  // Lets onOpen and onRemove call this with no shop open, without a stray close report.
  if (!shop_) return;
  X5WebViewUtil::getInstance()->closeCoinShop();
  reportAction(REPORT_CLOSE);
  shop_.close();
}
