/*
 * Starts login and payment in three outside kits and turns their callbacks into events. The three
 * payment callbacks share NTF_SDK_PAY_COMPLETE and differ only in the PayType they carry. That
 * event says which kit reported, with no order or amount, so listeners must get such details
 * elsewhere.
 */
#include "Core/Bridge/SdkUtil.h"

#include "Core/EventWrapper.h"
#include "Platform/Java/JavaSide.h"
#include "Records/Events/BridgeEvents.h"

namespace {

constexpr java::Class KAVREL{"com/v9v9/sdk/kv/KvSdkUtil"};
constexpr java::Class WECHAT{"com/v9v9/sdk/wechat/WeChatSdkUtil"};
constexpr java::Class ALIPAY{"com/v9v9/sdk/ali/AliSdkUtil"};

}  // namespace

void KvSdkUtil::doSdkLogin() { KAVREL.call("doSdkLogin", "()V"); }

void KvSdkUtil::doSdkPay(const Order& order) {
  // Fifteen arguments: eight strings, the int sdkchannel, then six strings. Two swapped strings
  // would still match the descriptor, so their order has to be checked by hand against the Java
  // method.
  KAVREL.call("doSdkPay",
              "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;"
              "Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;I"
              "Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;"
              "Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
              order.productname, order.productdesc, order.applicationid, order.requestid, order.amount,
              order.merchantid, order.servicecatalog, order.merchantname, order.sdkchannel, order.url, order.currency,
              order.country, order.urlver, order.extreserved, order.sign);
}

std::string KvSdkUtil::doSdkGetAppId() { return KAVREL.call("doSdkGetAppId", "()Ljava/lang/String;").asString(); }

std::string KvSdkUtil::doSdkGetPayId() { return KAVREL.call("doSdkGetPayId", "()Ljava/lang/String;").asString(); }

void KvSdkUtil::onLoginComplete(const std::array<std::string, 6>& fields) {
  // The fields are known only by position, from appId at index 0 to time at index 5; a caller that
  // fills the array in another order mixes them up without any error.
  const auto& [appId, cpId, playerId, playerLevel, signature, time] = fields;
  dispatchEvent(EVT_KAVREL_LOGIN_SUCCESS, {appId, cpId, playerId, playerLevel, signature, time});
}

void KvSdkUtil::onPayComplete() { dispatchEvent(NTF_SDK_PAY_COMPLETE, PayType::Kavrel); }

void WeChatSdkUtil::doSdkPay(const std::string& partnerid, const std::string& noncestr, const std::string& package,
                             const std::string& prepayid, int timestamp, const std::string& sign) {
  // The descriptor takes six strings, so the int timestamp is sent as decimal text: 1500000000
  // becomes "1500000000".
  WECHAT.call("doSdkPay",
              "(Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;"
              "Ljava/lang/String;Ljava/lang/String;Ljava/lang/String;)V",
              partnerid, noncestr, package, prepayid, std::to_string(timestamp), sign);
}

void WeChatSdkUtil::onPayComplete() { dispatchEvent(NTF_SDK_PAY_COMPLETE, PayType::WeChat); }

void AliSdkUtil::doSdkPay(const std::string& orderInfo, const std::string& sign) {
  ALIPAY.call("doSdkPay", "(Ljava/lang/String;Ljava/lang/String;)V", orderInfo, sign);
}

void AliSdkUtil::onPayComplete() { dispatchEvent(NTF_SDK_PAY_COMPLETE, PayType::Alipay); }
