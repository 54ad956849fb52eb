// The record of a hand whose every step is announced from outside: declarations, leads and follows go into the
// game model as they come. It has no timer and no connection, so a replay can keep its books the same way.
#pragma once

#include "Records/Hand.h"
#include "Rules/Cards/RuleSeq.h"

class GameModel;

class HandBook {
 public:
  HandBook();

  /// The strengths of the cards for this trump suit and level face.
  void update(CARD_SUIT mainSuit, CARD_FACE mainFace) { ruleSeq_.update(mainSuit, mainFace); }
  /// Takes card ids, or seqs of another hand.
  Seqs seqs(const CardIds& cards) const;

  /// A declaration or fry that stands: the trump suit, the declarer and the cards shown.
  void declare(const ZZMAINSTATUS& declaration, int multiple);

  /// The cards open a trick. With `fromHand` they leave the seat's hand. Returns the play in real seats.
  ZZPLAYSEQS lead(const CardIds& cards, int seat, bool fromHand);
  /// The cards follow in the trick; a `playType` above PLAY_FOLLOW takes the trick.
  ZZPLAYSEQS follow(int seat, PLAY_TYPE playType, const CardIds& cards, bool fromHand);
  /// How a follow relates to the trick as it stands: -1 when the rules refuse it.
  PLAY_TYPE judgeFollow(const Seqs& seqs) const;

 private:
  GameModel& game_;
  RuleSeq ruleSeq_;
};
