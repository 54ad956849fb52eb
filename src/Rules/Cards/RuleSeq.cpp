/*
 * Checks ids and gives each card its strength order under the current trump suit and level face;
 * getMappedSeq tests every id with isCardId before getSeq, which makes no check itself.
 */
#include "Rules/Cards/RuleSeq.h"

#include "Platform/Engine/Base/Log.h"

bool RuleSeq::isCardId(int id) {
  if (id == CARD_SMALL_JOKER || id == CARD_BIG_JOKER) return true;
  return id == card::id(id) && card::isPlainSuit(card::suit(id)) && card::face(id) <= FACE_A;
}

int RuleSeq::getSeq(int id) const {
  const CARD_FACE face = card::face(id);
  const bool ofMainSuit = card::suit(id) == mainSuit_;
  const bool hasLevel = mainFace_ >= FACE_2 && mainFace_ <= FACE_A;
  // With a level face the plain faces close up to twelve, so off-suit level cards take order 12.
  // If the trump suit is plain, its level card takes 13, and the jokers come above.
  const int sideLevelOrder = hasLevel ? 12 : 13;
  const int topLevelOrder = sideLevelOrder + (card::isPlainSuit(mainSuit_) ? 1 : 0);

  if (card::isJoker(id)) return card::makeSeq(id, topLevelOrder + face - FACE_A, true);
  if (face == mainFace_) return card::makeSeq(id, ofMainSuit ? topLevelOrder : sideLevelOrder, true);
  // The level face leaves its place, so that its two neighbours are adjacent.
  return card::makeSeq(id, hasLevel && face > mainFace_ ? face - 1 : face, ofMainSuit);
}

Seqs RuleSeq::getMappedSeq(const CardIds& ids) const {
  Seqs seqs;
  seqs.reserve(ids.size());
  for (int id : ids) {
    if (isCardId(id)) {
      seqs.push_back(getSeq(id));
    } else {
      engine::log("RuleSeq::getMappedSeq>>>error, invalid map:id={}", id);
    }
  }
  return seqs;
}
