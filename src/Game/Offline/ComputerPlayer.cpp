/*
 * Turns the state of the game model into the inputs of the `AIOpt` functions and returns their
 * choice without changing the model. Decisions before the tricks use the dealt cards and a declare
 * situation; leads and follows use the current hand, a play situation and `memory_`. That memory
 * is shared by all seats asked through this object and is brought up to date through `noteFollow`.
 */
#include "Game/Offline/ComputerPlayer.h"

#include "Game/Offline/GameLogger.h"
#include "Models/AppModel.h"
#include "Models/GameModel.h"
#include "Rules/Cards/CardUtil.h"
#include "Rules/Cards/RuleDeck.h"
#include "Rules/Cards/RuleSeq.h"

namespace {

// Flattens the lists in their order; which seat played a card is lost.
template <class Lists>
Seqs joined(const Lists& lists) {
  Seqs all;
  for (const Seqs& list : lists) game::CardUtil::append(all, list);
  return all;
}

}  // namespace

ComputerPlayer::ComputerPlayer(bool bottomFrying) : game_(*models().getGameModel()), bottomFrying_(bottomFrying) {}

void ComputerPlayer::noteFollow(int seat, const ZZCARDSET& follow) {
  // The winning set and its seat are read at the moment of the call, so it matters whether the
  // caller has already entered this follow in the model.
  memory_.updatePlayedInfo(game_.getSetMax(), game_.getSeatMax(), follow, seat, game_.getMainSuit());
}

CARD_SUIT ComputerPlayer::declare(int seat, int cardId) {
  // An empty result from the computer means no declaration and becomes SUIT_NONE.
  return AIOpt::AIAboutMain(game_.getDealCards(seat).cardIds, cardId, declareSituation(seat)).value_or(SUIT_NONE);
}

CARD_SUIT ComputerPlayer::fry(int seat) { return AIOpt::AIBottomUp(dealtDeck(seat), declareSituation(seat)).suit; }

std::vector<int> ComputerPlayer::bury(int seat) {
  const ZZHANDDECK hand = dealtDeck(seat);
  // The one-deck test comes first, so it applies whatever the main status is. After it, a trump
  // set by frying takes its own burial routine, and just the ordinary burial is logged.
  if (game_.getPokerSet() == card::kOneDeck) return AIOpt::AIOneDeckCover(hand);

  const CardIds bottom = game::CardUtil::getCardIdsFromSeqs(game_.getEight());
  if (game_.getMainStatus() == MAIN_BOTTOM_UP) return AIOpt::AIBottomCover(hand, declareSituation(seat), bottom);

  const CardIds buried = AIOpt::AICover(hand, game_.getMainSuit(), game_.getMainFace(), bottom);
  GameLogger::writeBurial(hand, bottom, buried);
  return buried;
}

Seqs ComputerPlayer::lead(int seat) { return AIOpt::AIPlay(playSituation(seat), memory_); }

AIOpt::Follow ComputerPlayer::follow(int seat) {
  const AIOpt::Trick trick{.leader = game_.getSeatFst(),
                           .largestSeat = game_.getSeatMax(),
                           .largest = game_.getSetMax(),
                           .cards = joined(game_.getCurrentPlayedSeqs())};
  return AIOpt::AIFollow(playSituation(seat), trick, memory_);
}

ZZHANDDECK ComputerPlayer::dealtDeck(int seat) const {
  // Seqs depend on the trump suit and level, so the dealt card ids are mapped anew at each call
  // with the trump of that moment.
  const RuleSeq order(game_.getMainSuit(), game_.getMainFace());
  return RuleDeck::getHandDeck(game_.getMainSuit(), order.getMappedSeq(game_.getDealCards(seat).cardIds));
}

AIOpt::DeclareSituation ComputerPlayer::declareSituation(int seat) const {
  AIOpt::DeclareSituation situation{.seat = seat,
                                    .banker = game_.getBankerCurr(),
                                    .declarer = game_.getSeatMain(),
                                    .mainSuit = game_.getMainSuit(),
                                    .mainFace = game_.getMainFace(),
                                    .status = game_.getMainStatus(),
                                    .bottomFrying = bottomFrying_,
                                    .shownCount = static_cast<int>(game_.getMainCardIds().size())};
  for (const ZZMULTIPLEINFO& declaration : game_.getMultipleInfo()) {
    // A declaration without cards is skipped, because `front()` needs at least one. Three
    // declarations of which one is empty give two suits, in the order of the declarations.
    if (!declaration.cardIds.empty()) situation.shownSuits.push_back(card::suit(declaration.cardIds.front()));
  }
  return situation;
}

AIOpt::PlaySituation ComputerPlayer::playSituation(int seat) const {
  // Designated initialisers must keep the order in which the fields are declared.
  return {.seat = seat,
          .banker = game_.getBankerCurr(),
          .mainSuit = game_.getMainSuit(),
          .mainFace = game_.getMainFace(),
          .hand = game_.getHandDeck(seat),
          .played = joined(game_.getPlayedOutSeqs()),
          .bottom = game_.getEight(),
          .buriedBottom = seat == (bottomFrying_ ? game_.getBottomUpedId() : game_.getBankerCurr()),
          .scoreGrabbed = game_.getScoreGrabbed(),
          .scoreThrow = game_.getScoreThrow()};
}
