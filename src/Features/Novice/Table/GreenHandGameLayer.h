// The table of the novice rooms: whole hands against three computer players on deals of the web server, in the
// novice room of the current play type, with the play-type panel until the first hand starts.
#pragma once

#include "Table/Layers/RoomTableLayer.h"

class GreenHandRoomSelectLayer;

class GreenHandGameLayer : public RoomTableLayer {
 public:
  explicit GreenHandGameLayer(const TableMode& mode);

  /// Null once the first hand has started.
  GreenHandRoomSelectLayer* playTypePanel() const { return playTypePanel_.get(); }

 private:
  void onEnter() override;
  // The computer's hand numbers the seats from the player's.
  ViewSeat viewSeat(int realSeat) const override { return localViewSeat(realSeat); }
  int realSeat(ViewSeat viewSeat) const override { return localRealSeat(viewSeat); }

  PKROOM currentRoom() const override;
  /// The hand on the device tells every seat's choices: only the player's own fill the menu.
  void onMainSuit(const ZZMAINSUIT& offer) override { TableLayer::onMainSuit(offer); }
  void onGameStart() override;
  void showResultView(const ZZGAMERESULT& result, bool reopen) override;

  RefPtr<GreenHandRoomSelectLayer> playTypePanel_;
};
