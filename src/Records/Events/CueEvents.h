// The play hints and the table's tips. The button events say "disabled", but carry whether the button may be pressed.
#pragma once

#include "Records/Event.h"
#include "Records/Hand.h"

/// A lower value has the higher priority.
enum TipValue { TIP_MUST_FOLLOW = 0, TIP_SELECT_BIGGEST = 1, TIP_NOT_TRACTOR = 2, TIP_GAME_RULE = 3 };

// This cue request and the two after it carry no data, so a handler has to take the hand and the
// turn from state it already holds.
inline constexpr Event<> EVT_CUE_PLAY{"EVT_CUE_PLAY"};
inline constexpr Event<> EVT_CUE_FOLLOW{"EVT_CUE_FOLLOW"};
inline constexpr Event<> EVT_MAIN_5_RIVER_CUE{"EVT_MAIN_5_RIVER_CUE"};
// This and the next three events all carry a ZZHANDSEQS, so the payload cannot show which kind of
// cue it belongs to. Only the event tells them apart.
inline constexpr Event<ZZHANDSEQS> NTF_CUE_CARD{"NTF_CUE_CARD"};
inline constexpr Event<ZZHANDSEQS> NTF_CUE_ONLY_FOLLOW{"NTF_CUE_ONLY_FOLLOW"};
inline constexpr Event<ZZHANDSEQS> NTF_CUE_MUST_FOLLOW{"NTF_CUE_MUST_FOLLOW"};
inline constexpr Event<ZZHANDSEQS> NTF_CUE_DISABLED{"NTF_CUE_DISABLED"};

// The two EVT requests carry nothing, while the NTF events after them carry the button's state as
// a bool.
inline constexpr Event<> EVT_PLAY_BTN_DISABLED{"EVT_PLAY_BTN_DISABLED"};
inline constexpr Event<> EVT_COVER_BTN_DISABLED{"EVT_COVER_BTN_DISABLED"};
inline constexpr Event<bool> NTF_CUE_BTN_DISABLED{"NTF_CUE_BTN_DISABLED"};
inline constexpr Event<bool> NTF_PLAY_BTN_DISABLED{"NTF_PLAY_BTN_DISABLED"};
inline constexpr Event<bool> NTF_COVER_BTN_DISABLED{"NTF_COVER_BTN_DISABLED"};
inline constexpr Event<bool> NTF_MAIN_5_RIVER_BTN_DISABLE{"NTF_MAIN_5_RIVER_BTN_DISABLE"};
inline constexpr Event<bool> NTF_MAIN_5_YES_BTN_DISABLE{"NTF_MAIN_5_YES_BTN_DISABLE"};

struct TipChange {
  // A default TipChange names TIP_MUST_FOLLOW with `shown` false, so a sender that wants a tip put
  // up must set `shown` itself.
  TipValue tip = TIP_MUST_FOLLOW;
  bool shown = false;
  static constexpr auto keys() {
    // The limits are the first and last TipValue, 0 and 3. A tip added after TIP_GAME_RULE needs
    // the upper limit moved as well.
    return std::tuple(key("tiptype", &TipChange::tip, TIP_MUST_FOLLOW, TIP_GAME_RULE),
                      key("showtype", &TipChange::shown));
  }
};
inline constexpr Event<TipChange> NTF_CHANGE_TIP{"NTF_CHANGE_TIP"};
inline constexpr Event<> NTF_TIP_MUST_FOLLOW{"NTF_TIP_MUST_FOLLOW "};
inline constexpr Event<> NTF_CUR_SELECT_CARDS_BIGGEST{"NTF_CUR_SELECT_CARDS_BIGGEST"};
inline constexpr Event<> NTF_CUR_SELECT_NOT_TRACTOR{"NTF_CUR_SELECT_NOT_TRACTOR"};
/// The rule that a follow must keep, and advice for this hand.
struct RuleTip {
  // Both members are strings, so swapping them in a positional initializer still compiles.
  std::string rule, tip;
  static constexpr auto keys() { return std::tuple(key("rule", &RuleTip::rule), key("tip", &RuleTip::tip)); }
};
inline constexpr Event<RuleTip> NTF_TIP_GAME_RULE_SHOW{"NTF_TIP_GAME_RULE_SHOW"};
inline constexpr Event<> NTF_CLEAR_TIP_MUST_FOLLOW{"NTF_CLEAR_TIP_MUST_FOLLOW"};
inline constexpr Event<> NTF_CLEAR_SELECT_CARDS_BIGGEST{"NTF_CLEAR_SELECT_CARDS_BIGGEST"};
inline constexpr Event<> NTF_CLEAR_TIP_NOT_TRACTOR{"NTF_CLEAR_TIP_NOT_TRACTOR"};
