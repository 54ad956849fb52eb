/*
 * Builds a bar scaled to the screen's width and turns taps on it, and the Back key, into moves
 * between pages. The page type given at construction picks the default title and later decides
 * where back leads. Button and key share one handler, which a flag closes for half a second after
 * each accepted press. For the shop and the user center the way back also depends on flags in the
 * shop model, and a tap on a currency panel sets these before it opens the shop.
 */
#include "UI/Bars/RoomTopMenu.h"

#include "Core/Bridge/Analytics.h"
#include "Core/CommonWindowMediator.h"
#include "Core/ScreenRequests.h"
#include "Core/View/WindowUtil.h"
#include "Models/AppModel.h"
#include "Models/RoomModel.h"
#include "Models/Store/ShopModel.h"
#include "Platform/Engine/Views.h"
#include "Records/Events/AccountEvents.h"
#include "UI/Buttons/ImageButton.h"
#include "UI/Numbers/CurrencyPanel.h"
#include "UI/OnlineOnly.h"

using namespace engine;

namespace {

constexpr int REPORT_BACK = 2213;
constexpr float BACK_PAUSE = 0.5;
constexpr float MIDDLE = RoomTopMenu::HEIGHT / 2;

const char* defaultTitle(TOPMENUTYPE type) {
  if (type == TOPMENUTYPE::Offline) return "txt/txt_offline_room.png";
  if (type == TOPMENUTYPE::Privy) return "txt/txt_privy_room.png";
  return "txt/txt_room_select.png";
}

void goHome() { changeScene(SCENE_TYPE::Home, ROOMTYPE::Online); }

}  // namespace

RoomTopMenu::RoomTopMenu(TOPMENUTYPE type) : type_(type) {
  // Sizes inside the bar are in units before scaling, so screen lengths are divided by the scale
  // that the node applies again. With a width of 1600, an inset of 50 and a scale of 1.25, the bar
  // is 1280 - 2 * 40 = 1200 units wide and covers 1500 of the screen.
  const float margin = device().zeroXAdp / fitScale();
  const float screenWidth = device().width / fitScale();
  place(this)
      .size(screenWidth - 2 * margin, HEIGHT)
      .anchor(Anchor::Left)
      .scale(fitScale())
      .at(device().zeroXAdp, device().height - MIDDLE * fitScale());
  listenToBack([this] {
    onClickBack();
    return true;
  });

  // As wide as the screen rather than the bar, so that once centred it also covers the inset at
  // both ends.
  background_ =
      place(nineSlice("bg/bg_room_top_menu_bottom.png", {screenWidth, HEIGHT}, {640, 46, 1, 1})).centeredIn(this);
  place(create<ImageButton>("common/btn_back_room.png", [this] { onClickBack(); })).at(62, MIDDLE).inMenuOf(this);
  // The panels' positions belong to the design width. The surplus moves them right, so they keep
  // their distance from the right end: with 100 to spare, the beans stand at 851.
  const float spare = width() - util::WindowUtil::sizeDesign.width;
  beans_ = addPanel(SHOP_TYPE::Beans, 751 + spare);
  coins_ = addPanel(SHOP_TYPE::Coins, 1015 + spare);
  title_ = place(sprite(defaultTitle(type))).at(200, MIDDLE).in(this);
}

CurrencyPanel* RoomTopMenu::addPanel(SHOP_TYPE tab, float x) {
  const CurrencyPanel::Options options{
      .type = tab == SHOP_TYPE::Beans ? CurrencyPanel::TYPE::Beans : CurrencyPanel::TYPE::Coins,
      .onCharge = [this, tab] { onBuy(tab); },
      .look = CurrencyPanel::CURRENCYTYPE::Blue};
  return place(create<CurrencyPanel>(options)).anchor(Anchor::Left).at(x, MIDDLE).in(this);
}

// The offset is added to the present position, so it adds up over repeated calls.
void RoomTopMenu::setTitle(std::string_view image, Point offset) {
  title_->setPicture(image);
  title_->setPosition(title_->position() + offset);
}

void RoomTopMenu::onBuy(SHOP_TYPE tab) {
  if (!requireLogin()) return;
  // The first flag makes back in the shop show the user center again instead of going home.
  // Clearing the second makes back in the user center lead home.
  if (type_ == TOPMENUTYPE::UserCenter) {
    models().getShopModel()->setOpenShopFromUserCenter(true);
    models().getShopModel()->setOpenBagFromShop(false);
  }
  dispatchEvent(NTF_REMOVE_USERCENTER);
  openShop(tab);
}

void RoomTopMenu::onClickBack() {
  // Tests and closes the gate in one step, so a second tap or key press during the pause is
  // dropped.
  if (!std::exchange(backEnabled_, false)) return;
  run(act::after(BACK_PAUSE, [this] { backEnabled_ = true; }));
  if (type_ != TOPMENUTYPE::Offline) reportAction(REPORT_BACK);
  goBack();
}

void RoomTopMenu::goBack() {
  switch (type_) {
    case TOPMENUTYPE::Plain:
    case TOPMENUTYPE::Online:
      return goHome();
    case TOPMENUTYPE::Exchange:
      return closeWindow("ExchangeMediator");
    case TOPMENUTYPE::Shop:
      if (!models().getShopModel()->getOpenShopFromUserCenter()) return goHome();
      dispatchEvent(NTF_SHOW_USERCENTER);
      return closeWindow("ShopMediator");
    case TOPMENUTYPE::UserCenter:
      if (!models().getShopModel()->getOpenBagFromShop()) return goHome();
      return dispatchEvent(NTF_REMOVE_USERCENTER, true);
    case TOPMENUTYPE::Offline:
    case TOPMENUTYPE::Privy:
      models().getRoomModel()->setCurSelectType(ROME_SELECT_TYPE::More);
      return changeScene(SCENE_TYPE::Room, ROOMTYPE::Online);
  }
}
