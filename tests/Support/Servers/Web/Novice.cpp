// The novice course at the web stand-in: its progress follows the rewards of the hands played, each hand of the
// course and the chest paying once, and every deal is a fresh shuffle of the decks that the asked play type uses.
#include "Rules/Cards/RuleDeal.h"
#include "Rules/Cards/RuleShuffle.h"
#include "Support/Servers/Web/Backend.h"
#include "Support/Servers/Web/Replies.h"

namespace support {
using namespace engine;
namespace {

constexpr int ONE_DECK_PLAY_TYPE = 3;
constexpr int HAND_PLAYED = 1, CHEST_PICKED = 2;
constexpr int REWARD_NOT_DUE = 1921, REWARD_TAKEN = 1922;

ValueList listOf(const CardIds& cards) { return {cards.begin(), cards.end()}; }

}  // namespace

void Backend::describeCourse(Work& work) {
  const int total = webOperations().at(work.call.path)["reply"]["total"].asInt();
  const int played = std::min(account_.player().noviceHands, total);
  work.keys["games"] = played;
  work.keys["has_rookie_room"] = played < total;
  work.keys["has_chest"] = !noviceChestTaken_;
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

/// What the reply names is paid for the next hand of the course and, once its hands are played, for the chest's pick,
/// each once.
void Backend::rewardNoviceHand(Work& work) {
  const int type = Value(work.call["type"]).asInt();
  if (type == CHEST_PICKED) {
    if (noviceChestTaken_) return work.refuse(REWARD_TAKEN, "宝箱已领取");
    const int due = webOperations().at("/rookie/room/cfg")["reply"]["game_for_chest"].asInt();
    if (account_.player().noviceHands < due) return work.refuse(REWARD_NOT_DUE, "宝箱还不能打开");
    noviceChestTaken_ = true;
    return;
  }
  if (type != HAND_PLAYED) return work.refuse(REWARD_NOT_DUE, "没有可领取的奖励");
  const int total = webOperations().at("/rookie/room/cfg")["reply"]["total"].asInt();
  const int played = account_.player().noviceHands, hand = Value(work.call["num"]).asInt();
  if (hand <= played) return work.refuse(REWARD_TAKEN, "奖励已领取");
  if (hand > played + 1 || played >= total) return work.refuse(REWARD_NOT_DUE, "没有可领取的奖励");
  account_.change(cause::GIFT, [](Person& player) { ++player.noviceHands; });
}

}  // namespace support
