/*
 * Builds the cells of the shop's tabs: one kind for an item on sale, one for a limited offer with
 * a countdown. Both lay out their parts in the constructor, on a shared ground and at shared
 * heights, so that mixed cells line up. What they read from the models is fixed at that moment,
 * and a later change needs a new cell. Only the offer goes on working afterwards: a timer redraws
 * its clock each second and, once the time has passed, may ask by event for another offer.
 */
#include "Features/Store/Shop/ShopItem.h"

#include <fmt/format.h>

#include "Core/View/WindowUtil.h"
#include "Models/AppModel.h"
#include "Models/AppProtection.h"
#include "Models/Config/ShopTables.h"
#include "Models/Rewards/RewardPurchaseModel.h"
#include "Models/Store/ShopModel.h"
#include "Models/Store/VIPModel.h"
#include "Platform/Engine/Base/Clock.h"
#include "Platform/Engine/Views.h"
#include "Records/Events/HallEvents.h"
#include "Records/PropIds.h"
#include "UI/Widgets/PropIcon.h"

using namespace engine;

namespace {

constexpr Color NAME_INK{144, 83, 18}, PRICE_INK{193, 77, 40};
constexpr float ICON_Y = 165, NAME_Y = 98, RIBBON_Y = 66, PRICE_Y = 30;

// A null result means no badge, so the caller must check it before making a sprite.
const char* styleBadge(int style) {
  if (style == 1) return "shop/shop_hot.png";
  if (style == 2) return "shop/shop_chaozhi.png";
  return nullptr;
}

// The limits differ from those of iconScale(): a beans item at 18 has the smaller icon but still
// the small shadow, which grows only from 30.
bool bigShadow(const ZZSHOPITEMINFO& item, SHOP_TYPE tab) {
  return (tab == SHOP_TYPE::Beans && item.cost >= 30) || (tab == SHOP_TYPE::Coins && item.cost >= 51);
}

float iconScale(const ZZSHOPITEMINFO& item, SHOP_TYPE tab) {
  // The conditional binds more loosely than ||, so either tab's limit selects 0.9.
  return (tab == SHOP_TYPE::Beans && item.cost > 17) || (tab == SHOP_TYPE::Coins && item.cost > 49) ? 0.9f : 1.0f;
}

/// The cell's ground and its name; the same in every kind of cell.
void addGround(Node* cell, bool big) {
  place(sprite("shop/bg_prop_item.png")).centeredIn(cell);
  place(sprite(big ? "common/bg_shadow_big.png" : "common/bg_shadow_small.png")).at(cell->width() / 2, ICON_Y).in(cell);
}

}  // namespace

std::string offerTitle(REWARDPURCHASE_TYPE type) {
  switch (type) {
    case REWARDPURCHASE_TYPE::WinStreak:
      return "连胜礼包";
    case REWARDPURCHASE_TYPE::LevelUp:
      return "升级礼包";
    case REWARDPURCHASE_TYPE::Broke:
      return "转运礼包";
    case REWARDPURCHASE_TYPE::Adventure:
      return "奇遇礼包";
    case REWARDPURCHASE_TYPE::UnlimitedRelief:
      return "无限救济金";
    case REWARDPURCHASE_TYPE::Small:
      return "限时礼包";
    // Types without a title of their own share this general one.
    default:
      return "优购礼包";
  }
}

ShopItem::ShopItem(const ZZSHOPITEMINFO& item, SHOP_TYPE tab) : Node(SIZE), item_(item), tab_(tab) {
  setAnchor(Anchor::Center);
  addGround(this, bigShadow(item, tab));
  // Only the kick card on the props tab passes its entry's icon; -1 stands for no particular icon.
  const bool kick = item.buypropid == PropId::KickCard && tab == SHOP_TYPE::Props;
  icon_ = place(create<PropIcon>(item.buypropid, kick ? item.icon : -1))
              .scale(iconScale(item, tab))
              .anchor(Anchor::Center)
              .at(width() / 2, ICON_Y)
              .in(this);
  place(label(item.name, 24, NAME_INK)).at(width() / 2, NAME_Y).in(this);
  if (tab == SHOP_TYPE::Props) {
    auto price = group({0, 36});
    Sprite* coin = place(sprite("icon/icon_coin_new.png")).anchor(Anchor::Left).at(0, 18).in(price);
    Label* cost =
        place(label(std::to_string(item.cost), 26, PRICE_INK)).anchor(Anchor::Left).at(coin->width() + 6, 18).in(price);
    // The width is known only once the label exists. A coin 30 wide and a cost 40 wide give 76,
    // and with that size the pair is centred as one.
    price->setSize({coin->width() + 6 + cost->width(), 36});
    place(price).anchor(Anchor::Center).at(width() / 2, PRICE_Y).in(this);
  } else {
    place(label(fmt::format("{}{}", "￥", item.cost), 26, PRICE_INK)).at(width() / 2, PRICE_Y).in(this);
  }
  if (tab == SHOP_TYPE::Beans) addMembersBonus();
  addBadges();
}

void ShopItem::addMembersBonus() {
  const VIPModel* vip = models().getVIPModel();
  const bool member = vip->getIsMyVIP();
  // Members see the bonus of their own level. Others see that of the best level as an offer,
  // unless the membership is not to be shown.
  if (!member && !AppProtection::getInstance()->isShowVIP()) return;
  const int level = member ? vip->getMyVIPLevel() : vip->getVIPBestLevel();
  const int percent = vip->getPrivilegeInfo(level, PrivilegeId::MoreBeansPerPurchase).per;
  // Without the membership's configuration there is no bonus to tell of.
  if (percent <= 0) return;
  const std::string bonus =
      member ? fmt::format("{}级会员附送{}%", level, percent) : fmt::format("会员最多附送{}%", percent);
  Sprite* ribbon = place(sprite("shop/bg_red_horizontal_pick.png")).at(width() / 2, RIBBON_Y).in(this);
  place(label(bonus, 18)).centeredIn(ribbon);
}

void ShopItem::addBadges() {
  if (!item_.cuxiao.empty()) {
    Sprite* tag = place(sprite("shop/shop_green.png")).anchor(Anchor::TopRight).at(width() + 8, height() + 4).in(this);
    place(label(item_.cuxiao, 18)).centeredIn(tag);
  }
  if (item_.buypropid == PropId::KickCard) {
    place(sprite("vip/icon_vip_has.png")).at(width() - 48, ICON_Y + 6).in(this);
  }
  const std::vector<GoodsName>& doubled = models().getShopModel()->getShopInfo().double_reward;
  // The check against None keeps an item without goods from matching a None entry in the list.
  const bool firstDoubled = tab_ == SHOP_TYPE::Beans && std::ranges::find(doubled, item_.goods) != doubled.end() &&
                            item_.goods != GoodsName::None;
  // Both badges take the same corner, so the doubled first purchase displaces the style's badge.
  const char* badge = firstDoubled ? "shop/shop_first_double.png" : styleBadge(item_.style);
  if (badge) place(sprite(badge)).anchor(Anchor::TopLeft).at(-6, height() + 6).in(this);
}

ShopDiscoutItem::ShopDiscoutItem(REWARDPURCHASE_TYPE type) : Node(ShopItem::SIZE), type_(type) {
  setAnchor(Anchor::Center);
  addGround(this, false);
  place(sprite("props/icon_limit_gift.png")).at(width() / 2, ICON_Y).in(this);
  place(label(offerTitle(type), 24, NAME_INK)).at(width() / 2, NAME_Y).in(this);
  place(sprite("shop/shop_limited_buy.png")).anchor(Anchor::TopLeft).at(-6, height() + 6).in(this);

  const auto offer = models().getRewardPurchaseModel()->getRewardPurchase(type);
  const ZZSHOPITEMINFO goods = config::getShopItemInfo(offer ? offer->goods : GoodsName::None);
  const bool small = type == REWARDPURCHASE_TYPE::Small;
  // A small offer whose goods are not in the table still shows a price, namely 1.
  const int cost = goods.goods == GoodsName::None && small ? 1 : goods.cost;
  place(label(fmt::format("{}{}", "￥", cost), 26, PRICE_INK)).at(width() / 2, PRICE_Y).in(this);
  // These cells get neither clock nor timer. `clock_` then stays null, which countdown() answers
  // with an empty text, and showTime() is never reached.
  if (type == REWARDPURCHASE_TYPE::UnlimitedRelief || !offer) return;
  endTime_ = offer->dueTime;
  clock_ = place(label("", 18, NAME_INK)).at(width() / 2, RIBBON_Y).in(this);
  // Drawn at once, because the first tick comes only a second later.
  showTime();
  schedule(&ShopDiscoutItem::updateTime, 1);
}

std::string ShopDiscoutItem::countdown() const { return clock_ ? clock_->text() : ""; }

// Shows the time left and returns it unclamped, so that the caller can tell an expired offer from
// one at its last second. With 3725 seconds left the clock reads 01:02:05. Hours do not wrap at a
// day: 90000 seconds read 25:00:00.
int ShopDiscoutItem::showTime() {
  const int left = endTime_ - static_cast<int>(engine::clock().seconds());
  const int shown = std::max(0, left);
  clock_->setText(fmt::format("{:02}:{:02}:{:02}", shown / 3600, shown / 60 % 60, shown % 60));
  return left;
}

void ShopDiscoutItem::updateTime() {
  const int left = showTime();
  // Once the end has passed, the offer no longer counts as open, so the rebuilt tab goes without it.
  if (left >= 0) return;
  // Stopped before anything else, so the change is asked for once and not again each second.
  unschedule(&ShopDiscoutItem::updateTime);
  // The small offer stays in place with its clock at zero and asks for no change.
  if (type_ == REWARDPURCHASE_TYPE::Small) return;
  const auto shown = models().getRewardPurchaseModel()->getShowPurchaseType(models().getSceneType());
  dispatchEvent(NTF_CHANGE_REWARDPURCHASE, static_cast<int>(shown));
}
