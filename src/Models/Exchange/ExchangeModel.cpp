#include "Models/Exchange/ExchangeModel.h"

#include "Platform/Engine/Base/Clock.h"

void ExchangeModel::setExchangeFeeInfo(std::vector<EXCHANGEINFOCONFIG> goods) {
  exchangeFeeInfo_ = std::move(goods);
  setFeeNextRefreshTime();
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
