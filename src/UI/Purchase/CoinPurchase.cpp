/*
 * Keeps a count that the stepper changes, and rebuilds the price button, the hint and the pay-type
 * button to match it. Taps and held repeats meet in setCount, which calls updateView; the buttons
 * pass the count to the caller's callbacks, and the class itself sends no order. The free
 * functions do that: buyWithCoins compares the coins with the total to choose its event, and
 * payForLackingCoins goes straight to paying for the package.
 */
#include "UI/Purchase/CoinPurchase.h"

#include <algorithm>

#include "Core/Preferences/MusicUtil.h"
#include "Models/AppModel.h"
#include "Models/AppProtection.h"
#include "Models/Config/PropTable.h"
#include "Models/Config/ShopTables.h"
#include "Models/LocalStorageModel.h"
#include "Models/Store/ShopModel.h"
#include "Models/Store/VIPModel.h"
#include "Platform/Engine/Text/RichText.h"
#include "Platform/Engine/Views.h"
#include "Records/Events/PurchaseEvents.h"
#include "UI/Buttons/LabelButton.h"
#include "UI/Buttons/MenuItemSpriteHold.h"

using namespace engine;

namespace {

constexpr int HELD_STEP = 10;
/// Holding plus by tens goes on while the count is at most this, so it may end past the most a tap gives.
constexpr int HELD_UP_TO = 299;
/// Holding minus below this falls to one.
constexpr int HELD_FLOOR = 12;
constexpr float HELD_SECONDS = 0.5f;
constexpr int HOLD_ACTION = 1;
// With the default box height of 34, an icon taller than 40 is scaled down to 40.
constexpr float STEP_INSET = 10, STEP_OVERHANG = 6;
constexpr Color ORANGE{254, 146, 45}, VIOLET{110, 123, 250}, GREEN{7, 177, 27}, PRESSED{166, 166, 166};

bool offersOtherPayType() {
  // Needs both the protection's consent and a stored pay type other than the default one.
  return AppProtection::getInstance()->isShowMorePayType() &&
         models().getLocalStorageModel()->getPayType() != PayType{};
}

}  // namespace

std::string membersOnlyRefusal(int propId) {
  const VIPModel* vip = models().getVIPModel();
  for (const VIPPropConfig& reserved : config::getVIPPropConfig()) {
    if (reserved.id != propId) continue;
    if (!vip->getIsMyVIP()) return reserved.notMemberText;
    if (vip->getIsMyVIPEnd()) return reserved.expiredText;
  }
  // An unlisted prop and a membership that still runs both end here, with no refusal.
  return {};
}

// The total is the caller's and is only compared here; the order carries just the item and the
// count. Coins equal to the total are enough.
void buyWithCoins(const std::string& itemId, int count, std::int64_t coins, std::int64_t total) {
  const ShopOrder order{itemId, count};
  if (coins < total) {
    // Stored before the event goes out, so that whoever handles the event finds the package
    // already set.
    models().getShopModel()->setChargeCoinInfo(config::getInviteZemLo(coins, total));
    dispatchEvent(EVT_AUTO_BUY_PROP, order);
  } else {
    dispatchEvent(EVT_BUY_PROPS, order);
  }
}

void payForLackingCoins(std::int64_t coins, std::int64_t total) {
  dispatchEvent(EVT_PAY_GOODS, config::getInviteZemLo(coins, total).goods);
}

// A starting count below one becomes one. It is read from options_, which is declared before
// count_ and so is already filled.
CoinPurchase::CoinPurchase(Options options) : options_(std::move(options)), count_(std::max(1, options_.count)) {
  addStepper();
  // updateView writes the count label and empties this group, so the stepper and the group must
  // both exist before it runs.
  offer_ = place(group()).in(this);
  updateView();
}

void CoinPurchase::addStepper() {
  Node* box = place(nineSlice("shop/bg_deep_blue_scale9.png", options_.stepperSize)).at(options_.stepperAt).in(this);
  countLabel_ = place(label("", 24)).centeredIn(box);
  addStepButton(box, "common/icon_sub.png", STEP_INSET, false);
  addStepButton(box, "common/icon_add.png", box->width() - STEP_INSET, true);
}

// A press steps once immediately, then again every half second until the release. The repeat runs
// on this node under HOLD_ACTION, the tag by which the release finds and stops it.
MenuItemSpriteHold* CoinPurchase::addStepButton(Node* box, std::string_view picture, float x, bool up) {
  RefPtr<Sprite> face = sprite(picture);
  Sprite* tinted = face;
  const auto press = [this, up, tinted] {
    tinted->setColor(PRESSED);
    tapStep(up);
    run(act::forever(act::after(HELD_SECONDS, [this, up] { heldStep(up); })), HOLD_ACTION);
  };
  const auto release = [this, tinted] {
    tinted->setColor(Color::White);
    stopAction(HOLD_ACTION);
  };
  // A box lower than the icons takes them smaller, so that the count between them stays in sight.
  const float scale = std::min(1.f, (box->height() + STEP_OVERHANG) / face->height());
  return place(create<MenuItemSpriteHold>(face, press, release))
      .scale(scale)
      .anchor(up ? Anchor::Right : Anchor::Left)
      .at(x, box->height() / 2)
      .in(box);
}

void CoinPurchase::tapStep(bool up) {
  playClick();
  if (!up) return setCount(std::max(1, count_ - 1));
  if (options_.onRaised) options_.onRaised(false);
  setCount(std::min(options_.most, count_ + 1));
}

void CoinPurchase::heldStep(bool up) {
  // From 12 a repeat leads to 2, and from 11 straight to 1, so the count stays at one or more.
  if (!up) return setCount(count_ < HELD_FLOOR ? 1 : count_ - HELD_STEP);
  if (options_.onRaised) options_.onRaised(true);
  // Checked first, so stepping by one wins where both flags are set.
  if (options_.heldByOne) return setCount(std::min(options_.most, count_ + 1));
  // With `most` at 25, a count of 18 goes to 25 and not to 28.
  if (options_.heldToMost) return setCount(std::min(options_.most, count_ + HELD_STEP));
  // The limit is tested before the step: 299 still goes to 309, and 300 stays.
  if (count_ <= HELD_UP_TO) setCount(count_ + HELD_STEP);
}

void CoinPurchase::setCount(int count) {
  // At a limit the count does not change, and the buttons are not rebuilt for nothing.
  if (count == count_) return;
  count_ = count;
  updateView();
}

void CoinPurchase::updateView() {
  countLabel_->setText(std::to_string(count_));
  offer_->removeChildren();
  place(LabelButton::createCoinPriceButton("common/btn_blue_m_new.png", {88, 0, 1, 94}, 245,
                                           static_cast<std::uint64_t>(total()), "txt/fnt_blue_26.fnt",
                                           [this] {
                                             if (options_.onBuy) options_.onBuy(count_);
                                           }))
      .at(options_.priceAt)
      .inMenuOf(offer_);
  // The hint and the pay-type button belong only to a count that the coins do not cover;
  // removeChildren above has taken away those of the count before.
  if (!lacksCoins()) return;
  addHint();
  if (!offersOtherPayType()) return;
  place(LabelButton::createLabelButton(
            "切换支付方式",
            [this] {
              if (options_.onPayType) options_.onPayType(count_);
            },
            GREEN, 26))
      .at(options_.payTypeAt)
      .inMenuOf(offer_);
}

void CoinPurchase::addHint() {
  RichText* line = place(create<RichText>()).at(options_.hintAt).in(offer_);
  const auto say = [line](std::string_view words, std::int64_t coins) {
    line->addText(words, 22, VIOLET);
    line->addText(std::to_string(coins), 22, ORANGE);
  };
  const std::int64_t coins = options_.coins;
  const std::int64_t suggested = config::getInviteZemLo(coins, total()).amount;
  // Where even the largest package leaves a gap, the hint names the whole gap beside the
  // suggestion; otherwise it names what remains after the purchase. With 100 coins, a total of 700
  // and a suggested 1000, 400 remain.
  if (coins + config::getLargestZemLo().amount < total()) {
    say("星柚币不足，需要补充", total() - coins);
    say("星柚币，推荐购买", suggested);
  } else {
    say("星柚币不足，推荐购买", suggested);
    say("星柚币，购买后剩余", coins + suggested - total());
  }
  line->addText("星柚币", 22, VIOLET);
}
