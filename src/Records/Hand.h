// What the hand flows keep in the game model and tell the table. In the model seats are real seats;
// in notifications they are view seats unless a record says otherwise.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "Platform/Engine/Base/Geometry.h"
#include "Records/Cards.h"
#include "Records/HandResult.h"
#include "Records/HandSteps.h"
#include "Records/Seats.h"
#include "Records/WireRanges.h"

/// The level faces of team 0 and team 1. In a notification the own team comes first.
struct ZZFACES {
  CARD_FACE faceTeamA = FACE_NONE;
  CARD_FACE faceTeamB = FACE_NONE;
};

/// The schedule of consecutive games.
struct ZZONEBYONESCHEDULE {
  CARD_FACE beginFace = FACE_NONE;
  CARD_FACE endFace = FACE_2;
  int oneByOneType = 0;
  int curGames = 0;
  int totalGames = 0;
};

/// A free top-up granted at the table.
struct FREECHARGEINFO {
  std::uint64_t userId = 0;
  int moneyChange = 0;
  int countThis = 0;
  int countAll = 0;
  bool isVip = false;
  int present = 0;
  int vipLevel = 0;
};

/// One line of the declaration history shown to the player.
struct ZZMULTIPLEINFO {
  std::string seatName;
  std::string statusName;
  std::vector<int> cardIds;
  int multiple = 0;
};

/// A declaration with the multiple that it produced, so that a replay can take it back.
struct ZZMAINSTATUSMULTIPLE {
  ZZMAINSTATUS mainStatus;
  int multiple = 0;
};

/// The suits in which a seat may declare or fry now, and the declaration that it has to beat.
struct ZZMAINSUIT {
  ViewSeat seatId = ViewSeat::Self;
  ViewSeat seatMain = ViewSeat::None;
  MAIN_STATUS status = MAIN_NONE;
  std::vector<CARD_SUIT> suits;
};

/// A seat's answer to its turn to fry.
struct BOTTOMUP_STATUS {
  enum class Decision { None = -1, Fried = 0, Passed = 1 };
  Decision status = Decision::None;
  ViewSeat seatId = ViewSeat::None;
};

/// One seat's play in a trick. A lead counts as beating; a failed throw is shown as invalid.
struct ZZPLAYSEQS {
  PLAY_TYPE playType = PLAY_INVALID;
  CARD_PATTERN pattern = PATTERN_INVALID;
  int seatId = 0;
  std::vector<int> seqs;
  bool isFirst = false;
};

/// The cards dealt to a seat, in the order received.
struct ZZHANDCARDS {
  int seatId = 0;
  std::vector<int> cardIds;
};

/// Cards of one seat: its hand, what it has been dealt so far, what it chose, or a hint.
struct ZZHANDSEQS {
  int seatId = 0;
  std::vector<int> seqs;
};

/// The suits that a seat has shown to be out of.
struct ZZINFERSUITOUT {
  int seatId = 0;
  std::map<CARD_SUIT, bool> suitOut;
};

/// What the local player has chosen and the server has not yet confirmed, so that it can be sent again
/// after a rejoin. `value` is 1 where the flow chose the cards itself (a time-out or the last cards).
struct ZZMYOPTION {
  /// The kinds of choice; "fry" is frying the bottom, "river" the five-card exchange.
  enum Kind : int {
    Declare = 0,
    Bury = 1,
    Fry = 2,
    FryPass = 3,
    FryBury = 4,
    Lead = 5,
    LastLead = 6,
    Follow = 7,
    LastFollow = 8,
    River = 9,
    NoRiver = 10,
    GiveBack = 11,
  };
  int type = -1;
  int value = -1;
  std::vector<int> cards;
};

struct ZZDECKPOWER {
  ViewSeat seatId = ViewSeat::Self;
  float mainPower = 0;
  float sidePower = 0;
};

/// The cards from which the local player buries.
struct ZZCOVERSEQS {
  int bankerSeat = 0;  // a real seat
  std::vector<int> handSeqs;
  std::vector<int> bottomSeqs;
};

struct ZZTHROWCARDS {
  ViewSeat seatId = ViewSeat::Self;
  bool success = false;
};

struct ZZTHROWFAILMONEY {
  ViewSeat fromSeat = ViewSeat::Self;
  ViewSeat toSeat = ViewSeat::Self;
  int penalty = 0;
  int makeUp = 0;
};

/// The defenders' points before and after a change. The bottom's are already multiplied.
struct ZZSCORECHANGE {
  int grabbedBefore = 0;
  int grabbedAfter = 0;
  int throwBefore = 0;
  int throwAfter = 0;
  int bottomBefore = 0;
  int bottomAfter = 0;

  int totalBefore() const { return wire::scoreOf(std::int64_t{grabbedBefore} + throwBefore + bottomBefore); }
  int totalAfter() const { return wire::scoreOf(std::int64_t{grabbedAfter} + throwAfter + bottomAfter); }
};

/// The five cards proposed for the river: all own trumps, and others to make up the number.
struct ZZRIVERCARDS {
  std::vector<int> mainSeqs;
  std::vector<int> otherSeqs;
};

struct ZZRIVERCHOICE {
  RIVER_CHOICE choice = RIVER_CHOICE::Decline;
  std::vector<int> seqs;
};

/// River cards passing between two seats.
struct ZZRIVERACTION {
  engine::Point from;
  engine::Point to;
  ViewSeat fromSeat = ViewSeat::Self;
  ViewSeat toSeat = ViewSeat::Self;
};

/// A request that the game server answered with an unexpected result.
struct ZZGAMEBUG {
  std::string action;
  std::uint32_t messageId = 0;
  int result = 0;
};

/// Changes to the buttons of the table's group menus.
struct ZZMENUSTATE {
  enum class Switch { Unchanged = 0, On = 1, Off = 2 };
  Switch changeTableEnabled{};
  Switch changeTableShown{};
  Switch trusteeshipEnabled{};
  Switch trusteeshipShown{};
  Switch standUpEnabled{};
  Switch standUpShown{};
  Switch friendButton{};
};
