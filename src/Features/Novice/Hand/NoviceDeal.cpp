/*
 * Screens a novice deal before the hand starts and turns a good one into the driver's setup.
 * isPlayable stops at the first rule a deal breaks and logs it through refuse; setupOf repeats
 * none of those checks, so a deal belongs through isPlayable first.
 */
#include "Features/Novice/Hand/NoviceDeal.h"

#include <algorithm>
#include <map>

#include "Platform/Engine/Base/Log.h"
#include "Rules/Cards/RuleDeal.h"

namespace novice {
namespace {

constexpr float kPlainDealInterval = 0.2f;

// An id must come back unchanged from card::id, and each joker suit goes only with its own face.
bool isCard(int id) {
  const CARD_SUIT suit = card::suit(id);
  const CARD_FACE face = card::face(id);
  if (id < 0 || id != card::id(id)) return false;
  if (card::isPlainSuit(suit)) return face >= FACE_2 && face <= FACE_A;
  return (suit == SUIT_SMALL_JOKER && face == FACE_SMALL_JOKER) || (suit == SUIT_BIG_JOKER && face == FACE_BIG_JOKER);
}

bool refuse(const char* why) {
  engine::log("novice deal >>> refused: {}", why);
  return false;
}

}  // namespace

bool isPlayable(const GreenHandGameInfo& deal, int decks) {
  if (deal.main_card < FACE_2 || deal.main_card > FACE_A) return refuse("level face");
  if (std::ssize(deal.cardinfo) != card::kSeats) return refuse("not four hands");
  const std::size_t length = deal.cardinfo.front().size();
  if (length == 0) return refuse("empty hands");
  if (std::ranges::any_of(deal.cardinfo, [&](const CardIds& hand) { return hand.size() != length; }))
    return refuse("unequal hands");
  if (std::ssize(deal.last_cards) != RuleDeal::bottomSize(decks)) return refuse("bottom size");

  // Counts run over the hands and the bottom together: with two decks, the third copy of an id is
  // refused wherever it lies.
  std::map<int, int> held;
  for (const CardIds* cards :
       {&deal.cardinfo[0], &deal.cardinfo[1], &deal.cardinfo[2], &deal.cardinfo[3], &deal.last_cards}) {
    for (int id : *cards) {
      if (!isCard(id)) return refuse("no card");
      if (++held[id] > decks) return refuse("a card too often");
    }
  }
  return true;
}

HandSetup setupOf(const GreenHandGameInfo& deal, const PKROOM& room) {
  HandSetup setup{.faces = {deal.main_card, deal.main_card}, .mainFace = deal.main_card};
  setup.bottom = deal.last_cards;
  setup.hands = deal.cardinfo;
  setup.dealSeconds = room.deal_time;
  const std::size_t cards = setup.hands.empty() ? 0 : setup.hands.front().size();
  // A deal_time of 10 over 25 cards gives 0.4 seconds a card; a zero time falls back to
  // kPlainDealInterval.
  const float interval = cards == 0 ? 0 : static_cast<float>(room.deal_time) / static_cast<float>(cards);
  setup.dealInterval = interval > 0 ? interval : kPlainDealInterval;
  setup.stake = room.base_point;
  return setup;
}

}  // namespace novice
