// How strong the computer player takes cards and hands to be.
#pragma once

#include "Rules/Computer/AIOpt.h"
#include "Rules/Computer/Evaluation.h"

namespace AIOpt {

// A power in its two parts: what the number of cards is worth, and what the cards themselves are.
struct Power {
  float length = 0;
  float strength = 0;

  float total() const { return length + strength; }
};

struct SuitPower : Power {
  bool isVoid = false;
  bool oneUnit = false;     // the suit is one single, one pair or one tractor
  bool topOneUnit = false;  // and nothing of its suit beats it
};

// The side suits of a hand, added up one by one.
class SidePower {
 public:
  explicit SidePower(CARD_SUIT mainSuit) : noTrump_(noMain(mainSuit)) {}

  void add(const SuitPower& suit);
  float length() const { return length_; }
  // With the bonuses for voids and for suits that are gone in one play.
  float total() const;

 private:
  bool noTrump_;
  float length_ = 0;
  float sum_ = 0;
  int voids_ = 0;
  int oneUnits_ = 0;
  int topOneUnits_ = 0;
};

float calSinglePower(int seq, CARD_SUIT mainSuit, CARD_FACE mainFace);
float calPairPower(int seq, CARD_SUIT mainSuit, CARD_FACE mainFace);
float calTractorPower(const ZZCARDTRACTOR& tractor, CARD_SUIT mainSuit, CARD_FACE mainFace);

Power calMainPower(const CardCounts& trumps, CARD_SUIT mainSuit, CARD_FACE mainFace);
SuitPower calSecondaryPower(const CardCounts& suit, CARD_SUIT mainSuit, CARD_FACE mainFace);
float calSecondarysPower(const ZZHANDDECK& deck, CARD_SUIT mainSuit, CARD_FACE mainFace);
// What the side cards alone are worth, without lengths and bonuses.
float calSubHandDeckStrengthPower(const ZZHANDDECK& deck, CARD_SUIT mainSuit, CARD_FACE mainFace);

// How well a banker can guard points in the bottom.
float calScorePower(const Power& trumps, float sideLength, CARD_SUIT mainSuit, bool holdsBigJoker);

}  // namespace AIOpt
