// The events of rewards, tasks and activities.
#pragma once

#include "Records/Award.h"
#include "Records/Event.h"

inline constexpr Event<> NTF_SIGNINFO_UPDATE{"NTF_SIGNINFO_UPDATE"};
inline constexpr Event<> NTF_UPDATE_HALL_ACTIVITY{"NTF_UPDATE_HALL_ACTIVITY"};
inline constexpr Event<int> NTF_GET_FREE_MONEY{"NTF_GET_FREE_MONEY"};  // 1 opens the window, 0 only fetches.
inline constexpr Event<> EVT_SILENT_GET_ACTIVITY{"EVT_SILENT_GET_ACTIVITY"};

// The award overlay and the floating prompts
inline constexpr Event<KAWARDINFO> NTF_DELAY_OPEN_CONGRADULATE_AWARD{"NTF_DELAY_OPEN_CONGRADULATE_AWARD"};
inline constexpr Event<> EVT_PROMPT_DOU_ENOUGH{"EVT_PROMPT_DOU_ENOUGH"};
inline constexpr Event<> NTF_CLOSE_CHARGE_WINDOW{"NTF_CLOSE_CHARGE_WINDOW"};

// The tasks
/// Who claims: 4 the chest scene, 5 and 6 the task dialog, 23 the new-user chest.
struct TaskClaim {
  int type = 0;
  int id = 0;
  static constexpr auto keys() {
    return std::tuple(key("type", &TaskClaim::type, 0, 100), key("id", &TaskClaim::id, 0, INT32_MAX));
  }
};
inline constexpr Event<TaskClaim> EVT_GET_TASK_AWARD{"EVT_GET_TASK_AWARD"};
inline constexpr Event<int> EVT_GET_CHEST_AWARD{"EVT_GET_CHEST_AWARD"};  // the chest's prop id
/// Progress counted on the client between two lists: 1 a hand played, 2 a hand won, 3 beans won, 4 a chest hand.
struct TaskProgress {
  int type = 0;
  int rewardnums = 0;
  static constexpr auto keys() {
    return std::tuple(key("type", &TaskProgress::type, 0, 100), optionalKey("rewardnums", &TaskProgress::rewardnums));
  }
};
inline constexpr Event<TaskProgress> EVT_EXECUTE_TASK{"EVT_EXECUTE_TASK"};
/// A list has arrived; true when it was asked for to be shown.
inline constexpr Event<bool> NTF_GET_TASK_INFO_FINISH{"NTF_GET_TASK_INFO_FINISH"};
inline constexpr Event<> NTF_GET_ITEM_TASK_INFO_FINISH{"NTF_GET_ITEM_TASK_INFO_FINISH"};
inline constexpr Event<> NTF_USE_CHEST_FINISH{"NTF_USE_CHEST_FINISH"};

// The sign-in
/// Why a sign-in request came to nothing; `code` is absent when the client refused it itself.
struct SignFailure {
  int code = 0;
  std::string message;
  static constexpr auto keys() {
    return std::tuple(optionalKey("code", &SignFailure::code), key("message", &SignFailure::message));
  }
};
inline constexpr Event<> EVT_SIGN{"EVT_SIGN"};
inline constexpr Event<> EVT_RESIGN{"EVT_RESIGN"};
inline constexpr Event<int> EVT_SIGN_STEP_AWARD{"EVT_SIGN_STEP_AWARD"};  // the step
inline constexpr Event<> NTF_GET_SIGNINFO_BEGIN{"NTF_GET_SIGNINFO_BEGIN"};
inline constexpr Event<SignFailure> NTF_GET_SIGNINFO_FAILED{"NTF_GET_SIGNINFO_FAILED"};
inline constexpr Event<> NTF_GET_SINGINGO_FINISH{"NTF_GET_SINGINGO_FINISH"};
inline constexpr Event<> NTF_SIGN_BEGIN{"NTF_SIGN_BEGIN"};
inline constexpr Event<SignFailure> NTF_SIGN_FAILED{"NTF_SIGN_FAILED"};
inline constexpr Event<> NTF_RESIGN_BEGIN{"NTF_RESIGN_BEGIN"};
inline constexpr Event<SignFailure> NTF_RESIGN_FAILED{"NTF_RESIGN_FAILED"};
inline constexpr Event<> NTF_SIGN_STEP_FINISH{"NTF_SIGN_STEP_FINISH"};

// The chests and the gift codes
/// The product id of a button of the chest shop.
inline constexpr Event<std::string> EVT_BUY_CHEST{"EVT_BUY_CHEST"};
/// Opens what the last purchase bought.
inline constexpr Event<> EVT_OPEN_CHEST{"EVT_OPEN_CHEST"};
/// The three chests that were not chosen, at their prices in coins.
inline constexpr Event<> EVT_BUY_THREE_CHEST{"EVT_BUY_THREE_CHEST"};
inline constexpr Event<> NTF_BUY_THREE_CHEST_FINISH{"NTF_BUY_THREE_CHEST_FINISH"};
/// All that a chest of that prop id can hold.
inline constexpr Event<int> EVT_GET_AWARD_LIST{"EVT_GET_AWARD_LIST"};
inline constexpr Event<> NTF_GET_AWARD_LIST_FINISH{"NTF_GET_AWARD_LIST_FINISH"};
inline constexpr Event<> NTF_CLOSE_CHEST_SCENE{"NTF_CLOSE_CHEST_SCENE"};
/// A chest that was asked for from a chest scene did not open: its claim or its opening failed, or the claim paid
/// something else.
inline constexpr Event<> NTF_OPEN_CHEST_FAILED{"NTF_OPEN_CHEST_FAILED"};
/// The code as typed.
inline constexpr Event<std::string> EVT_GIFT_EXCHANGE{"EVT_GIFT_EXCHANGE"};
inline constexpr Event<> NTF_BUY_THREE_CHEST_FAILED{"NTF_BUY_THREE_CHEST_FAILED"};

// The activities and the returning-user gifts
inline constexpr Event<> NTF_SHOW_ACTIVITYCENTER{"NTF_SHOW_ACTIVITYCENTER"};
inline constexpr Event<> NTF_SHOW_ANNOUNCE_NOTICE{"NTF_SHOW_ANNOUNCE_NOTICE"};
inline constexpr Event<int> NTF_UPDATE_ACTIVETY_SELECT{"NTF_UPDATE_ACTIVETY_SELECT"};  // the tab's index
/// The chosen activity's picture has arrived in the centre.
inline constexpr Event<> NTF_ACTIVITY_PICTURE_IN_PLACE{"NTF_ACTIVITY_PICTURE_IN_PLACE"};
/// A returning-user gift: its group and its task.
struct ComebackGift {
  int mainid = 0;
  int attachedid = 0;
  static constexpr auto keys() {
    return std::tuple(key("mainid", &ComebackGift::mainid), key("attachedid", &ComebackGift::attachedid));
  }
};
inline constexpr Event<ComebackGift> EVT_USERCOMEBACK_REWARD{"EVT_USERCOMEBACK_REWARD"};
inline constexpr Event<ComebackGift> NTF_SHOW_COMEBACK_REWARD_TIP{"NTF_SHOW_COMEBACK_REWARD_TIP"};
inline constexpr Event<> NTF_REMOVE_USERCOMEBACK{"NTF_REMOVE_USERCOMEBACK"};

// Free beans, relief and the welcome gift
/// Why a claim of free beans came to nothing.
struct FreeBeansRefusal {
  int code = 0;
  std::string message;
  static constexpr auto keys() {
    return std::tuple(key("code", &FreeBeansRefusal::code), key("message", &FreeBeansRefusal::message));
  }
};
inline constexpr Event<> NTF_GET_CHARGEREWARD_MONEY{"NTF_GET_CHARGEREWARD_MONEY"};
inline constexpr Event<> NTF_GET_FREE_MONEY_COMMENT{"NTF_GET_FREE_MONEY_COMMENT"};
inline constexpr Event<> NTF_GET_FREE_MONEY_INFO_BEGIN{"NTF_GET_FREE_MONEY_INFO_BEGIN"};
inline constexpr Event<> NTF_GET_FREE_MONEY_INFO_FINISH{"NTF_GET_FREE_MONEY_INFO_FINISH"};
inline constexpr Event<> NTF_GET_FREE_MONEY_INFO_FAILED{"NTF_GET_FREE_MONEY_INFO_FAILED"};
inline constexpr Event<> NTF_GET_SHARE_MONEY_INFO_BEGIN{"NTF_GET_SHARE_MONEY_INFO_BEGIN"};
inline constexpr Event<> NTF_GET_SHARE_MONEY_INFO_FINISH{"NTF_GET_SHARE_MONEY_INFO_FINISH"};
inline constexpr Event<FreeBeansRefusal> NTF_GET_SHARE_MONEY_INFO_FAILED{"NTF_GET_SHARE_MONEY_INFO_FAILED"};
inline constexpr Event<> NTF_GET_CHARGE_MONEY_INFO_BEGIN{"NTF_GET_CHARGE_MONEY_INFO_BEGIN"};
inline constexpr Event<> NTF_GET_CHARGE_MONEY_INFO_FINISH{"NTF_GET_CHARGE_MONEY_INFO_FINISH"};
inline constexpr Event<FreeBeansRefusal> NTF_GET_CHARGE_MONEY_INFO_FAILED{"NTF_GET_CHARGE_MONEY_INFO_FAILED"};
inline constexpr Event<> NTF_GET_FREE_MONEY_COMMENT_BEGIN{"NTF_GET_FREE_MONEY_COMMENT_BEGIN"};
inline constexpr Event<> NTF_GET_FREE_MONEY_COMMENT_FINISH{"NTF_GET_FREE_MONEY_COMMENT_FINISH"};
inline constexpr Event<FreeBeansRefusal> NTF_GET_FREE_MONEY_COMMENT_FAILED{"NTF_GET_FREE_MONEY_COMMENT_FAILED"};
/// The share-for-beans dialog's picture has arrived.
inline constexpr Event<> NTF_SHARE_GETMONEY_LOAD_FINISH{"NTF_SHARE_GETMONEY_LOAD_FINISH"};
inline constexpr Event<> EVT_GET_FREECHARGE{"EVT_GET_FREECHARGE"};
inline constexpr Event<> NTF_OPEN_CHARGE_WINDOW{"NTF_OPEN_CHARGE_WINDOW"};
inline constexpr Event<> NTF_GET_FREECHARGE_SUCCESS{"NTF_GET_FREECHARGE_SUCCESS"};
inline constexpr Event<> EVT_GET_MEETINTGIFT_AWARD{"EVT_GET_MEETINTGIFT_AWARD"};

// The reward offers
/// The offer buttons' countdown has run out: the advertised offer is chosen again.
inline constexpr Event<> EVT_CHANGE_REWARDPURCHASE{"EVT_CHANGE_REWARDPURCHASE"};
inline constexpr Event<> NTF_ADVENTURE_GITF_OPEN{"NTF_ADVENTURE_GITF_OPEN"};
inline constexpr Event<> NTF_ADVENTURE_GITF_CLOSE{"NTF_ADVENTURE_GITF_CLOSE"};
/// The table's offer button shows its offer again.
inline constexpr Event<> NTF_SHOW_REWARDPURCHASE_WINNINGSTREAK_COUNTDOWN{
    "NTF_SHOW_REWARDPURCHASE_WINNINGSTREAK_COUNTDOWN"};
inline constexpr Event<> NTF_SHOW_REWARDPURCHASE_UPGRADE_COUNTDOWN{"NTF_SHOW_REWARDPURCHASE_UPGRADE_COUNTDOWN"};
inline constexpr Event<> NTF_GET_REWARDPURCHASE_CONFIG_COMPLETE{"NTF_GET_REWARDPURCHASE_CONFIG_COMPLETE"};

// The exclusive gifts
inline constexpr Event<int> EVT_GET_EXCUSIVE_GIFT{"EVT_GET_EXCUSIVE_GIFT"};  // the gift's id
inline constexpr Event<> NTF_CHECK_EXCUSIVE_GIFT_BEGIN{"NTF_CHECK_EXCUSIVE_GIFT_BEGIN"};
inline constexpr Event<> NTF_CHECK_EXCUSIVE_GIFT_FINISH{"NTF_CHECK_EXCUSIVE_GIFT_FINISH"};
inline constexpr Event<> NTF_CHECK_EXCUSIVE_GIFT_FAILED{"NTF_CHECK_EXCUSIVE_GIFT_FAILED"};
inline constexpr Event<> NTF_GET_EXCUSIVE_GIFT_BEGIN{"NTF_GET_EXCUSIVE_GIFT_BEGIN"};
inline constexpr Event<> NTF_GET_EXCUSIVE_GIFT_FINISH{"NTF_GET_EXCUSIVE_GIFT_FINISH"};
inline constexpr Event<> NTF_GET_EXCUSIVE_GIFT_FAILED{"NTF_GET_EXCUSIVE_GIFT_FAILED"};
