#include "Models/Exchange/ExchangeModel.h"

#include <unordered_set>

#include "Platform/Engine/Base/Clock.h"

namespace {

/// Goods are found by their id, the first of it: a catalogue that repeats goods, as a reply of tens of thousands of
/// copies, keeps only those, so that its page makes a cell, and a countdown, for each of them once.
std::vector<EXCHANGEINFOCONFIG> firstOfEach(std::vector<EXCHANGEINFOCONFIG> goods) {
  std::unordered_set<std::string> listed;
  std::erase_if(goods, [&listed](const EXCHANGEINFOCONFIG& one) { return !listed.insert(one.goodsid).second; });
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
