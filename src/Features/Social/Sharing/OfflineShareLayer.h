// Sharing the game from the offline table, which unlocks a feature there for the day.
#pragma once

#include "Core/CommonWindowMediator.h"
#include "Core/WindowSlot.h"
#include "UI/Dialogs/BoxDialog.h"

/// Touches that begin outside its box go on to the table.
class OfflineShareLayer : public BoxDialog {
 public:
  enum class BUTTON_TYPE { QQZone = 0, WeChatMoments = 1, Close = 2 };

  OfflineShareLayer();

 protected:
  void onClose() override;
  bool onTouchBegan(const engine::Touch& touch) override;
  void onTouchEnded(const engine::Touch& touch) override;

 private:
  void callBackSwitch(BUTTON_TYPE type);
};

/// Holds the dialog; the offline table closes it once the platform has answered.
class OfflineShareMeiator : public CommonWindowMediator {
 public:
  static constexpr char NAME[] = "OfflineShareMeiator";

 private:
  void onOpen() override { window_.open(); }
  void onClose() override { window_.close(); }

  WindowSlot<OfflineShareLayer> window_{this, LAYER_WINDOW};
};
