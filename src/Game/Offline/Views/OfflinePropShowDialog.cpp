#include "Game/Offline/Views/OfflinePropShowDialog.h"

#include <fmt/format.h>

#include <algorithm>

#include "Models/AppModel.h"
#include "Models/AppProtection.h"
#include "Models/Config/PropTable.h"
#include "Models/Config/ShopTables.h"
#include "Models/LocalStorageModel.h"
#include "Models/OfflineModel.h"
#include "Models/Store/ShopModel.h"
#include "Models/Store/VIPModel.h"
#include "Models/UserModel.h"
#include "Platform/Engine/Text/RichText.h"
#include "Platform/Engine/Views.h"
#include "Records/Events/OfflineEvents.h"
#include "Records/Events/PurchaseEvents.h"
#include "UI/Buttons/LabelButton.h"
#include "UI/Messages/PromptText.h"

using namespace engine;

namespace {

constexpr int MOST = 300;
constexpr int HELD_STEP = 10;
constexpr float HELD_SECONDS = 0.5f;
constexpr int HOLD_ACTION = 1;
constexpr float TEXT_X = 300;
constexpr Color ORANGE{254, 146, 45}, BLUE{46, 171, 245}, VIOLET{110, 123, 250}, GREEN{7, 177, 27};

/// Why the player may not buy a prop that is reserved to members; otherwise empty.
std::string refusal(int propId) {
  const VIPModel* vip = models().getVIPModel();
  for (const VIPPropConfig& reserved : config::getVIPPropConfig()) {
    if (reserved.id != propId) continue;
    if (!vip->getIsMyVIP()) return reserved.notMemberText;
    if (vip->getIsMyVIPEnd()) return reserved.expiredText;
  }
  return {};
}

bool offersOtherPayType() {
  return AppProtection::getInstance()->isShowMorePayType() &&
         models().getLocalStorageModel()->getPayType() != PayType{};
}

}  // namespace

OfflinePropShowDialog::OfflinePropShowDialog(int propId, int count)
    : CommonPopDialog(POPTYPE::Small, {724, 494}, "购 买"),
      prop_(models().getOfflineModel()->getProp(propId)),
      product_(models().getOfflineModel()->getBuy(prop_.productId)),
      count_(std::clamp(count, 1, MOST)),
      coins_(static_cast<std::int64_t>(models().getUserModel()->getMyUserInfo().coin)) {
  addProp();
  addQuantity();
  offer_ = place(group()).in(container());
  updateView();
}

void OfflinePropShowDialog::addProp() {
  place(sprite(fmt::format("props/icon_prop_offline_{}.png", prop_.propId))).at(180, 290).in(container());
  const Node* name = place(label(prop_.name, 30, ORANGE)).anchor({0, 0}).at(TEXT_X, 376).in(container());
  place(label("(限时出售)", 23, ORANGE)).anchor({0, 0}).at(TEXT_X + name->width() + 8, 379).in(container());
  place(label(prop_.description, 24, BLUE)).wrapped(324).anchor({0, 1}).at(TEXT_X, 370).in(container());
}

void OfflinePropShowDialog::addQuantity() {
  Node* box =
      place(nineSlice("shop/bg_deep_blue_scale9.png", {220, 48})).anchor({0, 0.5}).at(TEXT_X, 212).in(container());
  countLabel_ = place(label("", 24)).centeredIn(box);
  addStepButton(box, "common/icon_sub.png", 24, -1);
  addStepButton(box, "common/icon_add.png", box->width() - 24, 1);
}

void OfflinePropShowDialog::addStepButton(Node* box, std::string_view picture, float x, int direction) {
  const auto press = [this, direction] {
    playClick();
    changeCount(direction);
    run(act::forever(act::after(HELD_SECONDS, [this, direction] { changeCount(direction * HELD_STEP); })), HOLD_ACTION);
  };
  place(create<MenuItemSpriteHold>(sprite(picture), press, [this] { stopAction(HOLD_ACTION); }))
      .at(x, box->height() / 2)
      .in(box);
}

void OfflinePropShowDialog::changeCount(int change) {
  count_ = std::clamp(count_ + change, 1, MOST);
  updateView();
}

void OfflinePropShowDialog::updateView() {
  countLabel_->setText(std::to_string(count_));
  offer_->removeChildren();
  place(LabelButton::createCoinPriceButton("common/btn_blue_m_new.png", {88, 0, 1, 94}, 245, price(),
                                           "txt/fnt_blue_26.fnt", [this] { buy(); }))
      .at(boxWidth() / 2, 100)
      .inMenuOf(offer_);
  if (coins_ >= price()) return;
  addRecommendation();
  if (!offersOtherPayType()) return;
  place(LabelButton::createLabelButton(
            "切换支付方式", [this] { switchPayType(); }, GREEN, 26))
      .at(boxWidth() / 2 + 220, 100)
      .inMenuOf(offer_);
}

void OfflinePropShowDialog::addRecommendation() {
  RichText* line = place(create<RichText>()).at(boxWidth() / 2, 162).in(offer_);
  const auto say = [line](std::string_view words, std::int64_t coins) {
    line->addText(words, 22, VIOLET);
    line->addText(std::to_string(coins), 22, ORANGE);
  };
  const int package = recommendedPackage().amount;
  if (coins_ + package < price()) {
    say("星柚币不足，需要补充", price() - coins_);
    say("星柚币，推荐购买", package);
  } else {
    say("星柚币不足，推荐购买", package);
    say("星柚币，购买后剩余", coins_ + package - price());
  }
  line->addText("星柚币", 22, VIOLET);
}

ZZSHOPITEMINFO OfflinePropShowDialog::recommendedPackage() const { return config::getInviteZemLo(coins_, price()); }

void OfflinePropShowDialog::buy() {
  const ShopOrder order{product_.productId, count_};
  if (const std::string refused = refusal(prop_.propId); !refused.empty()) {
    toast(refused);
  } else if (coins_ < price()) {
    models().getShopModel()->setChargeCoinInfo(recommendedPackage());
    dispatchEvent(EVT_AUTO_BUY_PROP, order);
  } else {
    dispatchEvent(EVT_BUY_PROPS, order);
  }
  menuCloseCallBack();
}

void OfflinePropShowDialog::switchPayType() {
  dispatchEvent(EVT_PAY_GOODS, recommendedPackage().goods);
  menuCloseCallBack();
}

void OfflinePropShowDialog::menuCloseCallBack() { dispatchEvent(NTF_OFFLINE_PROP_INFO_CLOSE); }
