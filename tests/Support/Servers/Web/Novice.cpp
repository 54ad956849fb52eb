// The novice course at the web stand-in: its progress follows the rewards of the hands played, and every deal is a
// fresh shuffle of the decks that the asked play type uses.
#include "Rules/Cards/RuleDeal.h"
#include "Rules/Cards/RuleShuffle.h"
#include "Support/Servers/Web/Backend.h"
#include "Support/Servers/Web/Replies.h"

namespace support {
using namespace engine;
namespace {

constexpr int ONE_DECK_PLAY_TYPE = 3;
constexpr int HAND_PLAYED = 1;

ValueList listOf(const CardIds& cards) { return {cards.begin(), cards.end()}; }

}  // namespace

void Backend::describeCourse(Work& work) {
  const int total = webOperations().at(work.call.path)["reply"]["total"].asInt();
  const int played = std::min(account_.player().noviceHands, total);
  work.keys["games"] = played;
  work.keys["has_rookie_room"] = played < total;
}

void Backend::dealNoviceHand(Work& work) {
  const int decks = Value(work.call["playtype"]).asInt() == ONE_DECK_PLAY_TYPE ? card::kOneDeck : card::kTwoDecks;
  Random chance(++dealsMade_);
  const CARD_FACE face = chance.between(FACE_2, FACE_A);
  RuleShuffle shuffle(decks, static_cast<std::int64_t>(chance.next() % 100'000));
  CardIds ids = decks == card::kOneDeck ? shuffle.getNoMacthingCardIds() : shuffle.getCardIds(face);
  const CardIds bottom = RuleDeal::getBottomCard(ids, decks);
  ValueList hands;
  for (const CardIds& hand : RuleDeal::getCardIds(ids)) hands.push_back(listOf(hand));
  work.keys["main_card"] = face;
  work.keys["last_cards"] = listOf(bottom);
  work.keys["cardinfo"] = hands;
}

void Backend::rewardNoviceHand(Work& work) {
  if (Value(work.call["type"]).asInt() != HAND_PLAYED) return;
  account_.change([](Person& player) { ++player.noviceHands; });
}

}  // namespace support
