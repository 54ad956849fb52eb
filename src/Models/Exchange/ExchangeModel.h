// The prize exchange: its two catalogues, when they are refilled, and the player's orders.
#pragma once

#include <ctime>
#include <map>
#include <string>
#include <vector>

#include "Core/Model.h"
#include "Records/Web/Exchange.h"
#include "Records/Web/Gifts.h"

class ExchangeModel : public Model {
 public:
  ExchangeModel() : Model("ExchangeModel") {}

  /// The page on which the window opens.
  EXCHANGESHOWTYPE getShowType() const { return showType_; }
  void setShowType(EXCHANGESHOWTYPE value) { showType_ = value; }
  /// The page of the goods for coupons is on screen.
  bool getIsExchangeOpened() const { return isExchangeOpened_; }
  void setIsExchangeOpened(bool value) { isExchangeOpened_ = value; }

  /// The goods for coupons. The server lists the beans first.
  std::vector<EXCHANGEINFOCONFIG> getExchangeFeeInfo() const { return exchangeFeeInfo_; }
  void setExchangeFeeInfo(std::vector<EXCHANGEINFOCONFIG> goods);
  /// The bonus rate and the goods id of those beans.
  float getExtraMoney() const;
  std::string getMoneySId() const;
  /// The goods for beans.
  std::vector<EXCHANGEINFOCONFIG> getExchangeMoneyInfo() const { return exchangeMoneyInfo_; }
  void setExchangeMoneyInfo(std::vector<EXCHANGEINFOCONFIG> goods);
  std::vector<EXCHANGEFEEPLAYERRESULT> getObtainFeePlayerInfo() const { return obtainFeePlayerInfo_; }
  void setObtainFeePlayerInfo(std::vector<EXCHANGEFEEPLAYERRESULT> value) { obtainFeePlayerInfo_ = std::move(value); }

  /// The times of day at which the phone credit is refilled.
  std::vector<std::string> getFeeRefreshTimeInfo() const { return feeRefreshTimeInfo_; }
  void setFeeRefreshTimeInfo(std::vector<std::string> value) { feeRefreshTimeInfo_ = std::move(value); }
  /// Now, for goods that never came.
  std::time_t getFeeNextRefreshTime(const std::string& goodsId) const;
  /// Seconds until the refill; negative once it has passed.
  int getLeftTime(const std::string& goodsId) const;

  void setAddExchangeResult(EXCHANGETICKETRESULT result) { lastExchangeResult_ = std::move(result); }
  EXCHANGETICKETRESULT getLastExchangeResult() const { return lastExchangeResult_; }
  std::vector<EXCHANGEREWARDVO> getExchangeRecordInfo() const { return records_; }
  void setRecordExchangeInfo(std::vector<EXCHANGEREWARDVO> page) { records_ = std::move(page); }
  /// The records of this order take its status.
  void updateExchangeRecordInfo(const EXCHANGETICKETRESULT& order);

  /// What the last gift code gave.
  std::vector<GIFTEXCHANGEREWARDINFO> getGiftExchangeInfo() const { return giftExchangeInfo_; }
  void setGiftExchangeInfo(std::vector<GIFTEXCHANGEREWARDINFO> value) { giftExchangeInfo_ = std::move(value); }

 private:
  void setFeeNextRefreshTime();

  EXCHANGESHOWTYPE showType_ = EXCHANGESHOWTYPE::Tickets;
  bool isExchangeOpened_ = false;
  std::vector<EXCHANGEINFOCONFIG> exchangeFeeInfo_;
  std::vector<EXCHANGEINFOCONFIG> exchangeMoneyInfo_;
  std::vector<EXCHANGEFEEPLAYERRESULT> obtainFeePlayerInfo_;
  std::vector<std::string> feeRefreshTimeInfo_;
  EXCHANGETICKETRESULT lastExchangeResult_;
  std::vector<GIFTEXCHANGEREWARDINFO> giftExchangeInfo_;
  std::vector<EXCHANGEREWARDVO> records_;
  std::map<std::string, std::time_t> feeNextRefreshTime_;
};
