// What a hand's result record means for the player who looks at it. Seats are view seats.
#pragma once

#include "Records/HandResult.h"
#include "Records/Seats.h"

class HandOutcome {
 public:
  /// The defenders took few points, or none at all.
  enum class Bald { None, Small, Big };

  explicit HandOutcome(ZZGAMERESULT record) : record_(std::move(record)) {}

  const ZZGAMERESULT& record() const { return record_; }
  /// A missing seat reads as zeros.
  ZZGAMERESULTITEM item(int seat) const;
  ZZGAMERESULTITEM mine() const { return item(0); }

  /// Nobody has won a hand without a result.
  bool isSeatWin(int seat) const;
  bool isLocalWin() const { return isSeatWin(0); }
  bool isBankerSide(int seat) const { return teamOf(seat) == teamOf(record_.bankerSeat); }
  bool bankPassesOver() const { return isSeat(record_.nextBankerSeat) && !isBankerSide(record_.nextBankerSeat); }
  /// The banker's side has won while playing A.
  bool isGameRound() const;
  /// A hand in the middle of a run of consecutive games.
  bool isTemporary() const { return record_.temporary == 1; }
  /// An offline climb from 2 to A has ended.
  bool completesRound() const { return record_.roundRecord.roundComplete > 0; }
  Bald bald() const;
  /// A double-score card takes effect for a winner, an amulet for a loser.
  bool isShowProp(int seat, int propId) const;

 private:
  ZZGAMERESULT record_;
};
