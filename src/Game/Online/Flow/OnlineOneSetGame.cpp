/*
 * Handles the steps of a hand that one deck changes: burying the bottom, counting points and
 * taking trump from the bottom card. A burial, whether chosen or made on time-out, stops the cover
 * timer, is recorded as the player's option and then goes to doCover. Trump news runs through
 * updateOneSetMainStatus, which stores the multiple before announcing it.
 */
#include "Game/Online/Flow/OnlineOneSetGame.h"

#include "Models/AppModel.h"
#include "Models/GameModel.h"
#include "Platform/Engine/Base/Log.h"
#include "Records/Events/HandEvents.h"
#include "Rules/Cards/CardUtil.h"
#include "Rules/Cards/RuleDeal.h"
#include "Rules/Cards/RuleDeck.h"
#include "Rules/Cards/RuleResult.h"
#include "Rules/Computer/AIOpt.h"

namespace {

constexpr std::size_t BOTTOM_CARDS = RuleDeal::bottomSize(card::kOneDeck);

}  // namespace

void OnlineOneSetGame::onCover(const ZZHANDSEQS& chosen) {
  // A wrong number of cards is refused with the same event as too many points. The refusal returns
  // before unTick, so the timer runs on and the player can still choose again.
  if (chosen.seqs.size() != BOTTOM_CARDS || card::points(chosen.seqs) > GameModel::ONE_DECK_COVER_LIMIT)
    return dispatchEvent(NTF_SCORE_EXCEEDS_LIMIT);
  unTick(&OnlineClassicGame::onCoverTimeout, this);
  hand().setMyOption(ZZMYOPTION::Bury, 0, chosen.seqs);
  doCover(chosen.seqs);
}

void OnlineOneSetGame::onCoverTimeout(float) {
  unTick(&OnlineClassicGame::onCoverTimeout, this);
  // In trusteeship, or when the time ran out while the game was away, the server buries for the seat.
  if (inTrusteeship() || turnRanOutAway()) return;
  const ZZHANDDECK deck = RuleDeck::getHandDeck(hand().getMainSuit(), burialSeqs());
  const Seqs burial = AIOpt::AIOneDeckCover(deck, hand().getDeckModel()->getSelectSeqs());
  hand().setMyOption(ZZMYOPTION::Bury, 1, burial);
  doCover(burial);
}

void OnlineOneSetGame::updateScoreChange(SCORE_TYPE type, int change, int total, const CardIds& cards) {
  engine::log("OnlineGame::updateScoreChange >>> type={},change={},total={}", static_cast<int>(type), change, total);
  changeScore(type, change, total, cards, OneSetRuleResult().winningPoints());
}

void OnlineOneSetGame::showBottomCard() {
  // Without a turned-up trump, the event goes out with no card id and the trump status stays
  // untouched.
  if (hand().getMainStatus() != MAIN_TURNED_UP) return dispatchEvent(NTF_SHOW_SIX_BOTTOM_CARD);
  const int based = hand().getBasedCardId();
  dispatchEvent(NTF_SHOW_SIX_BOTTOM_CARD, based);
  const CARD_SUIT suit = card::suit(based);
  // Only the suit comes from the bottom card; the face is the hand's main face. If the bottom card
  // is the nine of hearts and the main face is two, the two of hearts is declared, for no seat.
  updateOneSetMainStatus({suit, MAIN_TURNED_UP, NO_SEAT, {card::makeId(suit, hand().getMainFace())}}, 1);
}

void OnlineOneSetGame::showCoverCard() {
  hand().setBottomCard(book_.seqs(hand().getEight()));
  dispatchEvent(NTF_SHOW_SIX_COVER_CARD);
}

void OnlineOneSetGame::updateOneSetMainStatus(const ZZMAINSTATUS& status, int multiple) {
  hand().setMultipleMain(multiple);
  dispatchEvent(NTF_MULTIPLE_MAIN, hand().getMultipleMain());
  showDeclaration(status, multiple);
  if (status.suit != SUIT_NONE) updateDealCards();
}
