#include "Models/Exchange/ExchangeModel.h"

#include <bit>
#include <cstdint>
#include <set>
#include <tuple>

#include "Platform/Engine/Base/Clock.h"

namespace {

/// A catalogue keeps each goods as often as it differs: two goods of one id (a dearer and a cheaper offer, or two
/// countdowns) are both offered, while copies of one goods, as a reply of tens of thousands of them, are kept once, so
/// that its page makes a cell, and a countdown, for each of them once.
std::vector<EXCHANGEINFOCONFIG> firstOfEach(std::vector<EXCHANGEINFOCONFIG> goods) {
  using Key = std::tuple<int, int, int, std::uint32_t, int, int, int, std::string, std::string, std::string,
                         std::string, int, int>;
  std::set<Key> listed;
  std::erase_if(goods, [&listed](const EXCHANGEINFOCONFIG& one) {
    return !listed
                .emplace(one.counttotal, one.countleft, one.pricetype, std::bit_cast<std::uint32_t>(one.extra),
                         one.pricevalue, one.iconid, one.icontype, one.iconurl, one.goodsid, one.goodsdesc,
                         one.goodsname1, one.type, one.lefttime)
                .second;
  });
  return goods;
}

}  // namespace

void ExchangeModel::setExchangeFeeInfo(std::vector<EXCHANGEINFOCONFIG> goods) {
  exchangeFeeInfo_ = firstOfEach(std::move(goods));
  setFeeNextRefreshTime();
}

void ExchangeModel::setExchangeMoneyInfo(std::vector<EXCHANGEINFOCONFIG> goods) {
  exchangeMoneyInfo_ = firstOfEach(std::move(goods));
}

void ExchangeModel::setFeeNextRefreshTime() {
  for (const EXCHANGEINFOCONFIG& goods : exchangeFeeInfo_)
    feeNextRefreshTime_[goods.goodsid] = engine::clock().seconds() + goods.lefttime;
}

float ExchangeModel::getExtraMoney() const { return exchangeFeeInfo_.empty() ? 0 : exchangeFeeInfo_.front().extra; }

std::string ExchangeModel::getMoneySId() const {
  return exchangeFeeInfo_.empty() ? "" : exchangeFeeInfo_.front().goodsid;
}

std::time_t ExchangeModel::getFeeNextRefreshTime(const std::string& goodsId) const {
  auto found = feeNextRefreshTime_.find(goodsId);
  return found == feeNextRefreshTime_.end() ? engine::clock().seconds() : found->second;
}

int ExchangeModel::getLeftTime(const std::string& goodsId) const {
  return static_cast<int>(getFeeNextRefreshTime(goodsId) - engine::clock().seconds());
}

void ExchangeModel::updateExchangeRecordInfo(const EXCHANGETICKETRESULT& order) {
  for (EXCHANGEREWARDVO& record : records_) {
    if (record.orderid == order.orderid) record.status = order.status;
  }
}
