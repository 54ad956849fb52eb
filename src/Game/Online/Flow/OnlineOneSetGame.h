// One deck: a bottom of six worth at most 25 points, the bank broken at 40, and a trump that a bottom card names
// when nobody declares.
#pragma once

#include "Game/Online/Flow/OnlineClassicGame.h"

class OnlineOneSetGame : public OnlineClassicGame {
 public:
  void updateScoreChange(SCORE_TYPE type, int change, int total, const CardIds& cards) override;
  void showBottomCard() override;
  void showCoverCard() override;
  void updateOneSetMainStatus(const ZZMAINSTATUS& status, int multiple);

 protected:
  int decks() const override { return card::kOneDeck; }
  void onCover(const ZZHANDSEQS& chosen) override;
  void onCoverTimeout(float = 0) override;
};
