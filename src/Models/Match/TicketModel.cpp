/*
 * Keeps ticket counts by id and sends UPDATE_TICKETS_DATA after the list is replaced or a held
 * ticket's count is set.
 */
#include "Models/Match/TicketModel.h"

#include "Models/Lookup.h"
#include "Records/Events/MatchEvents.h"

void TicketModel::setTicketInfos(std::vector<PKMATCHTICKET> tickets) {
  tickets_ = std::move(tickets);
  dispatchEvent(UPDATE_TICKETS_DATA);
}

void TicketModel::increaseTicketNum(int id, int count) {
  if (PKMATCHTICKET* ticket = findFirst(tickets_, id, &PKMATCHTICKET::id)) {
    ticket->num += count;
    dispatchEvent(UPDATE_TICKETS_DATA);
  } else {
    tickets_.push_back({.id = id, .num = count, .type = prop_kind::Counted});
  }
}

void TicketModel::decreaseTicketNum(int id, int count) {
  PKMATCHTICKET* ticket = findFirst(tickets_, id, &PKMATCHTICKET::id);
  if (!ticket) return;
  // Taking 5 from 3 leaves 0, and the entry stays, so a later increase still finds it.
  ticket->num = std::max(0, ticket->num - count);
  dispatchEvent(UPDATE_TICKETS_DATA);
}
