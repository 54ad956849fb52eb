/*
 * Puts two open views of the bottom, five seconds each, around the burial. Declaring leads to the
 * first view, whose tick settles the trump and starts the burial; updateCovered opens the second,
 * whose tick begins the tricks.
 */
#include "Game/Offline/OneSetHand.h"

#include "Models/GameModel.h"
#include "Records/Events/HandEvents.h"
#include "Rules/Cards/RuleMain.h"

namespace {

constexpr float kOpenBottomSeconds = 5.0f;

}  // namespace

void OneSetHand::afterDeclaring() {
  dispatchEvent(NTF_HIDE_BOTTOM_CARD);
  // If no banker is settled the hand stops here, before any tick is set.
  if (!settleBanker()) return;
  tickOnce(&OneSetHand::onShowBottomCardBeforeCover, this, kOpenBottomSeconds);
  if (game_.getSeatMain() != NO_SEAT) return dispatchEvent(NTF_SHOW_SIX_BOTTOM_CARD);
  // The card is stored because the tick five seconds later takes the trump suit from it.
  game_.setBasedCardId(RuleGetMainSuit::getMainSuitBasedId(game_.getEight(), game_.getMainFace()));
  dispatchEvent(NTF_SHOW_SIX_BOTTOM_CARD, game_.getBasedCardId());
}

void OneSetHand::onShowBottomCardBeforeCover() {
  if (game_.getSeatMain() == NO_SEAT)
    steps_.imposeMain(card::suit(game_.getBasedCardId()), MAIN_SINGLE, MAIN_TURNED_UP);
  if (game_.getBankerCurr() == LOCAL_SEAT) {
    dispatchEvent(NTF_HIDE_SIX_BOTTOM_CARD);
  } else {
    animateBottom(game_.getBankerCurr(), true);
  }
  cover();
}

void OneSetHand::onCover(const Seqs& seqs) {
  // Points equal to the limit pass; one more refuses the burial and leaves the cards as they were.
  if (card::points(seqs) > game_.getCoverLimitScore()) return dispatchEvent(NTF_SCORE_EXCEEDS_LIMIT);
  LocalHand::onCover(seqs);
}

void OneSetHand::updateCovered(int seat, const std::vector<int>& cards) {
  steps_.bury(seat, cards);
  dispatchEvent(NTF_COVER_END);
  dispatchEvent(NTF_SHOW_SIX_COVER_CARD);
  dispatchEvent(NTF_DECK_REFRESH);
  tickOnce(&OneSetHand::onShowBottomCardAfterCover, this, kOpenBottomSeconds);
}

void OneSetHand::onShowBottomCardAfterCover() {
  dispatchEvent(NTF_HIDE_SIX_BOTTOM_CARD);
  beginTricks();
}
