// Buying goods with money: an order from the web server, the payment kit, and the delivery.
#pragma once

#include <string>

#include "Models/Config/ShopTables.h"
#include "Records/Web/Goods.h"

/// Where every purchase with money starts. Nothing is unlocked here: the web server credits the goods,
/// and NTF_DELIVER_SUCCESS tells the client to refresh.
class Payment {
 public:
  static Payment* getInstance();

  /// Through the kit of the firm for which this edition is built.
  void pay(GoodsName name);
  /// With the way to pay that the player used last, where the edition offers a choice.
  void quickPay(GoodsName name, PayType type);
  /// Asks the web server to deliver whatever has been paid for.
  void check();

 private:
  /// Whether the purchase must wait for the player's real name.
  bool waitsForRealName(GoodsName name);
};

/// Holds the goods of the purchase under way, from its order to its delivery.
class PaymentPlatformAndroid {
 public:
  static PaymentPlatformAndroid* getInstance();

  void startPay(GoodsName name);
  void startPay(GoodsName name, PayType type);
  /// Asks for what has been paid for; with `endsPurchase`, its answer ends the purchase under way.
  void checkDeliver(bool endsPurchase = false);
  /// A kit has finished. The two texts carry nothing.
  void deliver(const std::string& first, const std::string& second, PayType type);
  /// Ends the purchase under way.
  void finishPay();

  GoodsInfo getGoodsUnderWay() const { return goods_; }

 private:
  /// Nothing begins while another purchase is under way.
  bool begin(GoodsName name);

  GoodsInfo goods_ = oDefaultGood;
};
