// The exchange of coupons and beans for prizes.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "Records/Web/WebResult.h"

/// The pages of the exchange window.
enum class EXCHANGESHOWTYPE { Tickets = 0, Beans = 1, Records = 2 };

/// Goods on offer.
struct EXCHANGEINFOCONFIG {
  static constexpr int Unlimited = -1;

  int counttotal = 0;
  int countleft = 0;
  int pricetype = 0;
  float extra = 0;  ///< The bonus.
  int pricevalue = 0;
  int iconid = 0;
  int icontype = 0;
  std::string iconurl;
  std::string goodsid;
  std::string goodsdesc;
  std::string goodsname1;
  int type = 0;  ///< 0 beans, 1 phone credit, 2 a prop.
  int lefttime = 0;
};

/// A recent winner of phone credit.
struct EXCHANGEFEEPLAYERRESULT {
  std::string nick;
  std::string time;
  std::string name;
};

/// An order just submitted.
struct EXCHANGETICKETRESULT {
  std::string orderid;
  int type = 0;
  int status = 0;
  int money = 0;   ///< Beans given.
  int ticket = 0;  ///< Coupons spent.
  std::string name;
};

/// A row of the player's exchange records.
struct EXCHANGEREWARDVO {
  std::string orderid;
  std::string freshtime;
  std::string name;
  int status = 0;  ///< 1 and 2 processing, 3 credited, 4 failed.
  int type = 0;
};

struct ExchangeInfoResult : WebResult {
  std::vector<EXCHANGEINFOCONFIG> ticketlist;  ///< Goods for coupons.
  std::vector<EXCHANGEINFOCONFIG> moneylist;   ///< Goods for beans.
  std::vector<std::string> tickettimelist;     ///< When the phone credit is refilled.
  std::vector<EXCHANGEFEEPLAYERRESULT> feeuserlist;
};

struct ExchangeTicketMoneyResult : WebResult {
  EXCHANGETICKETRESULT order;
  std::vector<EXCHANGEINFOCONFIG> ticketlist;
};

struct ExchangeMoneyPropResult : WebResult {
  int propid = 0;
  int propnum = 0;
  std::int64_t money = 0;  ///< The player's beans afterwards.
  EXCHANGETICKETRESULT order;
  std::vector<EXCHANGEINFOCONFIG> moneyexchangelist;
};

struct ExchangeRewardInfoResult : WebResult {
  int page = 0;
  int totalpage = 0;
  std::vector<EXCHANGEREWARDVO> records;
};
