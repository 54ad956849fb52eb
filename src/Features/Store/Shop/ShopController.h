// The shop's requests: its configuration, props bought with coins, and a prop bought once its coins arrive.
#pragma once

#include <string>

#include "Core/Controller.h"
#include "Records/Award.h"
#include "Records/Web/Goods.h"

struct ZZBUYRESULT;

class ShopController : public Controller {
 public:
  ShopController();

 private:
  void doGetShopConfig(SHOP_TYPE type);
  void doBuyProp(const std::string& itemId, int num);
  void doAutoBuyProp(const std::string& itemId, int num);
  void doGetAutoBuyPropInfo();

  void onBuyProp(const ZZBUYRESULT& purchase);
  /// Credits the beans of an award list and shows or keeps the rest. Returns whether it held a prop.
  bool award(const std::vector<ZAWARDPROPINFO>& list, bool deferred);
  void showMembershipPackage();

  KAWARDINFO membershipPackage_;
};
