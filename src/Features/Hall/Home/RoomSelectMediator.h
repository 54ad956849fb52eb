// Keeps the entries of the home scene current, and acts on their taps.
#pragma once

#include "Features/Hall/Entry/PlayEntries.h"
#include "Features/Hall/Home/RoomSelectLayer.h"

class RoomSelectMediator : public PlayEntryMediator {
 public:
  RoomSelectMediator() : PlayEntryMediator(RoomSelectLayer::NAME) {}

 private:
  void addObserver() override;
  void onRegister() override { view_.open(); }

  void rebuild();
  void onDownloadProgress(const Value& notice);
  void onDownloadWaiting(const Value& notice);
  void onDownloadResult(const Value& notice);

  WindowSlot<RoomSelectLayer> view_{this, LAYER_SCENE};
};
