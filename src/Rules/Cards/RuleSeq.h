// The strength of every card in one hand: turns card ids into seqs.
#pragma once

#include "Records/Cards.h"

class RuleSeq {
 public:
  /// Without a level face the thirteen faces keep their natural order and only the jokers are trump.
  explicit RuleSeq(CARD_SUIT mainSuit = SUIT_NONE, CARD_FACE mainFace = FACE_NONE)
      : mainSuit_(mainSuit), mainFace_(mainFace) {}

  void update(CARD_SUIT mainSuit, CARD_FACE mainFace) { *this = RuleSeq(mainSuit, mainFace); }

  static bool isCardId(int id);
  /// `id` must be a card id.
  int getSeq(int id) const;
  /// In the order given; what is no card id is logged and left out.
  Seqs getMappedSeq(const CardIds& ids) const;

 private:
  CARD_SUIT mainSuit_;
  CARD_FACE mainFace_;
};
