// The table of offline play, and of the new player's guide.
#pragma once

#include "Table/Layers/TableLayer.h"

// Seats are translated by the local numbering, and most table events run the TableLayer handler
// and then adjust the buttons for a hand that can be dealt again.
class GameLayer : public TableLayer {
 public:
  explicit GameLayer(const TableMode& mode);

  void updateResult(bool reopen) override;
  void updateResultExit() override;
  /// Lays the other three hands open for a while.
  void showRemainCards();
  void hideRemainCards();

 private:
  void onEnter() override;
  ViewSeat viewSeat(int realSeat) const override { return localViewSeat(realSeat); }
  int realSeat(ViewSeat viewSeat) const override { return localRealSeat(viewSeat); }

  void showStoredGame();
  void prepareGuide();

  void onGameStart() override;
  void onDealEnd() override;
  void abandonHand() override;
  void onCoverBegin(const ZZCOVERSEQS* cover) override;
  void onCoverEnd() override;
  // The hand that comes with the event is ignored: the base handler is given null in its place.
  void onDeckRefresh(const ZZHANDSEQS*) override { TableLayer::onDeckRefresh(nullptr); }
  void onProcess(const ZZPROCESS& step);
  void onToken(const ZZTOKEN& token);
  void onGrayCards(const ZZHANDSEQS& cards);
  void onPlay(const ZZPLAYSEQS& play) override;
  void onFollow(const ZZPLAYSEQS& play) override;
  engine::Point followTipSpot() const override;
  static engine::Point viewingTipSpot();
  // While the last trick is on view the total is set directly and the base handler, with its
  // change, is passed over.
  void showScore(int change, int total) override;
  void onResult() override;
};
