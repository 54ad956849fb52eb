// Follows the played cards for a member, and marks the suits that the other seats are known to be out of.
#pragma once

#include <map>

#include "Core/Controller.h"
#include "Records/Hand.h"

class LackSuitController : public Controller {
 public:
  LackSuitController();

 private:
  void reset();
  void onPlaySeq(const ZZPLAYSEQS& lead);
  void onFollowSeq(const ZZPLAYSEQS& follow);
  /// Counts cards as seen. Once the rest of a suit is in the own hand, everybody else is out of it.
  void updateOutSuitNums(const Seqs& cards);

  bool enabled_ = false;
  bool firstPlay_ = true;
  /// By suit group: every trump counts under the main suit.
  std::map<CARD_SUIT, int> outCount_;
};
