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

/// Holds the dialog, and closes it once the platform has answered; a share that went through marks the day.
class OfflineShareMeiator : public CommonWindowMediator {
 public:
  static constexpr char NAME[] = "OfflineShareMeiator";
  /// The day of the year of the last share that went through.
  static constexpr char SHARE_DAY_KEY[] = "offline_share_day";

 private:
  void addObserver() override;
  void onOpen() override { window_.open(); }
  void onClose() override { window_.close(); }

  WindowSlot<OfflineShareLayer> window_{this, LAYER_WINDOW};
};
