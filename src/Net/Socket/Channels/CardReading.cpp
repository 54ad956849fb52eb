#include "Net/Socket/Channels/CardReading.h"

#include <fmt/format.h>

#include "Records/Names.h"

ZZMAINSTATUS declarationOf(const std::vector<int>& cardIds, int mainStatus, int seat) {
  return {cardIds.empty() ? SUIT_NONE : card::suit(cardIds.back()), MAIN_STATUS(mainStatus), seat, cardIds};
}

std::string game::getCardNameById(int id) {
  return fmt::format("{}([{}][{}])", id, nameAt(SUIT_NAMES, card::suit(id)), nameAt(FACE_NAMES, card::face(id)));
}

std::string game::getCardNamesByIds(const std::vector<int>& ids) {
  std::string names = fmt::format("共{}:", ids.size());
  for (int id : ids) names += getCardNameById(id);
  return names;
}
