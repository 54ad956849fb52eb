// The one-deck variant: the bottom lies open before and after the burial, which may hold few points, and it names
// the trump suit when nobody declares.
#pragma once

#include "Game/Offline/LocalHand.h"

class OneSetHand : public LocalHand {
 public:
  OneSetHand(HandMode& mode, ComputerPlayer& computer) : LocalHand(mode, computer, OneSetRuleResult()) {}

 private:
  void afterDeclaring() override;
  void onCover(const Seqs& seqs) override;
  void updateCovered(int seat, const std::vector<int>& cards) override;

  void onShowBottomCardBeforeCover();
  void onShowBottomCardAfterCover();
};
