/*
 * Reads one stored hand record to tell which side won, how low the score total was and which prop
 * applies to a seat.
 */
#include "Table/Results/HandOutcome.h"

#include "Models/AppModel.h"
#include "Models/GameModel.h"
#include "Records/PropIds.h"

namespace {

constexpr int BANKER_WON = 0;
constexpr int BANKER_LOST = 1;

}  // namespace

ZZGAMERESULTITEM HandOutcome::item(int seat) const {
  const auto found = record_.items.find(seat);
  return found == record_.items.end() ? ZZGAMERESULTITEM() : found->second;
}

bool HandOutcome::isSeatWin(int seat) const {
  // A bankerLost other than 0 or 1 matches neither side, so no seat wins.
  return record_.bankerLost == (isBankerSide(seat) ? BANKER_WON : BANKER_LOST);
}

bool HandOutcome::isGameRound() const { return record_.playedBankerFace == FACE_A && record_.bankerLost == BANKER_WON; }

HandOutcome::Bald HandOutcome::bald() const {
  if (record_.scoreTotal <= 0) return Bald::Big;
  const bool oneDeck = models().getGameModel()->getPokerSet() == card::kOneDeck;
  // With one deck, a positive total is never a small bald.
  return record_.scoreTotal < SMALL_BALD_BELOW && !oneDeck ? Bald::Small : Bald::None;
}

bool HandOutcome::isShowProp(int seat, int propId) const {
  return propId == (isSeatWin(seat) ? PropId::DoubleScore : PropId::Amulet);
}
