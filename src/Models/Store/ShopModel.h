// The shop's configuration, and what is remembered while a purchase is under way.
#pragma once

#include <ctime>
#include <string>
#include <vector>

#include "Core/Model.h"
#include "Records/Web/Shop.h"

/// A package as the scripts of the attached games see it.
struct ZZATTACHEDGAMESHOPINFO {
  std::string name;
  GoodsName goodsName = GoodsName::None;
  int price = 0;  ///< In fen.
  int amount = 0;
  int bonus = 0;
  int style = 0;
  float zhekou = 0;
  std::string desc;
  std::string cuxiao;
};

class ShopModel : public Model {
 public:
  ShopModel() : Model("ShopModel") {}
  void reset() override;

  const ZZSHOPCONFIG& getShopInfo() const { return shopInfo_; }
  void setShopInfo(ZZSHOPCONFIG value) { shopInfo_ = std::move(value); }
  std::vector<ZZSHOPITEMINFO> getShopInfo(SHOP_TYPE type) const;
  ZZSHOPITEMINFO getShopPropsBySID(const std::string& id) const;
  ZZSHOPITEMINFO getShopPropsByID(int propId) const;
  static std::vector<ZZATTACHEDGAMESHOPINFO> getAttachedGameShopInfo(const std::vector<ZZSHOPITEMINFO>& packages);

  /// The coin package that is being bought in order to afford a prop.
  ZZSHOPITEMINFO getChargeCoinInfo() const { return chargeCoinInfo_; }
  void setChargeCoinInfo(ZZSHOPITEMINFO value) { chargeCoinInfo_ = std::move(value); }
  /// The user centre is to open on its bag page.
  bool getOpenBagFromShop() const { return openBagFromShop_; }
  void setOpenBagFromShop(bool value) { openBagFromShop_ = value; }
  /// Leaving the shop leads back to the user centre.
  bool getOpenShopFromUserCenter() const { return openShopFromUserCenter_; }
  void setOpenShopFromUserCenter(bool value) { openShopFromUserCenter_ = value; }

  /// A quick payment starts now.
  void setPayTime();
  /// Whether a payment is so recent that its goods may be waiting.
  bool isCheckDeliver() const;

 private:
  ZZSHOPCONFIG shopInfo_;
  ZZSHOPITEMINFO chargeCoinInfo_;
  bool openBagFromShop_ = false;
  bool openShopFromUserCenter_ = false;
  std::time_t payTime_ = 0;
};
