// The events of chat, horns, mail, sharing and rankings.
#pragma once

#include "Platform/Engine/Base/Geometry.h"
#include "Records/Event.h"
#include "Records/InnerLink.h"
#include "Records/Web/Mail.h"

// The mailbox. A mail is named by its id.
inline constexpr Event<std::string> NTF_MAIL_ATTACH{"NTF_MAIL_ATTACH"};  // the mail's id
inline constexpr Event<> EVT_MAIL_UPDATE_COUNT{"EVT_MAIL_UPDATE_COUNT"};
inline constexpr Event<std::string> EVT_MAIL_DETAIL{"EVT_MAIL_DETAIL"};
inline constexpr Event<std::string> EVT_MAIL_ATTACH{"EVT_MAIL_ATTACH"};
inline constexpr Event<> NTF_MAIL_UPDATE_LIST{"NTF_MAIL_UPDATE_LIST"};
inline constexpr Event<ZZMAIL> NTF_GET_MAIL_DETAIL_FINISH{"NTF_GET_MAIL_DETAIL_FINISH"};
inline constexpr Event<> NTF_REMOVE_MAIL_DETAIL{"NTF_REMOVE_MAIL_DETAIL"};
/// A link that a window of this area follows; its mediator hands it on.
inline constexpr Event<ZZINNERLINK> NTF_INNER_LINK{"NTF_INNER_LINK"};

// The rankings. A board is fetched by its kind; its arrival is "NTF_OPEN_RANK_WINDOW" with the kind.
inline constexpr Event<> EVT_GET_RANK_LIST{"EVT_GET_RANK_LIST"};
inline constexpr Event<> EVT_GET_RANK_MONEY_LIST{"EVT_GET_RANK_MONEY_LIST"};
inline constexpr Event<> EVT_GET_RANK_CHARGE{"EVT_GET_RANK_CHARGE"};
inline constexpr Event<> EVT_GET_RANK_CHARGE_PRE{"EVT_GET_RANK_CHARGE_PRE"};
inline constexpr Event<> EVT_GET_RANK_TARENTO{"EVT_GET_RANK_TARENTO"};
inline constexpr Event<> EVT_RANK_RECHARGE_AWARD_CONFIG{"EVT_RANK_RECHARGE_AWARD_CONFIG"};
inline constexpr Event<> EVT_GET_RANK_RECHARGE_AWARD{"EVT_GET_RANK_RECHARGE_AWARD"};
inline constexpr Event<> SHOW_RANK_RECHARGE_AWARD_DIALOG{"SHOW_RANK_RECHARGE_AWARD_DIALOG"};
inline constexpr Event<> EVT_RANK_RECHARGE_AWARD_BEGIN{"EVT_RANK_RECHARGE_AWARD_BEGIN"};
inline constexpr Event<int> EVT_RANK_RECHARGE_AWARD_FINISH{"EVT_RANK_RECHARGE_AWARD_FINISH"};
inline constexpr Event<int> EVT_RANK_RECHARGE_AWARD_FAILED{"EVT_RANK_RECHARGE_AWARD_FAILED"};  // the code
/// A board of that kind arrived while the window is open.
inline constexpr Event<int> NTF_UPDATE_RANK_WINDOW{"NTF_UPDATE_RANK_WINDOW"};
inline constexpr Event<> NTF_CLOSE_RANK_WINDOW{"NTF_CLOSE_RANK_WINDOW"};

// Sharing.
/// The web server's share picture is in the cache.
inline constexpr Event<> NTF_IMAGE_DOWNLOAD_FINISH{"NTF_IMAGE_DOWNLOAD_FINISH"};
/// The picture of a share link is in place.
inline constexpr Event<> EVT_INNER_LINK_IMAGEEND{"EVT_INNER_LINK_IMAGEEND"};
/// Whether the share from the offline table went through.
inline constexpr Event<bool> NTF_SHARE_COMPLETED{"NTF_SHARE_COMPLETED"};

// The red-packet invitations. A friend's code is a user id, up to ten digits.
inline constexpr Event<> EVT_RECOMMEND_INFO_LIST{"EVT_RECOMMEND_INFO_LIST"};
inline constexpr Event<> EVT_RECOMMEND_REWARD{"EVT_RECOMMEND_REWARD"};
inline constexpr Event<std::int64_t> EVT_RECOMMEND_VERIFY{"EVT_RECOMMEND_VERIFY"};
inline constexpr Event<> EVT_RECOMMEND_CUMULATE{"EVT_RECOMMEND_CUMULATE"};
inline constexpr Event<> NTF_INVITEREWARD_SUCCESS_DEAL{"NTF_INVITEREWARD_SUCCESS_DEAL"};
inline constexpr Event<> NTF_VERIFY_SUCCESS_DEAL{"NTF_VERIFY_SUCCESS_DEAL"};
inline constexpr Event<> NFT_RECOMMEND_OPENINPUT{"NFT_RECOMMEND_OPENINPUT"};
inline constexpr Event<> NFT_RECOMMEND_CLOSEINPUT{"NFT_RECOMMEND_CLOSEINPUT"};
inline constexpr Event<> NTF_RECOMMEND_OPENSHARE{"NTF_RECOMMEND_OPENSHARE"};
inline constexpr Event<> NTF_RECOMMEND_CLOSESHARE{"NTF_RECOMMEND_CLOSESHARE"};
/// The outcome of sharing the code from the totals card; nobody listens.
inline constexpr Event<bool> NTF_RECOMMEND_SHARE_DEAL{"NTF_RECOMMEND_SHARE_DEAL"};

// Props thrown at the table.
/// One throw from a point at the table to another: so many of the prop, super or not.
struct EXPRESSION {
  engine::Point from;
  engine::Point to;
  int propId = 0;
  int count = 0;
  int superProp = 0;
};
/// A throw has played; the charm changes float up from both seats.
inline constexpr Event<EXPRESSION> NTF_EXEC_CHARM{"NTF_EXEC_CHARM"};
