// What the player sees when the server will not seat them, whether a room's entry or a table's start
// was refused: one table of codes for both requests.
#pragma once

#include "Records/Web/WebResult.h"

enum class SeatRefusal { TooFewBeans, TooManyBeans, FreeTopUpDue, InMatch, Refused, Other };

SeatRefusal seatRefusalOf(int code);

/// Where the refusal meets the player.
enum class RefusedAt {
  Entry,  ///< a room's entry, which offers beans wherever it was asked
  Hall,   ///< a start away from a table: the table-error dialog
  Table,  ///< a start at a table, which has its own notices about beans
};

/// Everything but a refusal for a match, which the caller's match decides.
void showSeatRefusal(const WebResult& refusal, RefusedAt where);
