/*
 * Listens to leads and follows and draws two kinds of conclusion. A follow that does not match the
 * led suit marks that one seat, while a count of seen cards marks all three others once none can
 * be left with them. Both go through setSuitOut, which turns a suit into a mark. The counts last
 * for one game, and the entitlement is read once at its start.
 */
#include "Table/Widgets/PlayerCard/LackSuitController.h"

#include <algorithm>

#include "Models/AppModel.h"
#include "Models/GameModel.h"
#include "Models/Store/VIPModel.h"
#include "Models/TableModel.h"
#include "Records/Events/HandEvents.h"
#include "Records/Events/TablePopUpEvents.h"
#include "Records/PropIds.h"
#include "Rules/Cards/RuleCardSet.h"
#include "Rules/Cards/RuleSeq.h"
#include "Table/Widgets/PlayerCard/LackSuits.h"

namespace {

GameModel& hand() { return *models().getGameModel(); }

/// How many cards of a suit group are in the game.
int groupSize(CARD_SUIT group) {
  // With two decks a side suit has 24 cards and a plain trump suit 2 * (6 + 12) = 36, which makes
  // 36 + 3 * 24 = 108. Without a trump suit, the trumps are just 12 and four side suits of 24 make
  // up the rest.
  constexpr int SIDE_CARDS = 12, LEVEL_CARDS_AND_JOKERS = 6;
  const int decks = hand().getPokerSet();
  if (group != hand().getMainSuit()) return decks * SIDE_CARDS;
  const bool hasTrumpSuit = decks == 1 || card::isPlainSuit(group);
  return decks * (LEVEL_CARDS_AND_JOKERS + (hasTrumpSuit ? SIDE_CARDS : 0));
}

int getHandsSuitNum(CARD_SUIT group) {
  return std::ranges::count(hand().getMySeqs(), group, [](int seq) { return card::group(seq, hand().getMainSuit()); });
}

void setSuitOut(int seat, CARD_SUIT suit) {
  const int mark = suit == hand().getMainSuit() ? lack::TRUMP : std::min(suit, lack::TRUMP);
  // The check for an existing mark is essential: toggle would take it away again.
  if (!lack::canMark(seat) || suit == SUIT_NONE || lack::isMarked(seat, mark)) return;
  lack::toggle(seat, mark);
  dispatchEvent(NTF_LACK_SUIT_UPDATE);
}

bool showsVoid(const ZZPLAYSEQS& follow, CARD_SUIT led) {
  // These two types count as void without a look at the cards.
  if (follow.playType == PLAY_SHOOT || follow.playType == PLAY_COVER_SHOOT) return true;
  if (follow.playType != PLAY_ATTACH && follow.playType != PLAY_FOLLOW) return false;
  return RuleCardSet::getCardSuit(follow.seqs, hand().getMainSuit()) != led;
}

/// As seqs, so that its level cards and jokers count as trump.
Seqs bottomSeqs() {
  CardIds bottom = hand().getEight();
  // Works on a copy, so the model's bottom cards stay as they are.
  std::ranges::transform(bottom, bottom.begin(), card::id);
  return RuleSeq(hand().getMainSuit(), hand().getMainFace()).getMappedSeq(bottom);
}

}  // namespace

LackSuitController::LackSuitController() : Controller("LackSuitController") {
  route(NTF_GAME_START, &LackSuitController::reset);
  route(NTF_LACK_SUIT_PLAY, &LackSuitController::onPlaySeq);
  route(NTF_LACK_SUIT_FOLLOW, &LackSuitController::onFollowSeq);
}

void LackSuitController::reset() {
  const VIPModel* membership = models().getVIPModel();
  enabled_ = membership->getMyVIPValid() || membership->isPrivilegeIdValid(PrivilegeId::VoidSuitMarks);
  firstPlay_ = true;
  outCount_.clear();
}

void LackSuitController::onPlaySeq(const ZZPLAYSEQS& lead) {
  if (!enabled_) return;
  // The exchange comes first, so the flag falls at the first lead whether or not this player may
  // see the bottom. Those cards are therefore counted once at most.
  if (std::exchange(firstPlay_, false) && hand().isBottomEnabled(models().getTableModel()->getMyRealSeat()))
    updateOutSuitNums(bottomSeqs());
  updateOutSuitNums(lead.seqs);
}

void LackSuitController::onFollowSeq(const ZZPLAYSEQS& follow) {
  if (!enabled_) return;
  // The suit to follow is that of the trick's first seat, not of the play before this one.
  const CARD_SUIT led =
      RuleCardSet::getCardSuit(hand().getCurrPlaySeqs(hand().getSeatFst()).seqs, hand().getMainSuit());
  if (showsVoid(follow, led)) setSuitOut(follow.seatId, led);
  updateOutSuitNums(follow.seqs);
}

void LackSuitController::updateOutSuitNums(const Seqs& cards) {
  for (int seq : cards) {
    const CARD_SUIT group = card::group(seq, hand().getMainSuit());
    // With two decks, 15 hearts seen and 9 in hand reach 24, so nobody else can hold one. Tested
    // after each card, as one play may complete a group.
    if (++outCount_[group] + getHandsSuitNum(group) != groupSize(group)) continue;
    // Starts at 1 because view seat 0 is the player's own.
    for (int seat = 1; seat < SEAT_COUNT; ++seat) setSuitOut(seat, group);
  }
}
