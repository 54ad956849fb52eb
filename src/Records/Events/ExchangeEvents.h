// The events of the prize exchange: its catalogue, the orders, the records and the window's dialogs.
#pragma once

#include "Records/Event.h"
#include "Records/Web/Exchange.h"

/// What an exchange of tickets asks for; `nType` is the kind of goods (0 beans, 1 phone fee, 2 goods).
struct TicketExchange {
  int nType = 0;
  std::string goodsid;
  /// Phone fee: where it is credited; not asked for when `orderid` names an earlier order.
  std::string mobile;
  /// Phone fee: an earlier order to deliver again, or empty for a new one.
  std::string orderid;
  /// Beans: the tickets to spend.
  int nNum = 0;
};

/// What an exchange of beans asks for; only goods (`nType` 2) are sold for beans.
struct MoneyExchange {
  int nType = 0;
  std::string goodsid;
};

/// The page of records, from 1.
inline constexpr Event<int> EVT_GET_EXCHANG_REWARD_INFO{"EVT_GET_EXCHANG_REWARD_INFO"};
inline constexpr Event<TicketExchange> EVT_EXCHANG_TICKET{"EVT_EXCHANG_TICKET"};
inline constexpr Event<MoneyExchange> EVT_EXCHANG_MONEY{"EVT_EXCHANG_MONEY"};
/// Fetches the catalogue again without the overlay, when a countdown of the window ends.
inline constexpr Event<> EVT_GET_EXCHANG_FEE_COUNT{"EVT_GET_EXCHANG_FEE_COUNT"};

inline constexpr Event<> NTF_GET_EXCHANG_FEE_INFO_BEGIN{"NTF_GET_EXCHANG_FEE_INFO_BEGIN"};
inline constexpr Event<> NTF_GET_EXCHANG_FEE_INFO_COMPLETE{"NTF_GET_EXCHANG_FEE_INFO_COMPLETE"};
inline constexpr Event<> NTF_GET_EXCHANG_FEE_COUNT_COMPLETE{"NTF_GET_EXCHANG_FEE_COUNT_COMPLETE"};
inline constexpr Event<> NTF_OPEN_EXCHANE_SUCCESS_WINDOW{"NTF_OPEN_EXCHANE_SUCCESS_WINDOW"};
/// The player's tickets, beans or goods have changed.
inline constexpr Event<> NTF_MYEXCHANGE_INFO_UPDATE{"NTF_MYEXCHANGE_INFO_UPDATE"};
/// The records have changed.
inline constexpr Event<> NTF_MY_FEE_INFO_UPDATE{"NTF_MY_FEE_INFO_UPDATE"};
/// Why the mobile number was refused.
inline constexpr Event<std::string> NTF_MOBILE_NUM_VALIDATE_FAILED{"NTF_MOBILE_NUM_VALIDATE_FAILED"};

// The dialogs of the exchange window.
inline constexpr Event<> NTF_EXCHANGE_BEANS_WINDOW{"NTF_EXCHANGE_BEANS_WINDOW"};
inline constexpr Event<> NTF_CLOSE_EXCHANGE_BEANS_WINDOW{"NTF_CLOSE_EXCHANGE_BEANS_WINDOW"};
/// The confirmation for goods of the ticket page, and for those of the bean page.
inline constexpr Event<EXCHANGEINFOCONFIG> NTF_EXCHANGE_FEE_SHOW_WINDOW{"NTF_EXCHANGE_FEE_SHOW_WINDOW"};
inline constexpr Event<EXCHANGEINFOCONFIG> NTF_EXCHANGE_MONEY_SHOW_WINDOW{"NTF_EXCHANGE_MONEY_SHOW_WINDOW"};
inline constexpr Event<> NTF_EXCHANGE_FEE_SHOW_CLOSE_WINDOW{"NTF_EXCHANGE_FEE_SHOW_CLOSE_WINDOW"};
/// The phone number for phone fee.
inline constexpr Event<EXCHANGEINFOCONFIG> NTF_EXCHANGE_FEE_WINDOW{"NTF_EXCHANGE_FEE_WINDOW"};
inline constexpr Event<> NTF_CLOSE_EXCHANGE_FEE_WINDOW{"NTF_CLOSE_EXCHANGE_FEE_WINDOW"};
/// How phone fee is exchanged, with the day's rounds.
inline constexpr Event<> VIEW_OPEN_HELP_WINDOW{"VIEW_OPEN_HELP_WINDOW"};
inline constexpr Event<> VIEW_REMOVE_FEE_HELP_WINDOW{"VIEW_REMOVE_FEE_HELP_WINDOW"};
