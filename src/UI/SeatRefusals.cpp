/*
 * Sorts a server's refusal code into a kind, then answers that kind with one event, for some kinds
 * chosen also by where the player was refused. Codes of one kind are answered alike, and a code
 * not listed still reaches the table-error dialog.
 */
#include "UI/SeatRefusals.h"

#include "Core/EventWrapper.h"
#include "Models/AppModel.h"
#include "Models/RemoteModel.h"
#include "Records/Events/ConnectionEvents.h"
#include "Records/Events/HandEvents.h"

namespace {

/// The table-error dialog's own codes.
enum TableErrorCode { TABLE_ERROR_TOO_FEW_BEANS = 2, TABLE_ERROR_TOO_MANY_BEANS = 3, TABLE_ERROR_REFUSED = 4 };

void tableError(int code, const WebResult& refusal) { dispatchEvent(NTF_SHOW_TABLEERROR, {code, refusal.reason}); }

}  // namespace

SeatRefusal seatRefusalOf(int code) {
  switch (code) {
    case 1099:  // at a room's entry
    case 1117:  // at a table's start
      return SeatRefusal::FreeTopUpDue;
    case 1102:
    case 1111:
      return SeatRefusal::TooFewBeans;
    case 1103:
    case 1112:
      return SeatRefusal::TooManyBeans;
    case 1110:
      return SeatRefusal::InMatch;
    case 1113:  // for a reason that the server gives
      return SeatRefusal::Refused;
    default:
      return SeatRefusal::Other;
  }
}

void showSeatRefusal(const WebResult& refusal, RefusedAt where) {
  switch (seatRefusalOf(refusal.code)) {
    case SeatRefusal::TooFewBeans:
      if (where == RefusedAt::Hall) return tableError(TABLE_ERROR_TOO_FEW_BEANS, refusal);
      // Set before the event goes out, so that its listeners already see the flag.
      models().getRemoteModel()->setTipInEnterRoom(true);
      return dispatchEvent(NTF_GAME_MONEY_NOT_ENOUGH);
    case SeatRefusal::TooManyBeans:
      if (where == RefusedAt::Table) return dispatchEvent(NTF_GAME_MONEY_TOO_MUCH);
      return tableError(TABLE_ERROR_TOO_MANY_BEANS, refusal);
    case SeatRefusal::FreeTopUpDue:
      return dispatchEvent(EVT_GET_FREECHARGE_INFO);
    case SeatRefusal::Refused:
      return tableError(TABLE_ERROR_REFUSED, refusal);
    case SeatRefusal::InMatch:
    case SeatRefusal::Other:
      break;
  }
  // These kinds keep the server's own number: 1110 arrives as InMatch and is passed on as 1110,
  // not as one of the dialog's codes 2 to 4.
  tableError(refusal.code, refusal);
}
