/*
 * Sells membership time for coins, with its gifts listed under the card. The constructor takes the
 * coin balance and the gift list once, then builds the gift box, the card and the CoinPurchase
 * controls, which call back with the chosen count. Enough coins lead to buy(), and a change to
 * real payment leads to payForLackingCoins(); both work from the balance taken at construction.
 * Either way the dialog ends by dispatching NTF_REMOVE_BUY_VIP.
 */
#include "Features/Store/Purchase/FirstBuyVIPDialog.h"

#include <fmt/format.h>

#include <algorithm>

#include "Core/Bridge/Analytics.h"
#include "Features/Store/Purchase/ShopCard.h"
#include "Models/AppModel.h"
#include "Models/Config/Interactions.h"
#include "Models/Config/Money.h"
#include "Models/Config/PropTable.h"
#include "Models/Store/VIPModel.h"
#include "Models/UserModel.h"
#include "Platform/Engine/Views.h"
#include "Platform/Engine/Widgets/ScrollView.h"
#include "Records/Events/ShopEvents.h"
#include "Records/PropIds.h"
#include "UI/Purchase/CoinPurchase.h"

using namespace engine;

namespace {

constexpr Size SIZE{725, 555};
constexpr Size GIFT_BOX{560, 94}, GIFT_LIST{480, 30};
// Centre of the card's picture; its x also places the count stepper, which therefore stays below
// the picture when this moves.
constexpr Point PICTURE{170, 396};
constexpr float TEXT_X = 333;
constexpr int MOST = 300, MOST_MONTHS_TO_A_YEAR = 11;
constexpr int FEW_GIFTS = 3;
constexpr Color ORANGE{254, 146, 45}, BLUE{46, 171, 245};
constexpr int REPORT_BUY = 1162, REPORT_RAISE = 1163;

// Beans go through the money format, while other props show their configured name and the plain
// number.
std::string giftText(const ZZPROPINFO& gift) {
  if (gift.id == PropId::Beans) return "游戏豆x" + config::getCalculateMoney(gift.num);
  return fmt::format("{}x{}", config::getPropName(gift.id), gift.num);
}

}  // namespace

FirstBuyVIPDialog::FirstBuyVIPDialog(const ZZSHOPITEMINFO& item, bool renewal, bool yearUpgrade)
    : CommonPopDialog(POPTYPE::Small, SIZE, renewal ? "购买会员" : "首充会员礼包"),
      item_(item),
      yearUpgrade_(yearUpgrade),
      coins_(static_cast<std::int64_t>(models().getUserModel()->getMyUserInfo().coin)) {
  const VIPModel* vip = models().getVIPModel();
  // Must be filled before addGifts(), which reads it and leaves the gift box out when it is empty.
  gifts_ = renewal ? vip->getRenewalVIPReward(item.id) : vip->getFirstBuyVIPReward(item.id);
  addGifts();
  addCard();
  // An item amount of 0 or less starts the count at 1. The limit is 11 only when a year upgrade is
  // sold through a card that is not itself a year card; a year card, or any purchase without the
  // upgrade, may go up to 300.
  purchase_ = place(create<CoinPurchase>(CoinPurchase::Options{
                        .cost = item.cost,
                        .coins = coins_,
                        .count = std::max(1, item.amount),
                        .most = yearUpgrade && !shop_card::isYearCard(item) ? MOST_MONTHS_TO_A_YEAR : MOST,
                        .heldByOne = yearUpgrade,
                        .stepperAt = {PICTURE.x, 295},
                        .stepperSize = {138, 34},
                        .hintAt = {SIZE.width / 2, 35},
                        .priceAt = {SIZE.width / 2, 100},
                        .payTypeAt = {SIZE.width / 2 + 230, 95},
                        .onRaised =
                            [](bool held) {
                              if (!held) reportAction(REPORT_RAISE);
                            },
                        .onBuy = [this](int count) { buy(count); },
                        .onPayType =
                            [this](int count) {
                              reportAction(REPORT_BUY);
                              payForLackingCoins(coins_, item_.cost * std::int64_t{count});
                              menuCloseCallBack();
                            },
                    }))
                  .in(container());
}

void FirstBuyVIPDialog::addGifts() {
  if (gifts_.empty()) return;
  auto* box = place(nineSlice("common/bg_common_blue_round.png", GIFT_BOX, {38, 38, 1, 1}))
                  .at(SIZE.width / 2, 198)
                  .in(container());
  place(sprite("shop/icon_more_gift.png")).anchor(Anchor::TopLeft).at(0, GIFT_BOX.height).in(box);
  auto* list = place(create<ScrollView>(GIFT_LIST, Direction::Horizontal))
                   .at((GIFT_BOX.width - GIFT_LIST.width) / 2, (GIFT_BOX.height - GIFT_LIST.height) / 2)
                   .in(box);
  // Fewer than three gifts get the wide gap. Three get the narrow one, yet can still be centred
  // below.
  const float gap = gifts_.size() < FEW_GIFTS ? 50 : 20;
  float x = 5;
  for (const ZZPROPINFO& gift : gifts_) {
    auto* text = place(label(giftText(gift), 24, DialogInk::Blue))
                     .anchor(Anchor::Left)
                     .at(x, GIFT_LIST.height / 2)
                     .in(list->content());
    x += text->width() + gap;
  }
  // Takes off the gap after the last label and adds a right margin equal to the left one. Two
  // labels 100 wide move x from 5 to 155 to 305, so the width is 305 - 50 + 5 = 260.
  const float width = x - gap + 5;
  // The content is at least as wide as the view. Four or more gifts keep this layout and start at
  // the left even if they would fit.
  list->setInnerSize({std::max(width, GIFT_LIST.width), GIFT_LIST.height});
  if (gifts_.size() <= FEW_GIFTS && width < GIFT_LIST.width) {
    // A short list stands still in the middle of the box.
    list->setSize({width, GIFT_LIST.height});
    // Shrinks the content along with the view; left at 480 it would still scroll inside the
    // narrower list. With a width of 260 the list then starts at (560 - 260) / 2 = 150.
    list->setInnerSize({width, GIFT_LIST.height});
    list->setPosition({(GIFT_BOX.width - width) / 2, list->y()});
    list->setBounces(false);
  }
}

void FirstBuyVIPDialog::addCard() {
  shop_card::addPicture(item_, PICTURE, container());

  const float nameY = SIZE.height - 134;
  place(label(item_.name, 30, ORANGE)).anchor(Anchor::Left).at(TEXT_X, nameY).in(container());
  auto* about = place(label(shop_card::description(item_, std::max(1, item_.amount), yearUpgrade_), 24, BLUE))
                    .wrapped(300)
                    .anchor(Anchor::TopLeft)
                    .at(TEXT_X, nameY - 36)
                    .in(container());
  // Follows the wrapped height of the description, so a longer text pushes the weekly line down: a
  // height of 60 puts its top at 385 - 60 - 11 = 314.
  const float weeklyY = about->y() - about->height() - 11;
  auto* weekly =
      place(label("每周可多领取游戏豆", 24, BLUE)).anchor(Anchor::TopLeft).at(TEXT_X, weeklyY).in(container());
  place(label("x" + config::getCalculateMoney(models().getVIPModel()->getWeekExtraMoney()), 24, ORANGE))
      .anchor(Anchor::TopLeft)
      .at(TEXT_X + weekly->width(), weeklyY)
      .in(container());
}

void FirstBuyVIPDialog::buy(int count) {
  reportAction(REPORT_BUY);
  // Widening count first makes the product at least 64 bits wide. The removal event comes last,
  // after the members have been read.
  buyWithCoins(item_.id, count, coins_, item_.cost * std::int64_t{count});
  menuCloseCallBack();
}

void FirstBuyVIPDialog::menuCloseCallBack() { dispatchEvent(NTF_REMOVE_BUY_VIP); }
