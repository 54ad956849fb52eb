/*
 * Keeps the built-in bean and coin packages in one table and converts its rows into the records
 * that payment and shop code use. Lookups by goods or product id search the whole table, while the
 * shop lists pass through listedPackages, which filters by currency and listing. Table order
 * carries through to the lists, and the choice of a coin package depends on it.
 */
#include "Models/Config/ShopTables.h"

#include <fmt/format.h>

#include "Models/Lookup.h"

namespace {

// One row for both currencies; yuan is the price, and amount excludes the bonus.
struct Package {
  GoodsName goods;
  std::string_view name;
  std::string_view productId;
  int yuan;
  int amount;
  int bonus;
  int propId;
  int style = 0;

  // Relies on the order of GoodsName: a goods whose value is at or above Coins1K counts as coins,
  // so a new bean package must come below it.
  bool sellsCoins() const { return goods >= GoodsName::Coins1K; }
  bool isListed() const { return goods != GoodsName::Beans10K; }
};

constexpr int HOT = 1;
constexpr int FEN_PER_YUAN = 100;

// Within each currency the price rises.
constexpr Package PACKAGES[] = {
    {GoodsName::Beans10K, "1万豆", "pelmarhd_dou1", 1, 10'000, 0, 800},
    {GoodsName::Beans50K, "5万豆", "pelmarhd_dou5", 5, 50'000, 0, 801},
    {GoodsName::Beans100K, "10万豆", "pelmarhd_dou10", 10, 100'000, 0, 802, HOT},
    {GoodsName::Beans200K, "20万豆", "pelmarhd_dou20", 20, 200'000, 0, 803},
    {GoodsName::Beans300K, "30万豆", "pelmarhd_dou30", 30, 300'000, 0, 804},
    {GoodsName::Beans500K, "50万豆", "pelmarhd_dou50", 50, 500'000, 20'000, 805},
    {GoodsName::Beans1M, "100万豆", "pelmarhd_dou100", 100, 1'000'000, 50'000, 806},
    {GoodsName::Beans2M, "200万豆", "pelmarhd_dou200", 200, 2'000'000, 150'000, 807},
    {GoodsName::Coins1K, "1000星柚币", "pelmarhd_coin10", 10, 1'000, 0, 901},
    {GoodsName::Coins2K, "2000星柚币", "pelmarhd_coin20", 20, 2'000, 0, 908},
    {GoodsName::Coins3K, "3000星柚币", "pelmarhd_coin30", 30, 3'000, 0, 902},
    {GoodsName::Coins5K, "5000星柚币", "pelmarhd_coin50", 50, 5'000, 0, 903, HOT},
    {GoodsName::Coins10K, "1万星柚币", "pelmarhd_coin100", 100, 10'000, 0, 904},
    {GoodsName::Coins20K, "2万星柚币", "pelmarhd_coin200", 200, 20'000, 0, 905},
};

// Null, meaning that no row matched, gives the default goods. The price changes unit here: 5 yuan
// becomes 500 fen.
GoodsInfo asGoods(const Package* package) {
  if (!package) return oDefaultGood;
  return {std::string(package->name), std::string(package->productId), package->yuan * FEN_PER_YUAN, package->goods};
}

// The amount includes the bonus: Beans500K gives 500,000 + 20,000 = 520,000 and advertises 2万. The
// integer division drops the remainder, so a bonus should be a multiple of 10,000. The cost stays
// in yuan, unlike the price in GoodsInfo.
ZZSHOPITEMINFO asShopItem(const Package& package) {
  return {
      .type = SHOP_TYPE::Coins,  // Built-in packages of both currencies carry this type.
      .name = std::string(package.name),
      .desc = package.sellsCoins() ? "用于购买道具" : "",
      .cuxiao = package.bonus > 0 ? fmt::format("额外多送{}万豆", package.bonus / 10'000) : "",
      .style = package.style,
      .cost = package.yuan,
      .buypropid = package.propId,
      .goods = package.goods,
      .amount = package.amount + package.bonus,
  };
}

std::vector<ZZSHOPITEMINFO> listedPackages(bool coins) {
  std::vector<ZZSHOPITEMINFO> items;
  for (const Package& package : PACKAGES) {
    if (package.isListed() && package.sellsCoins() == coins) items.push_back(asShopItem(package));
  }
  return items;
}

}  // namespace

GoodsInfo getGoodsInfo(GoodsName name) { return asGoods(findFirst(PACKAGES, name, &Package::goods)); }

GoodsInfo getGoodsInfo(std::string_view productId) {
  return asGoods(findFirst(PACKAGES, productId, &Package::productId));
}

namespace config {

std::vector<ZZSHOPITEMINFO> getMoneyShopConfig() { return listedPackages(false); }

std::vector<ZZSHOPITEMINFO> getZemLoShopConfig() { return listedPackages(true); }

ZZSHOPITEMINFO getShopItemInfo(GoodsName goods) {
  const Package* package = findFirst(PACKAGES, goods, &Package::goods);
  return package ? asShopItem(*package) : ZZSHOPITEMINFO{};
}

// Unlike getShopItemInfo, this treats an unlisted package as unknown and gives an empty record.
ShopItemExtraInfo getShopItemExtraInfo(GoodsName goods) {
  const Package* package = findFirst(PACKAGES, goods, &Package::goods);
  if (!package || !package->isListed()) return {};
  return {goods, package->amount, package->bonus};
}

// The last coin row is the largest because prices and amounts rise together; back() needs at least
// one listed coin package.
ZZSHOPITEMINFO getLargestZemLo() { return getZemLoShopConfig().back(); }

// With 500 coins and 3,000 needed, the first two packages reach 1,500 and 2,500, and the third
// reaches 3,500 and is returned. If the need is already met, the cheapest package is returned.
ZZSHOPITEMINFO getInviteZemLo(std::int64_t current, std::int64_t needed) {
  for (const ZZSHOPITEMINFO& item : getZemLoShopConfig()) {
    if (current + item.amount >= needed) return item;
  }
  return getLargestZemLo();
}

FirstChargeConfig getFirstChargeConfig() { return {5, 50'000, 20'000, 7}; }

std::string getVipRewardPackageRes(std::string_view productId) {
  if (productId == "pm_vip_year") return "sign/icon_sign_gift_day31.png";
  if (productId == "pm_vip_halfyear") return "sign/icon_sign_gift_day10.png";
  if (productId == "pm_vip_mon") return "sign/icon_sign_gift_day5.png";
  return "";
}

}  // namespace config
