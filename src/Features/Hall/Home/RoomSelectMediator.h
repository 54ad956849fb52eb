// Keeps the entries of the home scene current, and acts on their taps.
#pragma once

#include "Features/Hall/Entry/PlayEntries.h"
#include "Features/Hall/Home/RoomSelectLayer.h"

struct SideGameProgress;
struct SideGameResult;

class RoomSelectMediator : public PlayEntryMediator {
 public:
  RoomSelectMediator() : PlayEntryMediator(RoomSelectLayer::NAME) {}

 private:
  void addObserver() override;
  void onRegister() override { view_.open(); }

  void rebuild();
  void onDownloadProgress(const SideGameProgress& notice);
  void onDownloadWaiting(const SideGameProgress& notice);
  void onDownloadResult(const SideGameResult& notice);

  WindowSlot<RoomSelectLayer> view_{this, LAYER_SCENE};
};
