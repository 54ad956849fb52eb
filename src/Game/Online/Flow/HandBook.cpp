/*
 * Writes announced declarations, leads and follows into the shared GameModel. Card ids become seqs
 * through ruleSeq_, so the trump suit and level face must be set, by update or declare, before
 * cards are mapped. A lead sets the best set of the trick, and follows are then measured against
 * it.
 */
#include "Game/Online/Flow/HandBook.h"

#include "Models/AppModel.h"
#include "Models/GameModel.h"
#include "Rules/Cards/RuleCardSet.h"
#include "Rules/Cards/RuleDeck.h"
#include "Rules/Cards/RulePlay.h"

HandBook::HandBook() : game_(*models().getGameModel()) {}

Seqs HandBook::seqs(const CardIds& cards) const {
  CardIds ids;
  // Reducing each entry to its card id first lets seqs mapped under other trumps be mapped afresh.
  for (int each : cards) ids.push_back(card::id(each));
  return ruleSeq_.getMappedSeq(ids);
}

void HandBook::declare(const ZZMAINSTATUS& declaration, int multiple) {
  game_.setSeatMain(declaration.seatId);
  game_.setMainSuit(declaration.suit);
  game_.updateMainStatus(declaration.status, multiple);
  game_.setMainCardIds(declaration.cardIds);
  // Cards mapped from here on are ranked by the new trump suit; seqs made earlier keep their old
  // ranking.
  update(declaration.suit, game_.getMainFace());
}

ZZPLAYSEQS HandBook::lead(const CardIds& cards, int seat, bool fromHand) {
  game_.updateLastRound();
  const Seqs played = seqs(cards);
  const ZZCARDSET set = RuleCardSet::getCardSet(played, game_.getMainSuit());
  game_.setSetMax(set);
  game_.setSeatMax(seat);
  // Nobody has been beaten yet, so the leader is both the best seat and the one before it.
  game_.setPreSeatMax(seat);
  const ZZPLAYSEQS play{PLAY_BIGGER, set.pattern, seat, played, true};
  game_.updatePlaySeq(seat, play);
  if (fromHand) game_.deleteSeqs(seat, RuleDeck::getHandDeck(game_.getMainSuit(), played));
  return play;
}

ZZPLAYSEQS HandBook::follow(int seat, PLAY_TYPE playType, const CardIds& cards, bool fromHand) {
  const Seqs played = seqs(cards);
  const ZZCARDSET best = game_.getSetMax();
  // A play that merely goes along is recorded as PATTERN_ATTACH, one above PLAY_ATTACH under the
  // pattern of the best set.
  ZZPLAYSEQS play{playType, playType > PLAY_ATTACH ? best.pattern : PATTERN_ATTACH, seat, played, false};
  if (playType > PLAY_FOLLOW) {
    game_.setSetMax(RuleCardSet::getCoverted(best, game_.getMainSuit(), played));
    // The old best seat must be saved before the next line replaces it.
    game_.setPreSeatMax(game_.getSeatMax());
    game_.setSeatMax(seat);
  }
  game_.updatePlaySeq(seat, play);
  if (fromHand) game_.deleteSeqs(seat, RuleDeck::getHandDeck(game_.getMainSuit(), played));
  return play;
}

PLAY_TYPE HandBook::judgeFollow(const Seqs& played) const {
  const ZZCARDSET best = game_.getSetMax();
  const ZZCARDSET converted = RuleCardSet::getCoverted(best, game_.getMainSuit(), played);
  // A follow of another pattern cannot be compared with the best set, so it gets PLAY_INVALID
  // here, though onFollow in the online game may accept it as going along.
  if (converted.pattern == PATTERN_INVALID || converted.pattern != best.pattern) return PLAY_INVALID;
  return RulePlay::getPlayType(best, game_.getMaxPlayType(), converted, game_.getMainSuit());
}
