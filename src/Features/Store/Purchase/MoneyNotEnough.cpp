/*
 * Offers one package of beans or coins at a time to a player who has run short, and pays for it
 * with one tap. The mediator picks the currency from the request, replaces any open dialog and
 * then sets the title and tip. Inside the dialog, index_ selects the package that the labels show
 * and the buttons pay for. Buying and closing both end in NTF_CLOSE_GAME_MONEY_NOT_ENOUGH, on
 * which the mediator reports the closing and drops the window.
 */
#include "Features/Store/Purchase/MoneyNotEnough.h"

#include <fmt/format.h>

#include "Core/Bridge/Analytics.h"
#include "Features/Store/Payment/Payment.h"
#include "Models/AppModel.h"
#include "Models/AppProtection.h"
#include "Models/Config/Money.h"
#include "Models/Config/ShopTables.h"
#include "Models/LocalStorageModel.h"
#include "Models/RemoteModel.h"
#include "Models/RoomModel.h"
#include "Models/UserModel.h"
#include "Platform/Engine/Views.h"
#include "Records/Events/ConnectionEvents.h"
#include "Records/Events/HandEvents.h"
#include "Records/Events/ShopEvents.h"
#include "UI/Buttons/LabelButton.h"

using namespace engine;

namespace {

constexpr Size SIZE{724, 492}, BOX{494, 172};
constexpr float BOX_Y = 244, TIP_WIDTH = 590, TEXT_X = 228;
constexpr Color TIP_INK{13, 121, 199}, AMOUNT_INK{254, 146, 45}, GREEN{7, 177, 27};
constexpr int REPORT_OPEN = 1310, REPORT_CLOSE = 1311, REPORT_BUY = 1312, REPORT_NEXT = 1313;

bool isCoins(SHOP_TYPE type) { return type == SHOP_TYPE::Coins; }

// PayType{} means that no way of paying is stored. In that case the quick purchase already calls
// pay(), the same call the switch button makes, so a second button would add nothing.
bool offersOtherPayType() {
  return AppProtection::getInstance()->isShowMorePayType() &&
         models().getLocalStorageModel()->getPayType() != PayType{};
}

}  // namespace

MoneyNotEnoughDialog::MoneyNotEnoughDialog(SHOP_TYPE type)
    : CommonPopDialog(POPTYPE::Small, SIZE, "购 买"),
      type_(type),
      packages_(isCoins(type) ? config::getSortZemLoShopConfig() : config::getSortMoneyShopConfig()) {
  // Has to exist before initLabels() and initButton(), which place the icon, the two amounts and
  // the next button inside it.
  box_ = place(nineSlice("common/bg_common_blue_round.png", BOX, {38, 38, 1, 1}))
             .at(boxWidth() / 2, BOX_Y)
             .anchor(Anchor::Center)
             .in(container());
  initLabels();
  initButton();
}

void MoneyNotEnoughDialog::initLabels() {
  tip_ = place(label(isCoins(type_) ? "老板，星柚币不足啦，快来补充~" : "老板，豆不够啦，快来补充~", 28, TIP_INK))
             .at(boxWidth() / 2, boxHeight() - 116)
             .in(container());
  place(sprite(isCoins(type_) ? "props/icon_coin_1.png" : "props/icon_money_1.png")).at(104, BOX.height / 2).in(box_);
  quantity_ = place(label("", 30, AMOUNT_INK)).anchor(Anchor::Left).at(TEXT_X, BOX.height / 2 + 22).in(box_);
  price_ = place(label("", 26, AMOUNT_INK)).anchor(Anchor::Left).at(TEXT_X, BOX.height / 2 - 30).in(box_);
  // Comes last because it writes into quantity_ and price_, which are created empty just above.
  updatePackage();
}

void MoneyNotEnoughDialog::initButton() {
  Menu* buttons = place(menu()).in(container());
  auto* buy = place(create<LabelButton>(LabelButtonStyle::BlueMNew, "快速购买", 200,
                                        [this] { onButtonClick(NOT_ENOUGH_BUTTON_TYPE::QuickPurchase); }))
                  .at(boxWidth() / 2, 102)
                  .in(buttons);
  if (offersOtherPayType()) {
    place(LabelButton::createLabelButton(
              "切换支付方式", [this] { onButtonClick(NOT_ENOUGH_BUTTON_TYPE::SwitchPayType); }, GREEN, 26))
        .anchor(Anchor::Left)
        .at(buy->position().x + buy->width() / 2 + 20, 102)
        .in(buttons);
  }
  Menu* next = place(menu()).in(box_);
  place(LabelButton::createClickedGrayButton("button/btn_exchange_chargecount.png",
                                             [this] { onButtonClick(NOT_ENOUGH_BUTTON_TYPE::NextPackage); }))
      .anchor(Anchor::TopRight)
      .at(BOX.width - 12, BOX.height - 11)
      .in(next);
}

void MoneyNotEnoughDialog::updateTitleAndTip(std::string title, const std::string& tip) {
  setTitle(std::move(title));
  tip_->setText(tip);
  // Lifts the wrapping that an earlier call may have set, so that width() below measures the tip
  // as a single line.
  tip_->setDimensions(0);
  if (tip_->width() <= TIP_WIDTH) {
    tip_->setAnchor(Anchor::Center);
    tip_->setPosition({boxWidth() / 2, boxHeight() - 116});
    return;
  }
  // A tip wider than 590 is wrapped and hung from its top edge, so further lines grow downwards
  // instead of spreading both ways from the centre.
  tip_->setDimensions(TIP_WIDTH);
  tip_->setAlignment(Align::Left);
  tip_->setAnchor(Anchor::TopLeft);
  tip_->setPosition({(boxWidth() - TIP_WIDTH) / 2, boxHeight() - 87});
}

void MoneyNotEnoughDialog::exchangeChargeCount() {
  if (packages_.empty()) return;
  // Wraps round: with three packages the index runs 0, 1, 2, 0.
  index_ = (index_ + 1) % static_cast<int>(packages_.size());
  updatePackage();
}

void MoneyNotEnoughDialog::updatePackage() {
  if (packages_.empty()) return;
  const ZZSHOPITEMINFO& current = package();
  quantity_->setText(
      fmt::format("{}x{}", isCoins(type_) ? "星柚币" : "游戏豆", config::getCalculateMoney(current.amount)));
  // The price is held in hundredths and looked up by goods, not taken from the package. Dividing
  // by 100.0 keeps the fraction: 1250 shows as 12.50.
  price_->setText(fmt::format("{:.2f}元", getGoodsInfo(current.goods).price / 100.0));
}

void MoneyNotEnoughDialog::onButtonClick(NOT_ENOUGH_BUTTON_TYPE type) {
  const GoodsName goods = package().goods;
  switch (type) {
    case NOT_ENOUGH_BUTTON_TYPE::QuickPurchase: {
      reportAction(REPORT_BUY);
      const PayType stored = models().getLocalStorageModel()->getPayType();
      // A stored way of paying is used directly; otherwise pay() is called without one.
      stored != PayType{} ? Payment::getInstance()->quickPay(goods, stored) : Payment::getInstance()->pay(goods);
      return dispatchEvent(NTF_CLOSE_GAME_MONEY_NOT_ENOUGH);
    }
    // Calls pay() even though a way of paying is stored, which is what sets it apart from the
    // quick purchase.
    case NOT_ENOUGH_BUTTON_TYPE::SwitchPayType:
      Payment::getInstance()->pay(goods);
      return dispatchEvent(NTF_CLOSE_GAME_MONEY_NOT_ENOUGH);
    case NOT_ENOUGH_BUTTON_TYPE::NextPackage:
      reportAction(REPORT_NEXT);
      return exchangeChargeCount();
  }
}

void MoneyNotEnoughDialog::menuCloseCallBack() {
  // Only closing by hand passes here; the purchase buttons dispatch the closing event themselves.
  // With the flag set and a room minimum of 1000, a player holding 1200 beans goes on to quick
  // entry, while one holding 900 just closes. A minimum of 0 or less never triggers entry.
  if (models().getRemoteModel()->getTipInEnterRoom()) {
    const std::int64_t beans = models().getUserModel()->getMyGameInfo().money;
    const int least = models().getRoomModel()->getRoomListMinMoney(models().getPlayType());
    if (least > 0 && beans >= least) dispatchEvent(EVT_QUICK_ENTER);
  }
  dispatchEvent(NTF_CLOSE_GAME_MONEY_NOT_ENOUGH);
}

void MoneyNotEnoughMediator::addObserver() {
  addEventListener(NTF_GAME_MONEY_NOT_ENOUGH, [this](const BeansOffer* request) {
    // A missing request counts as one for beans.
    if (request && request->type != static_cast<int>(SHOP_TYPE::Beans)) return onOtherCurrencyOpen(*request);
    onOpen(request);
  });
  addEventListener(NTF_CLOSE_GAME_MONEY_NOT_ENOUGH, &MoneyNotEnoughMediator::onClose);
}

void MoneyNotEnoughMediator::onOpen(const BeansOffer* request) {
  onClose();
  reportAction(REPORT_OPEN);
  std::string title = "购 买", tip = "老板，你豆不够了，补充了再来吧！";
  // The default tip is dropped during a game, but a request brings its own title and tip and
  // overrides both defaults, even with an empty tip.
  if (models().getSceneType() == SCENE_TYPE::Game) tip.clear();
  if (request) {
    title = request->title;
    tip = request->tip;
  }
  dialog_.open(SHOP_TYPE::Beans)->updateTitleAndTip(title, tip);
}

void MoneyNotEnoughMediator::onOtherCurrencyOpen(const BeansOffer& request) {
  // Runs before the type is checked, so a request for an unsupported kind still closes the open
  // dialog.
  onClose();
  // Only beans and coins are sold in this dialog; a request for another kind has no package to offer.
  if (request.type != static_cast<int>(SHOP_TYPE::Coins)) return;
  dialog_.open(SHOP_TYPE::Coins)->updateTitleAndTip(request.title, request.tip);
}

void MoneyNotEnoughMediator::onClose() {
  // onOpen() and onRemove() call this whether or not a dialog is open; the check keeps
  // REPORT_CLOSE to real closings.
  if (!dialog_) return;
  reportAction(REPORT_CLOSE);
  dialog_.close();
}
