/*
 * Answers questions about the shop's packages by filtering or searching the one stored
 * configuration, and reshapes packages for the attached games. Separately, it stamps the start of
 * a payment so that a delivery check can be limited to the minutes after it.
 */
#include "Models/Store/ShopModel.h"

#include "Models/Config/ShopTables.h"
#include "Models/Lookup.h"
#include "Platform/Engine/Base/Clock.h"

namespace {
constexpr int DELIVERY_CHECK_SECONDS = 300;
}

void ShopModel::reset() {
  shopInfo_ = {};
  chargeCoinInfo_ = {};
  openBagFromShop_ = openShopFromUserCenter_ = false;
  payTime_ = 0;
}

std::vector<ZZSHOPITEMINFO> ShopModel::getShopInfo(SHOP_TYPE type) const {
  return filtered(shopInfo_.content, [&](const ZZSHOPITEMINFO& item) { return item.type == type; });
}

ZZSHOPITEMINFO ShopModel::getShopPropsBySID(const std::string& id) const {
  return firstOrEmpty(shopInfo_.content, id, &ZZSHOPITEMINFO::id);
}

// An unknown prop yields an otherwise default item that names the 50K beans goods, so callers get
// something to offer.
ZZSHOPITEMINFO ShopModel::getShopPropsByID(int propId) const {
  const ZZSHOPITEMINFO* item = findFirst(shopInfo_.content, propId, &ZZSHOPITEMINFO::buypropid);
  return item ? *item : ZZSHOPITEMINFO{.goods = GoodsName::Beans50K};
}

std::vector<ZZATTACHEDGAMESHOPINFO> ShopModel::getAttachedGameShopInfo(const std::vector<ZZSHOPITEMINFO>& packages) {
  std::vector<ZZATTACHEDGAMESHOPINFO> list;
  for (const ZZSHOPITEMINFO& item : packages) {
    ShopItemExtraInfo extra = config::getShopItemExtraInfo(item.goods);
    // Filled by position, so the order must match the fields of the struct. The price comes from
    // the goods table, not from the package.
    list.push_back({item.name, item.goods, getGoodsInfo(item.goods).price, extra.amount, extra.bonus, item.style,
                    item.zhekou, item.desc, item.cuxiao});
  }
  return list;
}

void ShopModel::setPayTime() { payTime_ = engine::clock().seconds(); }

bool ShopModel::isCheckDeliver() const { return engine::clock().seconds() - payTime_ <= DELIVERY_CHECK_SECONDS; }
