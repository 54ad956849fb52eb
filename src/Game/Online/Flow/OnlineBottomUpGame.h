// Two decks, and after the banker has buried, the others may fry the bottom with a pair and bury it again.
#pragma once

#include "Game/Online/Flow/OnlineClassicGame.h"

class OnlineBottomUpGame : public OnlineClassicGame {
 public:
  void updateToken(TOKEN_TYPE type, std::uint64_t userId, int seconds) override;
  void updateBottomUpMainStatus(const ZZMAINSTATUS& status, int multiple) override;
  void bottomUp() override;
  void bottomUpCover(int seconds) override;
  void coverEnd(int seat, const CardIds& cards) override;

 protected:
  void play(int seconds) override;

 private:
  void onBottomUp(const ZZMAINSTATUS& choice);
  void doBottomUp(const CardIds& cards);
  void onBottomUpTimeout(float = 0);
  void notifyBottomUpAvailableMainSuits();
  void onBottomUpCover(const ZZHANDSEQS& chosen);
  void onBottomUpCoverTimeout(float = 0);
  void doBottomUpCover(const Seqs& chosen);
};
