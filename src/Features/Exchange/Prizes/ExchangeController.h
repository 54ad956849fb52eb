// The web work of the prize exchange: the catalogue, the four kinds of exchange and the records.
#pragma once

#include <string>

#include "Core/Controller.h"

struct TicketExchange;
struct MoneyExchange;

class ExchangeController : public Controller {
 public:
  ExchangeController();

  /// Refuses an empty number or one with blanks or control characters, and says why with
  /// NTF_MOBILE_NUM_VALIDATE_FAILED.
  static bool validateTelNum(const std::string& text);

 private:
  void onGetFeeInfo(int page);
  void onExchangeTicket(const TicketExchange& order);
  void onExchangeMoney(const MoneyExchange& order);

  void doGetExchangeFeeInfo();
  void doGetExchangeFeeCount();
  void doGetExchangeRewardInfo(int page);
  void doExchangeTicketMoney(int num);
  void doExchangeTicketFee(const std::string& goodsid, const std::string& mobile, const std::string& orderid);
  void doExchangeTicketProp(const std::string& goodsid);
  void doExchangeMoneyProp(const std::string& goodsid, int num);
};
