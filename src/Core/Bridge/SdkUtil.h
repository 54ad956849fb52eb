// The login and payment kits of outside services. Each `on…Complete` is called by the Java side.
#pragma once

#include <array>
#include <string>

/// The account and payment kit of the firm for which this edition is built.
namespace KvSdkUtil {

/// The web server's order, handed on unchanged.
struct Order {
  std::string productname, productdesc, applicationid, requestid, amount, merchantid, servicecatalog, merchantname;
  int sdkchannel = 0;
  std::string url, currency, country, urlver, extreserved, sign;
};

void doSdkLogin();
void doSdkPay(const Order& order);
std::string doSdkGetAppId();
std::string doSdkGetPayId();

/// In the order of the fields of KavrelLogin.
void onLoginComplete(const std::array<std::string, 6>& fields);
void onPayComplete();

}  // namespace KvSdkUtil

namespace WeChatSdkUtil {

void doSdkPay(const std::string& partnerid, const std::string& noncestr, const std::string& package,
              const std::string& prepayid, int timestamp, const std::string& sign);
void onPayComplete();

}  // namespace WeChatSdkUtil

namespace AliSdkUtil {

void doSdkPay(const std::string& orderInfo, const std::string& sign);
void onPayComplete();

}  // namespace AliSdkUtil
