// The events of the hall.
#pragma once

#include "Records/Event.h"
#include "Records/HallCells.h"
#include "Records/Web/Goods.h"

// Declares what the hall's parts tell and ask one another, with the small records that some of
// these messages carry. A sender and a receiver share nothing here but the event object and its
// payload type. As the objects are `inline constexpr`, every source file that includes the header
// sees the same one. Each record lists its members under text keys in `keys()`, so a new member
// needs an entry there too. Events declared as `Event<>` carry no data, and their receivers must
// look up any details themselves.
struct CellRedDot {
  NavigateCellType type = NavigateCellType::NoAction;
  bool shown = false;
  static constexpr auto keys() {
    // The limits 0 and 13 are plain numbers, not enumerators, so they do not follow
    // NavigateCellType when it grows. The key for `shown` is "bView", so renaming the member
    // leaves the key as it is.
    return std::tuple(key("type", &CellRedDot::type, 0, 13), key("bView", &CellRedDot::shown));
  }
};
inline constexpr Event<CellRedDot> NTF_UPDATE_NAVIGATE_MODULE_REDDOT{"NTF_UPDATE_NAVIGATE_MODULE_REDDOT"};
struct ShopWindow {
  // Left at its defaults, the record asks for the beans tab with the bag hidden.
  SHOP_TYPE tab = SHOP_TYPE::Beans;
  bool bagVisible = false;
  static constexpr auto keys() {
    // The tab is limited to 0 through 3, again as plain numbers that must be kept in step with
    // SHOP_TYPE.
    return std::tuple(key("E_S_SHOP_TYPE", &ShopWindow::tab, 0, 3),
                      key("E_S_SHOP_BAG_VISIBLE", &ShopWindow::bagVisible));
  }
};
inline constexpr Event<ShopWindow> NTF_OPEN_SHOP_WINDOW{"NTF_OPEN_SHOP_WINDOW"};
inline constexpr Event<> NTF_UPDATE_NAVIGATE_TTEM{"NTF_UPDATE_NAVIGATE_TTEM"};
struct WebPage {
  // The address comes first and the title second. Both are strings, so the compiler does not
  // notice a swap in a positional initializer.
  std::string url, title;
  static constexpr auto keys() { return std::tuple(key("url", &WebPage::url), key("title", &WebPage::title)); }
};
inline constexpr Event<WebPage> NTF_WEBVIEW_SHOW{"NTF_WEBVIEW_SHOW"};

// The navigation around the home scene.
inline constexpr Event<int> NOTIFY_CLICK_BUTTON{"NOTIFY_CLICK_BUTTON"};  // the id of a hall button
inline constexpr Event<> VIEW_HALLFACTORY_CLICK{"VIEW_HALLFACTORY_CLICK"};
inline constexpr Event<bool> VIEW_MORE_FUNCTION_STATUS_CHANGE{"VIEW_MORE_FUNCTION_STATUS_CHANGE"};  // open
inline constexpr Event<> NTF_SHOWMENU_ACTION{"NTF_SHOWMENU_ACTION"};
inline constexpr Event<> NTF_TIP_HIDE{"NTF_TIP_HIDE"};
inline constexpr Event<bool> NTF_NAVIGATE_VISIBLE{"NTF_NAVIGATE_VISIBLE"};
inline constexpr Event<bool> NTF_UPDATE_QUICKENTER_TIP{"NTF_UPDATE_QUICKENTER_TIP"};

// What the navigation asks of the hall's other functions, and hears from them.
inline constexpr Event<> NTF_SHOW_SIGN{"NTF_SHOW_SIGN"};
inline constexpr Event<> NTF_SIGN_FINISH{"NTF_SIGN_FINISH"};
inline constexpr Event<> EVT_RECOMMEND_STATUS{"EVT_RECOMMEND_STATUS"};
inline constexpr Event<> EVT_MAIL_UPDATE_LIST{"EVT_MAIL_UPDATE_LIST"};
inline constexpr Event<> EVT_GET_GAME_VIDEO_LIST{"EVT_GET_GAME_VIDEO_LIST"};
inline constexpr Event<> NTF_SHARE_GETMONEY_DIALOG{"NTF_SHARE_GETMONEY_DIALOG"};
inline constexpr Event<int> NTF_OPEN_RANK_WINDOW{"NTF_OPEN_RANK_WINDOW"};  // the rankings' tab
inline constexpr Event<> EVT_SHOW_USERCENTER_BAG{"EVT_SHOW_USERCENTER_BAG"};
inline constexpr Event<> EVT_CHECK_EXCUSIVE_GIFT{"EVT_CHECK_EXCUSIVE_GIFT"};
inline constexpr Event<bool> NTF_MEETING_GIFT_INFO_FINISH{"NTF_MEETING_GIFT_INFO_FINISH"};
inline constexpr Event<> NTF_HAVE_MEETINGGIFT{"NTF_HAVE_MEETINGGIFT"};
/// The offer to advertise now, a `REWARDPURCHASE_TYPE`.
inline constexpr Event<int> NTF_CHANGE_REWARDPURCHASE{"NTF_CHANGE_REWARDPURCHASE"};
inline constexpr Event<> NTF_NOTICE_OPENED{"NTF_NOTICE_OPENED"};
inline constexpr Event<> NTF_UPGRADE_UPDATE_REDDOT{"NTF_UPGRADE_UPDATE_REDDOT"};
inline constexpr Event<> NTF_NEW_USER_GUIDE_RED_DOT_VISIBLE{"NTF_NEW_USER_GUIDE_RED_DOT_VISIBLE"};
inline constexpr Event<> NTF_SHOW_USERCOMEBACK{"NTF_SHOW_USERCOMEBACK"};
inline constexpr Event<> NTF_UPDATE_USERCOMEBACK{"NTF_UPDATE_USERCOMEBACK"};
// The choice itself travels in EVT_VIP_EXP_CONFIRM_OPTIONS, declared in MembershipEvents.h. This
// event has no payload, so it does not repeat which privileges were chosen.
inline constexpr Event<> EVT_VIP_EXP_CONFIRM_OPTIONS_FINISH{"EVT_VIP_EXP_CONFIRM_OPTIONS_FINISH"};
// Neither this event nor its removal below carries an id, so they cannot tell one award from
// another.
inline constexpr Event<> NTF_SHOW_NEWUSER_AWARD{"NTF_SHOW_NEWUSER_AWARD"};
inline constexpr Event<> NTF_REMOVE_NEWUSER_AWARD{"NTF_REMOVE_NEWUSER_AWARD"};
inline constexpr Event<> EVT_CREARE_NEWUSERGUIDEGAME{"EVT_CREARE_NEWUSERGUIDEGAME"};

// Settings.
inline constexpr Event<> NTF_CLOSE_BARRAGE_HORN{"NTF_CLOSE_BARRAGE_HORN"};
inline constexpr Event<> NTF_SIMPLENESS_SETTING{"NTF_SIMPLENESS_SETTING"};
inline constexpr Event<int> EVT_ACCOUNT_PRECHECK{"EVT_ACCOUNT_PRECHECK"};  // what the check is for

// More games.
inline constexpr Event<> EVT_GET_MORE_GAME{"EVT_GET_MORE_GAME"};
inline constexpr Event<> EVT_JOIN_QQGROUP{"EVT_JOIN_QQGROUP"};
inline constexpr Event<> NTF_GET_MORE_GAME_BEGIN{"NTF_GET_MORE_GAME_BEGIN"};
