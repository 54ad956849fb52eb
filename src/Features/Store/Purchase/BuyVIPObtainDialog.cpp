/*
 * Presents the month membership as a bundle and sells it for coins. The constructor draws three
 * badges with the beans it brings, a strip with the other gifts of a first purchase, and the
 * buttons. The figures come from VIPModel, for level 1 whatever level the player has. Both ways to
 * buy report the tap, hand over the coins held at that moment and then close through an event.
 */
#include "Features/Store/Purchase/BuyVIPObtainDialog.h"

#include <fmt/format.h>

#include "Core/Bridge/Analytics.h"
#include "Models/AppModel.h"
#include "Models/AppProtection.h"
#include "Models/Config/Money.h"
#include "Models/Config/PropTable.h"
#include "Models/LocalStorageModel.h"
#include "Models/Store/VIPModel.h"
#include "Models/UserModel.h"
#include "Platform/Engine/Views.h"
#include "Records/Events/ShopEvents.h"
#include "Records/PropIds.h"
#include "UI/Buttons/LabelButton.h"
#include "UI/Buttons/TintButton.h"
#include "UI/Purchase/CoinPurchase.h"

using namespace engine;

namespace {

constexpr Size CONTENT{968, 568};
constexpr char MONTH_PRODUCT[] = "pm_vip_mon";
constexpr int BADGE_PROP = 802;
constexpr int GIFT_BAGS_A_MONTH = 4, DAYS_A_MONTH = 30;
constexpr Color TEXT{122, 253, 255}, BADGE_TITLE{255, 210, 0};
constexpr int REPORT_BUY = 1162;

// Signed, so that it compares with the cost without conversion surprises.
std::int64_t myCoins() { return static_cast<std::int64_t>(models().getUserModel()->getMyUserInfo().coin); }

RefPtr<Node> propIcon(int propId) { return sprite(config::getPropIconFile(propId)); }

/// Beans as the game writes them elsewhere: plain below ten thousand, in 万 from there.
std::string beansText(std::int64_t beans) {
  // A negative amount becomes 0; cast directly, -1 would turn into 18446744073709551615.
  return config::getCalculateMoneyWan(static_cast<std::uint64_t>(std::max<std::int64_t>(beans, 0)));
}

/// One benefit on a disc: its prop, a corner picture, a title under it and a figure on it.
RefPtr<Node> badge(std::string title, std::string value, std::string_view picture) {
  RefPtr<Node> disc = sprite("shop/bg_circle_blue_gift.png");
  // The same bean picture on every disc; the corner picture and the texts tell the benefits apart.
  place(propIcon(BADGE_PROP)).centeredIn(disc, {0, 9});
  place(sprite(picture)).anchor(Anchor::TopLeft).at(-12, disc->height() + 10).in(disc);
  place(label(std::move(title), 20, BADGE_TITLE)).at(disc->width() / 2, -17).in(disc);
  place(styledLabel(std::move(value), "txt/fnt_blue_38.fnt")).at(disc->width() / 2, 15).in(disc);
  return disc;
}

}  // namespace

std::int64_t BuyVIPObtainDialog::firstPurchaseBeans() {
  // Without gifts of the first purchase the badge shows none.
  const auto gifts = models().getVIPModel()->getFirstBuyVIPReward(MONTH_PRODUCT);
  // Relies on the beans being the first gift in the list, as the entry's id is not looked at.
  return gifts.empty() ? 0 : gifts.front().num;
}

BuyVIPObtainDialog::BuyVIPObtainDialog(const ZZSHOPITEMINFO& item) : BoxDialog(CONTENT), item_(item) {
  Node* box = container();
  place(sprite("shop/bg_buy_vip_gift.png")).anchor(Anchor::BottomLeft).in(box);
  place(label("尊享周三免房费、踢人、充豆多送等特权。购买成功后礼包自动下发，请查收邮件", 22, TEXT))
      .at(CONTENT.width / 2 + 17, 34)
      .in(box);
  place(LabelButton::createClickedGrayButton("shop/btn_white_close.png", [this] { onClose(); }))
      .at(CONTENT.width - 52, CONTENT.height - 120)
      .inMenuOf(box);
  // These three read item_ and container(), so both must be ready; they also draw over the
  // background placed first.
  addBadges();
  addExtraGifts();
  addButtons();
}

void BuyVIPObtainDialog::addBadges() {
  const VIPModel* vip = models().getVIPModel();
  const std::int64_t weekly = vip->getVIPGiftBagInfo(1).money;
  const std::int64_t daily = vip->getPrivilegeInfo(1, PrivilegeId::MoreBeansPerSignIn).money;
  Node* box = container();
  place(badge("即买即得", beansText(firstPurchaseBeans()), "shop/shop_vip_firstcharge.png")).at(361, 338).in(box);
  // Four weekly bags make the month's figure: 20000 beans a week show as 80000 in all. The daily
  // badge does the same with 30 days, 1000 becoming 30000.
  place(badge(fmt::format("每周{}豆共{}次", beansText(weekly), GIFT_BAGS_A_MONTH),
              beansText(GIFT_BAGS_A_MONTH * weekly), "shop/shop_vip_gift.png"))
      .at(556, 338)
      .in(box);
  place(badge(fmt::format("每日多送{}豆", daily), beansText(DAYS_A_MONTH * daily), "shop/shop_vip_sign.png"))
      .at(751, 338)
      .in(box);
  // Plus signs about halfway between the discs, which stand 195 apart.
  for (const float x : {455.f, 653.f}) place(sprite("shop/bg_yellow_blue_add.png")).at(x, 338).in(box);
}

void BuyVIPObtainDialog::addExtraGifts() {
  constexpr Size STRIP{519, 69};
  auto* strip = place(nineSlice("shop/bg_blue_gift_round.png", STRIP)).at(CONTENT.width / 2 + 74, 193).in(container());
  std::vector<ZZPROPINFO> gifts = models().getVIPModel()->getFirstBuyVIPReward(MONTH_PRODUCT);
  // The beans already have the first badge, so the strip leaves them out. The count below is taken
  // after this.
  std::erase_if(gifts, [](const ZZPROPINFO& gift) { return gift.id == PropId::Beans; });
  const bool two = gifts.size() == 2;
  // Two gifts are spread wider, at 135 and 335. Otherwise they start at 80 and go on by 170, so
  // that three (80, 250, 420) fit into the strip's 519. With none, only the strip and its caption
  // remain.
  float x = two ? 135 : 80;
  for (const ZZPROPINFO& gift : gifts) {
    place(propIcon(gift.id)).scale(0.5f).at(x, STRIP.height / 2).in(strip);
    place(styledLabel(fmt::format("x {}", gift.num), "txt/fnt_blue_38.fnt"))
        .anchor(Anchor::Left)
        .at(x + 64, STRIP.height / 2)
        .in(strip);
    x += two ? 200 : 170;
  }
  place(sprite("shop/shop_extra_gift.png")).anchor(Anchor::TopLeft).at(-4.5f, STRIP.height + 4.5f).in(strip);
}

void BuyVIPObtainDialog::addButtons() {
  Node* box = container();
  place(LabelButton::createCoinPriceButton("common/btn_yellow_m_new.png", {90, 0, 1, 92}, 245, item_.cost,
                                           "txt/fnt_yellow_5.fnt", [this] { buy(); }))
      .at(556, 86)
      .inMenuOf(box);
  const bool otherWays =
      AppProtection::getInstance()->isShowMorePayType() && models().getLocalStorageModel()->getPayType() != PayType{};
  // The second button needs a choice of ways to pay, a remembered one that is not the default
  // value, and too few coins. With a cost of 300 it shows at 299 coins and not at 300.
  if (!otherWays || myCoins() >= item_.cost) return;
  place(LabelButton::createLabelButton(
            "切换支付方式",
            [this] {
              reportAction(REPORT_BUY);
              // Coins are read again at the tap, as they may have changed since the dialog opened.
              payForLackingCoins(myCoins(), item_.cost);
              onClose();
            },
            Color::White, 26))
      .at(CONTENT.width / 2 + 320, 85)
      .inMenuOf(box);
}

void BuyVIPObtainDialog::buy() {
  reportAction(REPORT_BUY);
  buyWithCoins(item_.id, 1, myCoins(), item_.cost);
  // Last, because it asks for this dialog's removal and item_ is still needed above.
  onClose();
}

// The dialog does not remove itself; whoever listens for the event does.
void BuyVIPObtainDialog::onClose() { dispatchEvent(VIEW_REMOVE_BUY_VIP_OBTAIN); }
