/*
 * Packs a declaration from raw card ids; an empty list gives SUIT_NONE, since back() needs a card.
 */
#include "Net/Socket/Channels/CardReading.h"

ZZMAINSTATUS declarationOf(const std::vector<int>& cardIds, int mainStatus, int seat) {
  return {cardIds.empty() ? SUIT_NONE : card::suit(cardIds.back()), MAIN_STATUS(mainStatus), seat, cardIds};
}
