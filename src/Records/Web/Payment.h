// Orders for the payment kits, and the delivery of what was paid for.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "Records/Web/Goods.h"
#include "Records/Web/Offers.h"
#include "Records/Web/WebResult.h"

// Carries a purchase from order to delivery: each way to pay has its own order reply, sharing only
// WebResult with the others, and the delivery reply lists orders with their status.
struct KavrelGetOrderResult : WebResult {
  std::string productname;
  std::string productdesc;
  std::string applicationid;
  std::string requestid;
  std::string amount;
  std::string merchantid;
  std::string servicecatalog;
  std::string merchantname;
  int sdkchannel = 0;
  std::string url;
  std::string currency;
  std::string country;
  std::string urlver;
  std::string extreserved;
  std::string sign;
};

struct AliGetOrderResult : WebResult {
  std::string orderinfo;
  std::string sign;
};

struct WeChatGetOrderResult : WebResult {
  std::string partnerid;
  std::string noncestr;
  std::string package;
  std::string prepayid;
  int timestamp = 0;
  std::string sign;
};

struct PpGetOrderResult : WebResult {
  std::string orderid;
  std::string notifyurl;
  int totalfee = 0;
};

struct ZZPAYMENTORDER {
  // A value of `status`, which starts at 0, so a fresh record does not read as delivered.
  static constexpr int DeliveredNow = 5;

  std::string orderid;
  int status = 0;
  int product_type = 0;
};

struct DeliverResult : WebResult {
  std::vector<ZZPAYMENTORDER> orders;
  ZZREWARDPURCHASEINFO award;  ///< Only its `reward`.
};

struct GetDiscountResult : WebResult {
  // Look up with find: operator[] on a missing way to pay would insert a discount of 0.
  std::map<PayType, float> discounts;
};

struct CheckFirstChargeResult : WebResult {
  static constexpr int Available = 1;
  static constexpr int RewardWaiting = 3;

  // Starts at 0, neither `Available` nor `RewardWaiting`, so an unfilled reply matches neither
  // state.
  int status = 0;
  ZZREWARDPURCHASEINFO offer;
};
