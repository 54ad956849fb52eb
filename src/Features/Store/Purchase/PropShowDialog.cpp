/*
 * Sells a chosen number of one shop prop for coins, and opens that dialog and two membership
 * dialogs when events ask for them. The mediator looks up the shop entry, turns it away if it has
 * no id or such a dialog is already open, then reports the opening and fills a window slot. Inside
 * the dialog a CoinPurchase widget handles the count and calls back either to buy or to pay for
 * lacking coins. Both ways end in an event that makes the mediator close the slot.
 */
#include "Features/Store/Purchase/PropShowDialog.h"

#include <fmt/format.h>

#include "Core/Bridge/Analytics.h"
#include "Features/Store/Purchase/ShopCard.h"
#include "Models/AppModel.h"
#include "Models/Config/Interactions.h"
#include "Models/Config/PropTable.h"
#include "Models/Store/ShopModel.h"
#include "Models/Store/VIPModel.h"
#include "Models/UserModel.h"
#include "Platform/Engine/Views.h"
#include "Records/Events/SeatEvents.h"
#include "Records/Events/ShopEvents.h"
#include "Records/Events/TablePopUpEvents.h"
#include "Records/PropIds.h"
#include "UI/Messages/PromptText.h"
#include "UI/Purchase/CoinPurchase.h"

using namespace engine;

namespace {

constexpr Size SIZE{724, 494};
// Upper limits of the count. The lower one holds for a year upgrade made with an entry other than
// the year card.
constexpr int MOST = 300, MOST_TO_A_YEAR = 11;
constexpr Color ORANGE{254, 146, 45}, BLUE{46, 171, 245};
constexpr int REPORT_OPEN = 1160, REPORT_CLOSE = 1161, REPORT_BUY = 1162, REPORT_RAISE = 1163;

}  // namespace

// The balance is read once, so the widget, the purchase and the top-up all work from the same
// figure while the dialog is open.
PropShowDialog::PropShowDialog(const ZZSHOPITEMINFO& item, int count, bool yearUpgrade)
    : CommonPopDialog(POPTYPE::Small, SIZE, "购 买"),
      item_(item),
      yearUpgrade_(yearUpgrade),
      coins_(static_cast<std::int64_t>(models().getUserModel()->getMyUserInfo().coin)) {
  addProp();
  const float pictureX = 168;
  purchase_ = place(create<CoinPurchase>(CoinPurchase::Options{
                        .cost = item.cost,
                        .coins = coins_,
                        .count = count,
                        .most = yearUpgrade && !shop_card::isYearCard(item) ? MOST_TO_A_YEAR : MOST,
                        .heldByOne = yearUpgrade,
                        .stepperAt = {pictureX, 195},
                        .stepperSize = {138, 35},
                        .hintAt = {boxWidth() / 2, 35},
                        .priceAt = {boxWidth() / 2, 100},
                        .payTypeAt = {boxWidth() / 2 + 230, 95},
                        .onRaised =
                            [](bool held) {
                              if (held) reportAction(REPORT_RAISE);
                            },
                        .onBuy = [this](int bought) { buy(bought); },
                        .onPayType =
                            [this](int bought) {
                              reportAction(REPORT_BUY);
                              // The cost is widened before multiplying: 300 pieces at 10000000
                              // make 3000000000, more than a 32-bit int holds.
                              payForLackingCoins(coins_, std::int64_t{item_.cost} * bought);
                              // The close is asked for last, because the payment call still reads
                              // members of the dialog being closed.
                              menuCloseCallBack();
                            },
                    }))
                  .in(container());
}

void PropShowDialog::addProp() {
  shop_card::addPicture(item_, {168, boxHeight() / 2 + 64}, container());
  const float textX = boxWidth() / 2 - 26;
  place(label(item_.name, 30, ORANGE)).anchor(Anchor::BottomLeft).at(textX, boxHeight() / 2 + 82).in(container());
  // Built once from the amount the dialog was opened with, held to at least one so that the text
  // never speaks of zero.
  place(label(shop_card::description(item_, std::max(1, item_.amount), yearUpgrade_), 24, BLUE))
      .wrapped(324)
      .anchor(Anchor::TopLeft)
      .at(textX, boxHeight() / 2 + 62)
      .in(container());
}

void PropShowDialog::buy(int count) {
  reportAction(REPORT_BUY);
  // A non-empty text is the refusal itself: it is shown in place of the purchase, and the dialog
  // closes in either case.
  if (const std::string refused = membersOnlyRefusal(item_.buypropid); !refused.empty()) {
    toast(refused);
  } else {
    buyWithCoins(item_.id, count, coins_, std::int64_t{item_.cost} * count);
  }
  menuCloseCallBack();
}

// Only asks for the close, so that the mediator's onClose() also sends the closing report.
void PropShowDialog::menuCloseCallBack() { dispatchEvent(NTF_REMOVE_PROP_SHOW_DIALOG); }

void PropShowDialogMediator::addObserver() {
  addEventListener(NTF_SHOW_PROP_SHOW_DIALOG, [this](const PropOffer& request) {
    openProp(models().getShopModel()->getShopPropsByID(request.propId), request.num, request.yearUpgrade());
  });
  addEventListener(NTF_BUYPROP_BYPRODUCTID, [this](const ProductOffer& request) {
    openProp(models().getShopModel()->getShopPropsBySID(request.productId), request.num, request.yearUpgrade());
  });
  addEventListener(NTF_REMOVE_PROP_SHOW_DIALOG, &PropShowDialogMediator::onClose);

  addEventListener(NTF_SHOW_BUY_VIP, &PropShowDialogMediator::openMembership);
  addEventListener(NTF_REMOVE_BUY_VIP, [this] {
    // Without this check a removal event with no dialog open would still report a close.
    if (!membership_) return;
    membership_.close();
    reportAction(REPORT_CLOSE);
  });
  addEventListener(VIEW_SHOW_BUY_VIP_OBTAIN_DIALOG, &PropShowDialogMediator::openGiftPack);
  addEventListener(VIEW_REMOVE_BUY_VIP_OBTAIN, [this] {
    reportAction(REPORT_BUY);
    giftPack_.close();
  });
}

void PropShowDialogMediator::openMembership(const PropOffer& request) {
  // Taken as a copy, since the amount is overwritten with the number asked for.
  ZZSHOPITEMINFO item = models().getShopModel()->getShopPropsByID(request.propId);
  // A membership that the shop does not sell cannot be bought.
  if (membership_ || item.id.empty()) return;
  reportAction(REPORT_OPEN);
  item.amount = std::max(1, request.num);
  // The flag is negated: the dialog receives true once the first membership purchase is over.
  membership_.open(item, !models().getVIPModel()->getIsFirstBuy(), request.yearUpgrade());
}

void PropShowDialogMediator::openGiftPack(const ZZSHOPITEMINFO& item) {
  if (giftPack_ || item.id.empty()) return;
  reportAction(REPORT_OPEN);
  giftPack_.open(item);
}

void PropShowDialogMediator::openProp(const ZZSHOPITEMINFO& item, int count, bool yearUpgrade) {
  // A prop that the shop does not sell cannot be bought: no dialog on an empty entry.
  if (prop_ || item.id.empty()) return;
  reportAction(REPORT_OPEN);
  ZZSHOPITEMINFO asked = item;
  // A request for 0 becomes 1, one for 5 stays 5. The same number serves as the amount in the text
  // and as the starting count, so the two agree on opening.
  asked.amount = std::max(1, count);
  prop_.open(asked, asked.amount, yearUpgrade);
}

void PropShowDialogMediator::onClose() {
  // A second removal event finds the slot empty and sends no second report.
  if (!prop_) return;
  prop_.close();
  reportAction(REPORT_CLOSE);
}
