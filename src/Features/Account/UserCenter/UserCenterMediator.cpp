/*
 * Turns events into opened and closed windows: the user centre in one slot and two prop dialogs in
 * slots of their own. On closing the centre it also decides, from the event's payload and the shop
 * model's flag, whether the shop comes back.
 */
#include "Features/Account/UserCenter/UserCenterMediator.h"

#include "Core/Bridge/Analytics.h"
#include "Core/Registry.h"
#include "Models/AppModel.h"
#include "Models/Store/ShopModel.h"
#include "Records/Events/AccountEvents.h"
#include "Records/Events/HallEvents.h"
#include "Records/Events/ProfileEvents.h"
#include "Records/Events/PropEvents.h"

namespace {

constexpr int REPORT_OPEN = 1110;

}  // namespace

void UserCenterMediator::addObserver() {
  addEventListener(NTF_SHOW_USERCENTER, &UserCenterMediator::onShow);
  addEventListener(NTF_REMOVE_USERCENTER, &UserCenterMediator::onRemoveUserCenter);
  addEventListener(NTF_USERCENTER_RETURNTO_HOME, [this] {
    if (page_) page_->doBackToScene();
  });
  // Without a kind the old dialog is closed and none takes its place.
  addEventListener(NTF_SHOW_USEERASE_DIALOG, [this](const int* kind) {
    eraseDialog_.close();
    if (kind) openAddOn(eraseDialog_, "UseEraseDialog", *kind);
  });
  addEventListener(NTF_REMOVE_USEERASE_DIALOG, [this] { eraseDialog_.close(); });
  addEventListener(NTF_SHOW_STOP_PROP_TIME,
                   [this](int value) { openAddOn(pauseDialog_, "StopPropTimeDialog", value); });
  addEventListener(NTF_CLOSE_STOP_PROP_TIME, [this] { pauseDialog_.close(); });
}

// An open page is closed first, so the player gets a fresh one. Without an index it stays on the
// tab its constructor chose.
void UserCenterMediator::onShow(const int* index) {
  page_.close();
  reportAction(REPORT_OPEN);
  UserCenterLayer* page = page_.open();
  if (index) page->SelectPage(*index);
}

void UserCenterMediator::onRemoveUserCenter(const bool* towardsShop) {
  page_.close();
  ShopModel& shop = *models().getShopModel();
  if (towardsShop && shop.getOpenBagFromShop())
    dispatchEvent(NTF_OPEN_SHOP_WINDOW, ShopWindow{.tab = SHOP_TYPE::Beans, .bagVisible = true});
  // Cleared after it was read, whether or not the shop opened, so it serves one closing only.
  shop.setOpenBagFromShop(false);
}

void UserCenterMediator::openAddOn(WindowSlot<>& slot, std::string_view name, int argument) {
  slot.close();
  if (registry().has(name)) slot.show(registry().createAddOn(name, argument));
}
