// What the hand flows and the table say to each other. Seats are view seats unless noted.
#pragma once

#include "Records/Event.h"
#include "Records/Hand.h"
#include "Records/HandResult.h"

// The start of a hand, and the seats
inline constexpr Event<> NTF_GAME_START{"NTF_GAME_START"};
inline constexpr Event<ZZFACES> NTF_FACES{"NTF_FACES"};
inline constexpr Event<ViewSeat> NTF_BANKER{"NTF_BANKER"};
inline constexpr Event<CARD_FACE> NTF_UPDATE_RAND_MAIN_ANI{"NTF_UPDATE_RAND_MAIN_ANI"};
inline constexpr Event<> NTF_UPDATE_PRACTICE_SCHEDULE{"NTF_UPDATE_PRACTICE_SCHEDULE"};
inline constexpr Event<> NTF_VIEW_CARDS_GUID_SHOW{"NTF_VIEW_CARDS_GUID_SHOW"};
// This event and the next carry a whole ZZSEAT, unlike NTF_BANKER, which names just a ViewSeat.
inline constexpr Event<ZZSEAT> NTF_ROLE_SEAT{"NTF_ROLE_SEAT"};
inline constexpr Event<ZZSEAT> NTF_SEAT_STATUS{"NTF_SEAT_STATUS"};
inline constexpr Event<> NTF_CHAT_POS{"NTF_CHAT_POS"};

// Turns
inline constexpr Event<ZZPROCESS> NTF_PROCESS{"NTF_PROCESS"};
inline constexpr Event<ZZTOKEN> NTF_TOKEN{"NTF_TOKEN"};
// The options, their update and the invalid option share the ZZOPTIONS payload. A receiver must
// tell the three cases apart by the event, not by the data.
inline constexpr Event<ZZOPTIONS> NTF_OPTIONS{"NTF_OPTIONS"};
inline constexpr Event<ZZOPTIONS> NTF_OPTIONS_UPDATE{"NTF_OPTIONS_UPDATE"};
inline constexpr Event<ZZOPTIONS> NTF_INVALID_OPTION{"NTF_INVALID_OPTION"};
inline constexpr Event<ViewSeat> NTF_PATTERN_UNKNOWN{"NTF_PATTERN_UNKNOWN"};  // the seat whose cards were refused
// The clearing events name no seat and no item, so a sender cannot use them to clear something for
// one player alone.
inline constexpr Event<> NTF_CLEAR_CLOCK{"NTF_CLEAR_CLOCK"};
inline constexpr Event<> NTF_CLEAR_OPTION{"NTF_CLEAR_OPTION"};
inline constexpr Event<> NTF_CLEAR_ALL_TIP{"NTF_CLEAR_ALL_TIP"};
// Counterpart of NTF_TIP_GAME_RULE_SHOW, which is declared with the other tips in CueEvents.h.
inline constexpr Event<> NTF_TIP_GAME_RULE_CLEAR{"NTF_TIP_GAME_RULE_CLEAR"};
// Carries no state, so a receiver has to look up whether trusteeship is on.
inline constexpr Event<> NTF_TRUSTEESHIP_UPDATE{"NTF_TRUSTEESHIP_UPDATE"};

// Dealing and declaring
inline constexpr Event<> NTF_DEAL_BEGIN{"NTF_DEAL_BEGIN"};
inline constexpr Event<bool> NTF_DEAL_MYCARD{"NTF_DEAL_MYCARD"};  // a level card or a joker
// Brings the cards themselves, while NTF_DEAL_MYCARD gives just a yes or no about the card dealt.
inline constexpr Event<ZZHANDSEQS> NTF_DEAL_REFRESH{"NTF_DEAL_REFRESH"};
inline constexpr Event<> NTF_DEAL_END{"NTF_DEAL_END"};
inline constexpr Event<> NTF_MAIN_BEGIN{"NTF_MAIN_BEGIN"};
inline constexpr Event<ZZMAINSUIT> NTF_MAIN_SUIT{"NTF_MAIN_SUIT"};
// The same ZZMAINSTATUS type is used in the other direction by the player's requests EVT_GRAB_MAIN
// and EVT_BOTTOMUP. A change to that record therefore touches both the table's news and the
// player's declarations.
inline constexpr Event<ZZMAINSTATUS> NTF_MAIN_STATUS{"NTF_MAIN_STATUS"};
inline constexpr Event<int> NTF_MULTIPLE_MAIN{"NTF_MULTIPLE_MAIN"};
inline constexpr Event<> NTF_MAIN_END{"NTF_MAIN_END"};
inline constexpr Event<int> NTF_MAIN_CARDS_COUNT{"NTF_MAIN_CARDS_COUNT"};  // own trumps

// The bottom
inline constexpr Event<> NTF_UPDATE_BOTTOM_BTN{"NTF_UPDATE_BOTTOM_BTN"};
/// The bottom cards fly to or from a seat.
struct BottomFlight {
  // This is a real seat held as a plain int, an exception to the view seats used elsewhere here.
  // Being an int, it gets no help from the type system if a view seat's number is put in by
  // mistake.
  int realSeat = 0;
  // With `realSeat` 2, true sends the cards to real seat 2 and false brings them away from it.
  bool towardsSeat = false;
  static constexpr auto keys() {
    // The limits 0 and 3 cover the four real seats. The keys are "pos" and "dir", not the member
    // names.
    return std::tuple(key("pos", &BottomFlight::realSeat, 0, 3), key("dir", &BottomFlight::towardsSeat));
  }
};
inline constexpr Event<BottomFlight> NTF_BOTTOM_ANIMATION{"NTF_BOTTOM_ANIMATION"};
inline constexpr Event<> NTF_SHOW_BOTTOM_CARD{"NTF_SHOW_BOTTOM_CARD"};
inline constexpr Event<> NTF_SHOW_BOTTOM_CARD_STRAIGHT{"NTF_SHOW_BOTTOM_CARD_STRAIGHT"};
inline constexpr Event<> NTF_HIDE_BOTTOM_CARD{"NTF_HIDE_BOTTOM_CARD"};
inline constexpr Event<ZZCOVERSEQS> NTF_COVER_BEGIN{"NTF_COVER_BEGIN"};
inline constexpr Event<> NTF_COVER_END{"NTF_COVER_END"};
inline constexpr Event<BOTTOMUP_STATUS> NTF_SHOW_BOTTOM_STATUS{"NTF_SHOW_BOTTOM_STATUS"};
inline constexpr Event<int> NTF_SHOW_SIX_BOTTOM_CARD{"NTF_SHOW_SIX_BOTTOM_CARD"};  // the trump-fixing id, if any
inline constexpr Event<> NTF_SHOW_SIX_COVER_CARD{"NTF_SHOW_SIX_COVER_CARD"};
inline constexpr Event<> NTF_HIDE_SIX_BOTTOM_CARD{"NTF_HIDE_SIX_BOTTOM_CARD"};
inline constexpr Event<> NTF_SCORE_EXCEEDS_LIMIT{"NTF_SCORE_EXCEEDS_LIMIT"};

// The five-card river
inline constexpr Event<ZZRIVERCARDS> NTF_MAIN_5_RIVER_CARDS_UP{"NTF_MAIN_5_RIVER_CARDS_UP"};
inline constexpr Event<> NTF_MAIN_5_RIVER_GIVEN_CARDS{"NTF_MAIN_5_RIVER_GIVEN_CARDS"};
// The start of the exchange carries the full ZZRIVERACTION, but its end names just a seat. A
// receiver that needs the details at the end must keep them from the start.
inline constexpr Event<ZZRIVERACTION> NTF_FIVECARDS_EXCHANGE_ACTION{"NTF_FIVECARDS_EXCHANGE_ACTION"};
inline constexpr Event<ViewSeat> NTF_FIVECARDS_EXCHANGE_ACTION_END{"NTF_FIVECARDS_EXCHANGE_ACTION_END"};
/// The mark of a seat that gave river cards, put up or, when a replay steps back over the exchange, taken down.
struct RiverIndicator {
  // The default names no seat while `visible` is already true, so a sender must fill in the giver,
  // and must set `visible` to false when it takes a mark down.
  ViewSeat seat = ViewSeat::None;  // the giver
  bool visible = true;
  static constexpr auto keys() {
    return std::tuple(key("seat", &RiverIndicator::seat), key("visible", &RiverIndicator::visible));
  }
};
inline constexpr Event<RiverIndicator> NTF_UPDATE_MAIN_5_INDICATOR{"NTF_UPDATE_MAIN_5_INDICATOR"};
// Names no seat, unlike NTF_UPDATE_MAIN_5_INDICATOR, which handles the mark of one giver at a
// time.
inline constexpr Event<> NTF_MAIN_5_INDICATOR_CLEAR{"NTF_MAIN_5_INDICATOR_CLEAR"};

// Hands and tricks
inline constexpr Event<bool> NTF_DECK_TOUCH_ENABLE{"NTF_DECK_TOUCH_ENABLE"};
// A handler must allow for a refresh without cards and then take the hand from elsewhere, or it
// will work only at an online table.
inline constexpr Event<ZZHANDSEQS> NTF_DECK_REFRESH{"NTF_DECK_REFRESH"};  // no data offline
inline constexpr Event<ZZHANDSEQS> NTF_DECK_TEST{"NTF_DECK_TEST"};
inline constexpr Event<ZZDECKPOWER> NTF_DECK_POWER{"NTF_DECK_POWER"};
// Leading and following have matching sets of four events: preview, the cards played, replacement
// and lack of a suit. All eight carry ZZPLAYSEQS, so the payload type does not show whether the
// cards led or followed, and a handler written for one set usually needs its twin in the other.
inline constexpr Event<ZZPLAYSEQS> NTF_PLAY_PREVIEW{"NTF_PLAY_PREVIEW"};
inline constexpr Event<ZZPLAYSEQS> NTF_PLAY{"NTF_PLAY"};
inline constexpr Event<ZZPLAYSEQS> NTF_PLAY_REPLACE{"NTF_PLAY_REPLACE"};
inline constexpr Event<ZZPLAYSEQS> NTF_LACK_SUIT_PLAY{"NTF_LACK_SUIT_PLAY"};
inline constexpr Event<ZZPLAYSEQS> NTF_FOLLOW_PREVIEW{"NTF_FOLLOW_PREVIEW"};
inline constexpr Event<ZZPLAYSEQS> NTF_FOLLOW{"NTF_FOLLOW"};
inline constexpr Event<ZZPLAYSEQS> NTF_FOLLOW_REPLACE{"NTF_FOLLOW_REPLACE"};
inline constexpr Event<ZZPLAYSEQS> NTF_LACK_SUIT_FOLLOW{"NTF_LACK_SUIT_FOLLOW"};
inline constexpr Event<ZZTHROWCARDS> NTF_THROW_CARDS{"NTF_THROW_CARDS"};
inline constexpr Event<ZZTHROWFAILMONEY> NTF_THROWFAIL_MONEY{"NTF_THROWFAIL_MONEY"};

// Points and the result
inline constexpr Event<ZZSCORECHANGE> NTF_SCORE_CHANGE{"NTF_SCORE_CHANGE"};
inline constexpr Event<bool> NTF_SCORE_BREAK{"NTF_SCORE_BREAK"};  // the own team has the bank
// Zero is a real answer here and not a missing one, so a receiver has to treat it apart from the
// multiples.
inline constexpr Event<int> NTF_DIGOUT{"NTF_DIGOUT"};             // the multiple; 0 when the bank kept the bottom
// As with NTF_DECK_REFRESH, the declared payload may be absent, so a handler must not rely on it
// for every kind of table.
inline constexpr Event<ZZGAMERESULT> NTF_GAME_RESULT{"NTF_GAME_RESULT"};  // no data online: see GameModel
inline constexpr Event<ZZPRACTICETOTALRESULT> NTF_PRACTICE_TOTAL_RESULT{
    "NTF_PRACTICE_TOTAL_RESULT"};  // with the players' names and faces
inline constexpr Event<> NTF_SHOW_OFFLINE_TO_ONLINE{"NTF_SHOW_OFFLINE_TO_ONLINE"};
inline constexpr Event<> NTF_GUESS_CARDS_WIN{"NTF_GUESS_CARDS_WIN"};
inline constexpr Event<bool> NTF_GUESS_CARDS_VISIBLE{"NTF_GUESS_CARDS_VISIBLE"};
inline constexpr Event<> NTF_GUESS_CARDS_END{"NTF_GUESS_CARDS_END"};
inline constexpr Event<> NTF_MY_INFO_UPDATE{"NTF_MY_INFO_UPDATE"};

// Joining, getting ready and leaving an online table
inline constexpr Event<> NTF_GAME_JOIN_FINISH{"NTF_GAME_JOIN_FINISH"};
// The failures from here to NTF_MULTIPLE_LOGIN carry no code or text. The event is the whole
// reason, and any message for the player has to be chosen by the receiver.
inline constexpr Event<> NTF_GAME_JOIN_FAILED{"NTF_GAME_JOIN_FAILED"};
inline constexpr Event<> NTF_GAME_LOW_VERSION{"NTF_GAME_LOW_VERSION"};
inline constexpr Event<> NTF_GAME_FROZEN_ID{"NTF_GAME_FROZEN_ID"};
inline constexpr Event<> NTF_MULTIPLE_LOGIN{"NTF_MULTIPLE_LOGIN"};
/// The offer of beans to a player who has too few; sent without one, the offer is the room's.
struct BeansOffer {
  // A default offer has type 0 and empty texts. That still counts as an offer and differs from
  // sending the event without one.
  int type = 0;
  std::string title, tip;
  static constexpr auto keys() {
    // `type` is listed without limits, unlike `dialog` in KickNotice, so no range is stated for it
    // here.
    return std::tuple(key("type", &BeansOffer::type), key("title", &BeansOffer::title), key("tip", &BeansOffer::tip));
  }
};
inline constexpr Event<BeansOffer> NTF_GAME_MONEY_NOT_ENOUGH{"NTF_GAME_MONEY_NOT_ENOUGH"};
inline constexpr Event<> NTF_GAME_MONEY_TOO_MUCH{"NTF_GAME_MONEY_TOO_MUCH"};
inline constexpr Event<> NTF_GAME_NO_MATCHINFO{"NTF_GAME_NO_MATCHINFO"};
inline constexpr Event<> NTF_SERVER_CLOSE{"NTF_SERVER_CLOSE"};
inline constexpr Event<ZZGAMEBUG> NTF_GAME_BUG{"NTF_GAME_BUG"};
inline constexpr Event<> NTF_READY_FAILD{"NTF_READY_FAILD"};
inline constexpr Event<int> NTF_UPDATE_OPTIONLAYER_ATTACHED_STATUS{"NTF_UPDATE_OPTIONLAYER_ATTACHED_STATUS"};
// The payload is a bare int, so sender and receiver must agree on its unit themselves.
inline constexpr Event<int> NTF_WAITREADY_LEFTTIME{"NTF_WAITREADY_LEFTTIME"};
inline constexpr Event<> NTF_CLEAR_ROOMINFO_DETAIL{"NTF_CLEAR_ROOMINFO_DETAIL"};
inline constexpr Event<> NTF_REMOVE_CHANGETABLE_SCHEDULE{"NTF_REMOVE_CHANGETABLE_SCHEDULE"};
inline constexpr Event<ZZMENUSTATE> NTF_MENUOPT_UPDATE{"NTF_MENUOPT_UPDATE"};
inline constexpr Event<> NTF_LEAVE_GAME{"NTF_LEAVE_GAME"};
inline constexpr Event<> NTF_KICK_PRIVY_START{"NTF_KICK_PRIVY_START"};
inline constexpr Event<> NTF_PRIVY_PRACTICE_END{"NTF_PRIVY_PRACTICE_END"};
inline constexpr Event<> NTF_CLEAR_ONEBYONE_WAIT_TIP{"NTF_CLEAR_ONEBYONE_WAIT_TIP"};

// What the player asks of a hand flow
inline constexpr Event<OPTION_TYPE> VIEW_OPTION{"VIEW_OPTION"};
inline constexpr Event<> EVT_READY{"EVT_READY"};
inline constexpr Event<> EVT_LEAVE{"EVT_LEAVE"};
inline constexpr Event<> EVT_ESCAPE{"EVT_ESCAPE"};
// Turning trusteeship on and off are two separate requests without data, not one request with a
// bool.
inline constexpr Event<> EVT_TRUSTEESHIP{"EVT_TRUSTEESHIP"};
inline constexpr Event<> EVT_TRUSTEESHIP_CANCEL{"EVT_TRUSTEESHIP_CANCEL"};
// Declaring carries a ZZMAINSTATUS, and declining has its own event, EVT_NOT_GRAB_MAIN.
// EVT_BOTTOMUP works differently: there a pass is the same event with no suit, so its handler must
// check the suit before it treats the request as a declaration.
inline constexpr Event<ZZMAINSTATUS> EVT_GRAB_MAIN{"EVT_GRAB_MAIN"};
inline constexpr Event<> EVT_NOT_GRAB_MAIN{"EVT_NOT_GRAB_MAIN"};
inline constexpr Event<> NTF_NOT_GRAB_FINISH{"NTF_NOT_GRAB_FINISH"};
// EVT_COVER and EVT_BOTTOM_COVER carry the same type, so sending the wrong one compiles without
// complaint.
inline constexpr Event<ZZHANDSEQS> EVT_COVER{"EVT_COVER"};
inline constexpr Event<ZZMAINSTATUS> EVT_BOTTOMUP{"EVT_BOTTOMUP"};  // no suit: pass
inline constexpr Event<ZZHANDSEQS> EVT_BOTTOM_COVER{"EVT_BOTTOM_COVER"};
// The player's requests to play and to follow carry ZZHANDSEQS, while NTF_PLAY and NTF_FOLLOW
// carry ZZPLAYSEQS. A request therefore cannot be passed on unchanged as the news of a play.
inline constexpr Event<ZZHANDSEQS> EVT_PLAY{"EVT_PLAY"};
inline constexpr Event<ZZHANDSEQS> EVT_FOLLOW{"EVT_FOLLOW"};
// The player's choice has its own type, separate from the ZZRIVERACTION that announces an exchange
// to the table.
inline constexpr Event<ZZRIVERCHOICE> EVT_FIVECARDS_EXCHANGE{"EVT_FIVECARDS_EXCHANGE"};

// What a hand flow asks of the play hints
inline constexpr Event<> EVT_CUE_RESET{"EVT_CUE_RESET"};
inline constexpr Event<> EVT_CUE_OVERTIME{"EVT_CUE_OVERTIME"};
inline constexpr Event<> EVT_CUE_PLAY_OVER{"EVT_CUE_PLAY_OVER"};
inline constexpr Event<> EVT_CUE_MYFOLLOW{"EVT_CUE_MYFOLLOW"};
// This request and EVT_MAIN_5_YES_BTN_DISABLE carry nothing. Their near namesakes in CueEvents.h,
// which start with NTF, carry a bool with the button's state, so the two prefixes are not
// interchangeable.
inline constexpr Event<> EVT_MAIN_5_RIVER_BTN_DISABLE{"EVT_MAIN_5_RIVER_BTN_DISABLE"};
inline constexpr Event<> EVT_MAIN_5_YES_BTN_DISABLE{"EVT_MAIN_5_YES_BTN_DISABLE"};
// Counterpart of EVT_MAIN_5_RIVER_CUE in CueEvents.h.
inline constexpr Event<> EVT_MAIN_5_RIVER_CUE_CLEAR{"EVT_MAIN_5_RIVER_CUE_CLEAR"};

// What a hand flow asks of the controllers
inline constexpr Event<> EVT_PRIVY_ENTER_GAME{"EVT_PRIVY_ENTER_GAME"};
inline constexpr Event<> EVT_EXIT_GAME_ONLINE{"EVT_EXIT_GAME_ONLINE"};
inline constexpr Event<std::string> EVT_BACK_TO_ROOM{"EVT_BACK_TO_ROOM"};
inline constexpr Event<> EVT_GET_FREECHARGE_INFO{"EVT_GET_FREECHARGE_INFO"};
inline constexpr Event<> EVT_MATCH_TABLE{"EVT_MATCH_TABLE"};
/// A kick that happened or was refused, and the dialog's offer of a membership (its id).
struct KickNotice {
  std::string text;
  // Left at 0 unless the sender sets it, so a notice made from a text alone has dialog id 0.
  int dialog = 0;
  static constexpr auto keys() {
    // The text goes under "desc". The dialog id is limited to 0 through 5, so a new id above 5
    // needs the upper limit raised here.
    return std::tuple(key("desc", &KickNotice::text), key("dialogid", &KickNotice::dialog, 0, 5));
  }
};
inline constexpr Event<KickNotice> EVT_SHOW_KICK_DIALOG{"EVT_SHOW_KICK_DIALOG"};
inline constexpr Event<> EVT_MENUOPT_RESULT{"EVT_MENUOPT_RESULT"};
inline constexpr Event<> EVT_DESTORY_ONLINE_CHANNEL{"EVT_DESTORY_ONLINE_CHANNEL"};
inline constexpr Event<int> EVT_RLT_REJOIN_GAME{"EVT_RLT_REJOIN_GAME"};
// The message comes before the type, the reverse of BeansOffer, so a positional initializer copied
// from one to the other does not fit.
struct AwardNotice {
  std::string message;
  int type = 0;
  static constexpr auto keys() {
    // Neither key is given limits, so the range of `type` is not stated here.
    return std::tuple(key("message", &AwardNotice::message), key("type", &AwardNotice::type));
  }
};
inline constexpr Event<AwardNotice> EVT_SHOW_AWARD_ACTION{"EVT_SHOW_AWARD_ACTION"};
inline constexpr Event<int> EVT_CHECK_REWARDPURCHASE{"EVT_CHECK_REWARDPURCHASE"};
