// The bottom-frying variant: after each burial the other seats in turn may show a pair, take the bottom and bury
// again, until the turn comes back to the seat that buried last.
#pragma once

#include "Game/Offline/LocalHand.h"

class BottomUpHand : public LocalHand {
 public:
  BottomUpHand(HandMode& mode, ComputerPlayer& computer);

 private:
  void endDeal() override;
  void cover() override;
  void onCover(const Seqs& seqs) override;
  void updateCovered(int seat, const std::vector<int>& cards) override;
  void actFor(const Turn& turn) override;

  void bottomUp();
  bool isFryingOver() const;
  std::vector<CARD_SUIT> frySuits(int seat) const;
  void onBottomUp(CARD_SUIT suit);
  void onAIBottomUp(int seat);
  /// SUIT_NONE passes.
  void dealBottomUp(int seat, CARD_SUIT suit);
  void bottomUpCover();
  void onBottomUpCover(const Seqs& seqs);
  static void showBottomTaken(int seat);
};
