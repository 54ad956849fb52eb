/*
 * Looks up a prop and the product that sells it, shows them, and leaves the choice of quantity to
 * a CoinPurchase widget. The widget calls back either to buy or to pay for missing coins, and both
 * ways end in menuCloseCallBack. That only dispatches an event, so whoever listens for it has to
 * take the dialog down.
 */
#include "Game/Offline/Views/OfflinePropShowDialog.h"

#include <fmt/format.h>

#include <algorithm>

#include "Models/AppModel.h"
#include "Models/OfflineModel.h"
#include "Models/UserModel.h"
#include "Platform/Engine/Views.h"
#include "Records/Events/OfflineEvents.h"
#include "UI/Messages/PromptText.h"
#include "UI/Purchase/CoinPurchase.h"

using namespace engine;

namespace {

constexpr float TEXT_X = 300;
constexpr Color ORANGE{254, 146, 45}, BLUE{46, 171, 245};
constexpr Size STEPPER{220, 48};
constexpr int MOST = 300;

}  // namespace

OfflinePropShowDialog::OfflinePropShowDialog(int propId, int count)
    : CommonPopDialog(POPTYPE::Small, {724, 494}, "购 买"),
      prop_(models().getOfflineModel()->getProp(propId)),
      product_(models().getOfflineModel()->getBuy(prop_.productId)),
      coins_(static_cast<std::int64_t>(models().getUserModel()->getMyUserInfo().coin)) {
  addProp();
  // Held in 64 bits, so that cost times quantity is computed in 64 bits too. The starting quantity
  // is clamped to 1..300: 0 becomes 1, and 500 becomes 300.
  const std::int64_t cost = product_.costCount;
  place(create<CoinPurchase>(CoinPurchase::Options{
            .cost = cost,
            .coins = coins_,
            .count = std::clamp(count, 1, MOST),
            .most = MOST,
            .heldToMost = true,
            .stepperAt = {TEXT_X + STEPPER.width / 2, 212},
            .stepperSize = STEPPER,
            .hintAt = {boxWidth() / 2, 162},
            .priceAt = {boxWidth() / 2, 100},
            .payTypeAt = {boxWidth() / 2 + 220, 100},
            .onBuy = [this](int bought) { buy(bought); },
            .onPayType =
                [this, cost](int bought) {
                  // Works from the balance taken when the dialog was opened, not from a fresh one.
                  payForLackingCoins(coins_, cost * bought);
                  menuCloseCallBack();
                },
        }))
      .in(container());
}

void OfflinePropShowDialog::addProp() {
  place(sprite(fmt::format("props/icon_prop_offline_{}.png", prop_.propId))).at(180, 290).in(container());
  const Node* name = place(label(prop_.name, 30, ORANGE)).anchor({0, 0}).at(TEXT_X, 376).in(container());
  place(label("(限时出售)", 23, ORANGE)).anchor({0, 0}).at(TEXT_X + name->width() + 8, 379).in(container());
  place(label(prop_.description, 24, BLUE)).wrapped(324).anchor({0, 1}).at(TEXT_X, 370).in(container());
}

void OfflinePropShowDialog::buy(int count) {
  // A non-empty text is the reason for refusing; it is shown in place of the purchase, and the
  // dialog closes in either case.
  if (const std::string refused = membersOnlyRefusal(prop_.propId); !refused.empty()) {
    toast(refused);
  } else {
    // The count is widened before the multiplication, not after it, so the total cannot overflow
    // an int.
    buyWithCoins(product_.productId, count, coins_, std::int64_t{count} * product_.costCount);
  }
  menuCloseCallBack();
}

void OfflinePropShowDialog::menuCloseCallBack() { dispatchEvent(NTF_OFFLINE_PROP_INFO_CLOSE); }
