/*
 * Builds the shop window and turns presses on its goods into events and payments. The constructor
 * lays out the parts that stay: the top bar, the column of tabs, the side buttons and two areas of
 * which one shows at a time. resetShop then empties both areas and fills the one the tab needs;
 * for beans, coins and props a fill method pairs each cell with its press and gives the pairs to
 * layOut for the scrolling grid. tab_ remembers the tab in view, so that the listeners set in
 * onEnter refill it only when the news concerns it.
 */
#include "Features/Store/Shop/ShopLayer.h"

#include "Core/Bridge/Analytics.h"
#include "Core/CommonWindowMediator.h"
#include "Core/ScreenRequests.h"
#include "Core/View/NodeFactories.h"
#include "Core/View/WindowUtil.h"
#include "Features/Store/Payment/Payment.h"
#include "Features/Store/Shop/ShopItem.h"
#include "Features/Store/Shop/ShopVipNode.h"
#include "Models/AppModel.h"
#include "Models/AppProtection.h"
#include "Models/Config/PropTable.h"
#include "Models/Config/ShopTables.h"
#include "Models/Rewards/RewardPurchaseModel.h"
#include "Models/Store/ShopModel.h"
#include "Models/Store/VIPModel.h"
#include "Models/UserModel.h"
#include "Platform/Engine/Base/Clock.h"
#include "Platform/Engine/Views.h"
#include "Platform/Engine/Widgets/ScrollView.h"
#include "Records/Events/AccountEvents.h"
#include "Records/Events/HallEvents.h"
#include "Records/Events/HandEvents.h"
#include "Records/Events/HornEvents.h"
#include "Records/Events/PurchaseEvents.h"
#include "Records/Events/ShopEvents.h"
#include "Records/Events/StoreEvents.h"
#include "Records/Events/TablePopUpEvents.h"
#include "Records/PropIds.h"
#include "UI/Bars/RoomTopMenu.h"
#include "UI/Buttons/LabelButton.h"
#include "UI/Lists/ScrollViewMenu.h"
#include "UI/Lists/TitleBtns.h"
#include "UI/Messages/WaitingLayer.h"
#include "UI/Numbers/CurrencyPanel.h"
#include "UI/Purchase/CoinPurchase.h"
#include "UI/Widgets/PropIcon.h"

using namespace engine;
using enum REWARDPURCHASE_TYPE;

namespace {

/// Below the top bar.
constexpr Size FRAME{util::WindowUtil::sizeDesign.width, util::WindowUtil::sizeDesign.height - RoomTopMenu::HEIGHT};
constexpr Size PANEL{1025, 557}, GOODS{1000, 537};
constexpr float PANEL_X = 232, PANEL_Y = 30;
// The price in coins from which buyProp asks first. The bound itself asks: 1000 opens the
// confirmation, 999 buys at once.
constexpr float CONFIRM_FROM = 1000;
constexpr int REPORT_TAB = 1172, REPORT_BAG = 1176;
constexpr Color PRESSED{166, 166, 166};
/// Bought through their own offer, not the prop dialog.
constexpr const char* BY_PRODUCT[] = {"pm_brick1000", "pm_kiss1000"};

void closeShop() { closeWindow(ShopLayer::MEDIATOR); }

bool offerOpen(REWARDPURCHASE_TYPE type) { return !models().getRewardPurchaseModel()->checkIsOverDue(type); }
bool offerExists(REWARDPURCHASE_TYPE type) {
  return models().getRewardPurchaseModel()->getRewardPurchase(type).has_value();
}

// The cell can outlive its offer in an open shop, so the press asks again whether it still runs.
void checkOffer(REWARDPURCHASE_TYPE type) {
  if (offerOpen(type)) dispatchEvent(EVT_CHECK_REWARDPURCHASE, static_cast<int>(type));
}

/// The offers of the beans tab that get a cell, in their order.
std::vector<REWARDPURCHASE_TYPE> shownOffers() {
  std::vector<REWARDPURCHASE_TYPE> shown;
  if (offerOpen(UnlimitedRelief)) shown.push_back(UnlimitedRelief);
  if (offerOpen(Adventure)) shown.push_back(Adventure);
  // These two share one cell, and the one that ends later takes it: due at 500 and 400, LevelUp
  // shows; at equal times WinStreak does. Both records must exist, since both are dereferenced for
  // the comparison, even when just one offer is still open.
  if (offerExists(WinStreak) && offerExists(LevelUp) && (offerOpen(WinStreak) || offerOpen(LevelUp))) {
    const RewardPurchaseModel* offers = models().getRewardPurchaseModel();
    const bool levelUpLater =
        offers->getRewardPurchase(LevelUp)->dueTime > offers->getRewardPurchase(WinStreak)->dueTime;
    shown.push_back(levelUpLater ? LevelUp : WinStreak);
  }
  if (offerOpen(Broke)) shown.push_back(Broke);
  return shown;
}

bool smallPurchaseShown() {
  const auto small = models().getRewardPurchaseModel()->getRewardPurchase(Small);
  // The record is tested first because the later conditions read it. An end equal to the present
  // second already counts as over.
  return small && small->dueTime > engine::clock().seconds() && small->goods != GoodsName::None &&
         AppProtection::getInstance()->hasSmallPurchase();
}

/// A cell as a button whose pressed look is the cell greyed.
RefPtr<TintButton> cellButton(Node* cell, std::function<void()> press) {
  auto button = create<TintButton>(cell, std::move(press));
  button->setPressedTint(PRESSED);
  return button;
}

}  // namespace

// The order matters: the tabs, buttons and both areas must exist before updateAdvertisingBtn and
// resetShop use them, so resetShop comes last.
ShopLayer::ShopLayer(SHOP_TYPE tab) : ModalLayer(Color::Clear), tab_(tab) {
  models().getShopModel()->setOpenBagFromShop(false);
  place(util::fullScreenSprite("bg/bg_shop_background.jpg")).in(this);
  const float scale = fitScale();
  frame_ = place(group(FRAME))
               .scale(scale)
               .anchor(Anchor::Center)
               .at(device().width / 2, (device().height - RoomTopMenu::HEIGHT * scale) / 2)
               .in(this);

  top_ = place(create<RoomTopMenu>(TOPMENUTYPE::Shop)).z(10).in(this);
  top_->listenToBack(nullptr);
  top_->setTitle("shop/txt_shop_title.png");
  for (CurrencyPanel* panel : {top_->getMoneyPanel(), top_->getCoinPanel()}) panel->setAddBtnVisible(false);

  panel_ = place(sprite("shop/bg_gradient_white.png")).anchor(Anchor::BottomLeft).at(PANEL_X, PANEL_Y).in(frame_);
  goods_ = place(create<ScrollView>(GOODS)).at((PANEL.width - GOODS.width) / 2, 10).in(panel_);
  goods_->setBounces(true);
  membership_ = place(group(ShopVipNode::SIZE)).at(PANEL_X, PANEL_Y).hidden().in(frame_);
  addTabs();
  addButtons();
  updateAdvertisingBtn();
  listenToBack([this] {
    onBack();
    return true;
  });
  resetShop(tab);
}

void ShopLayer::addTabs() {
  // A pressed title's index is cast to SHOP_TYPE, so the titles must keep that enum's order.
  // Membership is last, so leaving it out shifts no other tab.
  std::vector<std::string> titles{"游戏豆", "星柚币", "道 具"};
  if (AppProtection::getInstance()->isShowVIP()) titles.emplace_back("会 员");
  tabs_ = place(create<TitleBtnsVertical>(titles,
                                          [this](int tab) {
                                            playClick();
                                            hideWaiting();
                                            resetShop(static_cast<SHOP_TYPE>(tab));
                                          }))
              .anchor(Anchor::Top)
              .scale(0.85f)
              .at(PANEL_X / 2 + 4, PANEL_Y + PANEL.height)
              .in(frame_);
}

void ShopLayer::addButtons() {
  Menu* buttons = place(menu()).in(frame_);
  auto face = LabelButton::createButtonSprite("shop/btn_shop_orange.png", "", 170);
  place(styledLabel("背包", "txt/fnt_yellow_35.fnt")).centeredIn(face);
  bag_ = place(cellButton(face, [this] { onBag(); })).at(PANEL_X / 2 + 4, 150).in(buttons);
  advertising_ = place(cellButton(sprite("shop/shop_vip_ad.png"), [this] { onAdvertising(); }))
                     .scale(0.85f)
                     .at(PANEL_X / 2 + 4, 58)
                     .hidden()
                     .in(buttons);
  // Shares its place with the advertisement, so both start hidden and updateAdvertisingBtn shows
  // one at most.
  attached_ = place(cellButton(sprite("shop/btn_shop_attached.png"),
                               [] {
                                 dispatchEvent(EVT_ATTACHED_GAME_CONFIG, 1);
                                 closeShop();
                               }))
                  .scale(0.85f)
                  .at(PANEL_X / 2 + 4, 58)
                  .hidden()
                  .in(buttons);
}

void ShopLayer::setBagVisible(bool visible) { bag_->setVisible(visible); }

void ShopLayer::updateAdvertisingBtn() {
  const AppProtection* protection = AppProtection::getInstance();
  // The advertisement has precedence; the other button is considered only when it is hidden.
  // ShopMediator runs this again after a membership purchase.
  advertising_->setVisible(models().getVIPModel()->getIsFirstBuy());
  attached_->setVisible(!advertising_->isVisible() && (protection->isShowAttached() || protection->isShowH5Game()));
}

// Also serves as a refresh: called with the tab already in view, it rebuilds the goods from the
// models' present state.
void ShopLayer::resetShop(SHOP_TYPE tab) {
  tab_ = tab;
  goods_->content()->removeChildren();
  membership_->removeChildren();
  // These are plain pointers to cells whose nodes were just removed; kept, they would let showTip
  // reach cells that are gone.
  propCells_.clear();
  const bool membership = tab == SHOP_TYPE::Membership;
  membership_->setVisible(membership);
  panel_->setVisible(!membership);
  tabs_->setCurNum(static_cast<int>(tab));
  reportAction(REPORT_TAB + static_cast<int>(tab));
  switch (tab) {
    case SHOP_TYPE::Beans:
      return fillBeans();
    case SHOP_TYPE::Coins:
      return fillPackages(config::getZemLoShopConfig(), tab);
    case SHOP_TYPE::Props:
      return fillProps();
    case SHOP_TYPE::Membership:
      place(create<ShopVipNode>()).in(membership_);
      return;
  }
}

void ShopLayer::fillBeans() {
  std::vector<std::pair<RefPtr<Node>, std::function<void()>>> cells;
  for (REWARDPURCHASE_TYPE offer : shownOffers())
    cells.emplace_back(create<ShopDiscoutItem>(offer), [offer] { checkOffer(offer); });
  if (smallPurchaseShown())
    cells.emplace_back(create<ShopDiscoutItem>(Small),
                       [] { dispatchEvent(NTF_OPEN_REWARDPURCHASE_WINDOW, static_cast<int>(Small)); });
  // The press runs long after this loop, so it keeps its own copy of the goods.
  for (const ZZSHOPITEMINFO& package : config::getMoneyShopConfig())
    cells.emplace_back(create<ShopItem>(package, SHOP_TYPE::Beans),
                       [goods = package.goods] { Payment::getInstance()->pay(goods); });
  layOut(cells);
}

void ShopLayer::fillPackages(const std::vector<ZZSHOPITEMINFO>& packages, SHOP_TYPE tab) {
  std::vector<std::pair<RefPtr<Node>, std::function<void()>>> cells;
  for (const ZZSHOPITEMINFO& package : packages) {
    cells.emplace_back(create<ShopItem>(package, tab), [package] {
      models().getShopModel()->setChargeCoinInfo(package);
      Payment::getInstance()->pay(package.goods);
      // No prop waits for these coins.
      dispatchEvent(EVT_AUTO_BUY_PROP, ShopOrder{"", 0});
    });
  }
  layOut(cells);
}

void ShopLayer::fillProps() {
  std::vector<std::pair<RefPtr<Node>, std::function<void()>>> cells;
  const bool membersShown = AppProtection::getInstance()->isShowVIP();
  for (const ZZSHOPITEMINFO& item : models().getShopModel()->getShopInfo(SHOP_TYPE::Props)) {
    if (item.buypropid == PropId::KickCard && !membersShown) continue;
    auto cell = create<ShopItem>(item, SHOP_TYPE::Props);
    // propCells_ and cells grow together, so an index in one fits the other and the centres that
    // layOut returns.
    propCells_.push_back(cell);
    cells.emplace_back(cell, [this, item] { buyProp(item); });
  }
  const std::vector<Point> centres = layOut(cells);
  // A menu of its own above the cells, so that a help button is not covered by the cell in whose
  // corner it stands.
  Menu* helps = place(create<ScrollViewMenu>(goods_)).z(1).in(goods_->content());
  for (int index = 0; index < std::ssize(propCells_); ++index) {
    const ZZSHOPITEMINFO item = propCells_[index]->getItemInfo();
    if (config::getPorpDecTip(item.buypropid).empty()) continue;
    // Right of the centre by 236 / 2 - 24 = 94 and above it by 258 / 2 - 24 = 105.
    const Point corner = centres[index] + Point(ShopItem::SIZE.width / 2 - 24, ShopItem::SIZE.height / 2 - 24);
    place(LabelButton::createClickedGrayButton("common/btn_help_yellow.png", [this, id = item.id] { showTip(id); }))
        .at(corner)
        .in(helps);
  }
}

std::vector<Point> ShopLayer::layOut(const std::vector<std::pair<RefPtr<Node>, std::function<void()>>>& cells) {
  // Rounds up: 9 cells give (9 + 3) / 4 = 3 rows. Three rows need 804, more than the 537 in view,
  // so the list scrolls; two need 536, and the area keeps its full height.
  const int rows = (static_cast<int>(cells.size()) + COLUMNS - 1) / COLUMNS;
  const float height = std::max(GOODS.height, rows * ROW_PITCH);
  goods_->setInnerSize({GOODS.width, height});
  Menu* items = place(create<ScrollViewMenu>(goods_)).in(goods_->content());
  // The centre of the first column: (1000 - 992) / 2 + 124 = 128, so the four columns stand at
  // 128, 376, 624 and 872.
  const float left = (GOODS.width - COLUMNS * COLUMN_PITCH) / 2 + COLUMN_PITCH / 2;
  std::vector<Point> centres;
  for (int index = 0; index < std::ssize(cells); ++index) {
    const auto& [cell, press] = cells[index];
    const int row = index / COLUMNS, column = index % COLUMNS;
    // y counts from the bottom, so rows are taken off the height: at 804 they stand at 670, 402
    // and 134.
    centres.push_back({left + column * COLUMN_PITCH, height - ROW_PITCH / 2 - row * ROW_PITCH});
    place(cellButton(cell, press)).at(centres.back()).in(items);
  }
  goods_->jumpToTop();
  return centres;
}

// The checks run from refusal to price to confirmation, and the first that applies ends the
// method. A prop for members leads to the month's membership, too few coins to an offer for the
// prop, and only a buyer who can pay reaches the buy event or the confirmation.
void ShopLayer::buyProp(const ZZSHOPITEMINFO& item) {
  if (const std::string refused = membersOnlyRefusal(item.buypropid); !refused.empty()) {
    showToast(refused);
    return dispatchEvent(NTF_SHOW_PROP_SHOW_DIALOG, PropOffer{PropId::MonthVip, 1});
  }
  const std::int64_t coins = models().getUserModel()->getMyUserInfo().coin;
  if (coins < item.cost) {
    if (std::ranges::find(BY_PRODUCT, item.id) != std::end(BY_PRODUCT))
      return dispatchEvent(NTF_BUYPROP_BYPRODUCTID, ProductOffer{item.id, 1});
    return dispatchEvent(NTF_SHOW_PROP_SHOW_DIALOG, PropOffer{item.buypropid, 1});
  }
  if (item.cost < CONFIRM_FROM) return dispatchEvent(EVT_BUY_PROPS, ShopOrder{item.id, 1});
  dispatchEvent(NTF_OPEN_BUY_CONFIRMATION_WINDOW, item);
}

void ShopLayer::showTip(const std::string& productId) {
  for (ShopItem* cell : propCells_)
    if (cell->getItemInfo().id == productId) return cell->getPropIcon()->showTip();
}

void ShopLayer::onAdvertising() {
  const std::vector<ZZSHOPITEMINFO> memberships = models().getShopModel()->getShopInfo(SHOP_TYPE::Membership);
  // Presents the third membership, so the list needs three entries; with fewer the press does
  // nothing.
  if (memberships.size() > 2) dispatchEvent(VIEW_SHOW_BUY_VIP_OBTAIN_DIALOG, memberships[2]);
}

void ShopLayer::onBag() {
  reportAction(REPORT_BAG);
  ShopModel* shop = models().getShopModel();
  shop->setOpenBagFromShop(true);
  shop->setOpenShopFromUserCenter(false);
  dispatchEvent(EVT_SHOW_USERCENTER_BAG);
  closeShop();
}

void ShopLayer::onBack() {
  ShopModel* shop = models().getShopModel();
  shop->setOpenBagFromShop(false);
  // Read before it is cleared below: the flag sends the user back to the user centre, otherwise to
  // the home scene. Clearing it keeps the next visit from inheriting this one's way back.
  if (shop->getOpenShopFromUserCenter()) {
    dispatchEvent(NTF_SHOW_USERCENTER);
  } else {
    changeScene(SCENE_TYPE::Home, ROOMTYPE::Online);
  }
  shop->setOpenShopFromUserCenter(false);
  closeShop();
}

void ShopLayer::onEnter() {
  // Both listeners use this layer, so onExit takes them away when it leaves the stage. A change
  // that concerns a tab out of view needs no work, since choosing the tab builds it afresh.
  addEventListener(NTF_CHANGE_REWARDPURCHASE, [this] {
    if (tab_ == SHOP_TYPE::Beans) resetShop(tab_);
  });
  addEventListener(NTF_GET_FIRSTVIP_CONFIG_COMPLETE, [this] {
    if (tab_ == SHOP_TYPE::Membership) resetShop(tab_);
  });
}

void ShopLayer::onExit() { removeAllEventListeners(); }
