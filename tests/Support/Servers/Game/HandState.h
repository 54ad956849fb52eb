// A hand as the stand-in game server sees it. Seats are the server's, and cards are card ids.
#pragma once

#include <array>
#include <optional>

#include "Records/Cards.h"
#include "Records/HandSteps.h"

namespace support {

using CardsBySeat = std::array<CardIds, card::kSeats>;

/// The cards of a hand to come, and where it starts from.
struct Deal {
  CardsBySeat cards;
  CardIds bottom;
  /// -1: the first to declare takes the bank, and the cards are dealt again if nobody does.
  int banker = -1;
  std::array<CARD_FACE, 2> faces{FACE_2, FACE_2};
};

struct HandState {
  /// None before the deal and after the last trick.
  TOKEN_TYPE turn = TOKEN_TYPE::None;
  /// -1 while everybody may declare.
  int turnSeat = -1;

  std::array<CARD_FACE, 2> faces{};
  CARD_FACE mainFace = FACE_2;
  int banker = -1;
  /// The declaration or fry in force, and all of this hand, oldest first.
  ZZMAINSTATUS main;
  std::vector<ZZMAINSTATUS> declarations;

  /// What each seat holds. The bottom is not part of a hand while that seat is burying.
  CardsBySeat cards;
  CardIds bottom;
  /// Who buried the bottom as it lies.
  int burier = -1;

  int leader = -1;
  int winningSeat = -1;
  /// The trick under way, and the one before it.
  CardsBySeat trick;
  CardsBySeat lastTrick;
  int tricksPlayed = 0;

  /// The defenders' point cards, and what failed throws have added to their points.
  CardIds grabbedCards;
  int throwPoints = 0;
  /// 0 unless the defenders have won the last trick.
  int digOutMultiple = 0;
  /// Five-card exchanges between partners; each doubles the stakes.
  int rivers = 0;

  int grabbedPoints() const { return card::points(grabbedCards); }
  int totalPoints() const { return grabbedPoints() + throwPoints + digOutMultiple * card::points(bottom); }
  /// Each declaration after the first, and each river, doubles the stakes.
  int multiple() const { return (declarations.empty() ? 1 : 1 << (declarations.size() - 1)) << rivers; }
};

}  // namespace support
