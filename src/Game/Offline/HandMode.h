// What a way of playing on the device decides about its hands: their pace, their banker and what surrounds them.
#pragma once

#include <optional>

#include "Game/Offline/LocalSteps.h"

/// What a hand starts from.
struct HandSetup {
  ZZFACES faces;
  CARD_FACE mainFace = FACE_2;
  int banker = NO_SEAT;  ///< with none, the declaration settles it
  CardIds bottom;
  std::vector<CardIds> hands;
  int dealSeconds = 3;  ///< on the table's clock
  float dealInterval = 0.2f;
  int stake = 0;  ///< money for a point of experience
};

/// What the hand is waiting for. The turn `Main` is the last call for declarations, after the deal.
struct Turn {
  TOKEN_TYPE type = TOKEN_TYPE::None;
  int seat = LOCAL_SEAT;
  bool lastCards = false;  ///< the seat can only play all that it has left

  bool isLocal() const { return seat == LOCAL_SEAT; }
};

class HandMode {
 public:
  virtual ~HandMode() = default;

  /// Tells the table about a turn. Returns the seconds after which the computer takes it; with none, it waits for
  /// the player however long that takes.
  virtual std::optional<float> announce(const Turn& turn) = 0;
  /// The computer is about to take a turn whose time has run out.
  virtual void onTimeUp(const Turn&) {}
  /// Whether the computer declares for the seat while the cards are dealt.
  virtual bool isComputer(int seat) const { return seat != LOCAL_SEAT; }
  /// Who takes the bank in a hand that began without a banker.
  virtual int bankerFor(int declarer) const { return declarer; }
  /// There is no banker and nobody has declared. The hand stands still until it is started again.
  virtual void onAbandoned() = 0;
  /// The mode may add to the result, which is stored next and shown a little later.
  virtual void onResult(ZZGAMERESULT& result) = 0;
};
