/*
 * Runs the rounds of frying that follow a burial. `updateCovered` marks the seat that buried and
 * calls `bottomUp`, which gives the next seat its turn; a pass leads back to `bottomUp`, while a
 * fry goes through `bottomUpCover` to another burial and so to `updateCovered` again. The seat on
 * turn and the seat that buried last are kept in the game model, and the tricks begin once
 * `isFryingOver` holds.
 */
#include "Game/Offline/BottomUpHand.h"

#include <algorithm>

#include "Game/Offline/ComputerPlayer.h"
#include "Models/GameModel.h"
#include "Records/Events/HandEvents.h"
#include "Rules/Cards/RuleMain.h"

BottomUpHand::BottomUpHand(HandMode& mode, ComputerPlayer& computer) : LocalHand(mode, computer) {
  // Requests that arrive outside the player's matching turn are dropped.
  addEventListener(EVT_BOTTOMUP, [this](const ZZMAINSTATUS& request) {
    if (isPlayersTurn(TOKEN_TYPE::BottomUp)) onBottomUp(request.suit);
  });
  addEventListener(EVT_BOTTOM_COVER, [this](const ZZHANDSEQS& request) {
    if (isPlayersTurn(TOKEN_TYPE::BottomUpCover)) onBottomUpCover(request.seqs);
  });
}

void BottomUpHand::endDeal() {
  LocalHand::endDeal();
  dispatchEvent(NTF_SHOW_BOTTOM_CARD);
}

void BottomUpHand::cover() {
  showBottomTaken(game_.getBankerCurr());
  LocalHand::cover();
}

void BottomUpHand::onCover(const Seqs& seqs) {
  LocalHand::onCover(seqs);
  if (game_.getProcess() == PROCESS::BottomUp) dispatchEvent(NTF_SHOW_BOTTOM_CARD);
}

void BottomUpHand::updateCovered(int seat, const std::vector<int>& cards) {
  steps_.bury(seat, cards);
  // Both seats must be set before `bottomUp` steps on. If A buries, B, C and D are asked and the
  // round ends on reaching A. If C fries instead, both become C after its burial, and D, A and B
  // are asked.
  game_.setBottomUpedId(seat);
  game_.setCurBottomUpId(seat);
  dispatchEvent(NTF_COVER_END);
  dispatchEvent(NTF_DECK_REFRESH);
  bottomUp();
}

void BottomUpHand::actFor(const Turn& turn) {
  if (turn.type == TOKEN_TYPE::BottomUp) return onAIBottomUp(turn.seat);
  // The banker's burial and one after a fry are handled alike; other turns belong to the base
  // flow.
  if (turn.type != TOKEN_TYPE::Cover && turn.type != TOKEN_TYPE::BottomUpCover) return LocalHand::actFor(turn);
  animateBottom(turn.seat, false);
  updateCovered(turn.seat, chooseBurial(turn.seat));
}

void BottomUpHand::bottomUp() {
  game_.setProcess(PROCESS::BottomUp);
  // The seat advances before the end is tested; otherwise the seat that has just buried would end
  // the round at once.
  const int seat = nextSeat(game_.getCurBottomUpId());
  game_.setCurBottomUpId(seat);
  if (isFryingOver()) {
    dispatchEvent(NTF_COVER_END);
    return beginTricks();
  }
  open({TOKEN_TYPE::BottomUp, seat});
  if (isPlayersTurn(TOKEN_TYPE::BottomUp)) {
    dispatchEvent(NTF_MAIN_SUIT,
                  {ViewSeat::Self, localViewSeat(game_.getSeatMain()), MAIN_BOTTOM_UP, frySuits(LOCAL_SEAT)});
  }
}

bool BottomUpHand::isFryingOver() const {
  // Frying also ends when nobody has declared, or when a pair of big jokers was shown, which no
  // pair can beat.
  return game_.getCurBottomUpId() == game_.getBottomUpedId() || game_.getSeatMain() == NO_SEAT ||
         game_.getMainCardIds() == CardIds{CARD_BIG_JOKER, CARD_BIG_JOKER};
}

// The offer to the player and the checks of both player and computer requests use this one list,
// so they cannot disagree.
std::vector<CARD_SUIT> BottomUpHand::frySuits(int seat) const {
  const ZZMAINCOUNT counts = RuleBottomUpMain::getMainCount(game_.getDealCards(seat).cardIds, game_.getMainFace());
  return RuleBottomUpMain::getAvailableSuits(game_.getMainSuit(), game_.getMainCardIds().size(), counts);
}

void BottomUpHand::onBottomUp(CARD_SUIT suit) {
  // Returns before `closeTurn`, so after a refused suit the turn stays open for another choice.
  if (suit != SUIT_NONE && std::ranges::count(frySuits(LOCAL_SEAT), suit) == 0) return;
  closeTurn();
  dealBottomUp(LOCAL_SEAT, suit);
}

void BottomUpHand::onAIBottomUp(int seat) {
  CARD_SUIT suit = computer_.fry(seat);
  if (suit != SUIT_NONE && std::ranges::count(frySuits(seat), suit) == 0) {
    // A computer choice that the rules do not allow is noted and turned into a pass, so the round
    // goes on.
    noteRepair("fry", seat);
    suit = SUIT_NONE;
  }
  dealBottomUp(seat, suit);
}

void BottomUpHand::dealBottomUp(int seat, CARD_SUIT suit) {
  if (suit == SUIT_NONE) {
    dispatchEvent(NTF_SHOW_BOTTOM_STATUS, {BOTTOMUP_STATUS::Decision::Passed, localViewSeat(seat)});
    return bottomUp();
  }
  showBottomTaken(seat);
  steps_.fry(seat, suit);
  bottomUpCover();
}

void BottomUpHand::bottomUpCover() {
  game_.setProcess(PROCESS::BottomUpCover);
  const int seat = game_.getCurBottomUpId();
  open({TOKEN_TYPE::BottomUpCover, seat});
  // The process is read again after `open`, so the bottom is offered only while this burial is
  // still due.
  if (game_.getProcess() == PROCESS::BottomUpCover) steps_.offerBottom(seat);
}

void BottomUpHand::onBottomUpCover(const Seqs& seqs) {
  closeTurn();
  // A refused burial opens the same turn again for the same seat, since the seat on turn has not
  // changed.
  if (!steps_.canBury(LOCAL_SEAT, seqs)) return bottomUpCover();
  updateCovered(LOCAL_SEAT, seqs);
  // `updateCovered` may already have gone on to the tricks, so the bottom is shown again only if
  // frying continues.
  if (game_.getProcess() == PROCESS::BottomUp) dispatchEvent(NTF_SHOW_BOTTOM_CARD);
}

void BottomUpHand::showBottomTaken(int seat) {
  if (seat == LOCAL_SEAT) {
    dispatchEvent(NTF_HIDE_BOTTOM_CARD);
  } else {
    animateBottom(seat, true);
  }
}
