// Partners and opponents among the player rows of a past hand. The rows are a map by user id.
#pragma once

#include <vector>

#include "Records/Seats.h"

template <class Rows>
typename Rows::mapped_type partnerRow(const Rows& rows, int seat) {
  typename Rows::mapped_type partner;
  for (const auto& [userId, row] : rows) {
    if (row.seatid == partnerSeat(seat)) partner = row;
  }
  return partner;
}

template <class Rows>
std::vector<typename Rows::mapped_type> opponentRows(const Rows& rows, int seat) {
  std::vector<typename Rows::mapped_type> opponents;
  for (const auto& [userId, row] : rows) {
    if (row.seatid != seat && row.seatid != partnerSeat(seat)) opponents.push_back(row);
  }
  return opponents;
}
