// Beside the horn window's input: two ready-made horns, the player's record and an invitation with the player's id,
// each blown with one touch.
#pragma once

#include <string>

#include "Core/CommonWindowMediator.h"
#include "UI/Dialogs/BoxDialog.h"

class QuickHornLayer : public BoxDialog {
 public:
  enum class QuickHornButtonType { Record = 0, RedPacket = 1 };

  QuickHornLayer();

  static std::string getMilitaryLabel();
  static std::string getRedPacketLabel();
  void onButtonClick(QuickHornButtonType type);

 private:
  void onClose() override;
};

class QuickHornMediator : public CommonWindowMediator {
 public:
  static constexpr char NAME[] = "QuickHornMediator";

 private:
  void onOpen() override;
  void onClose() override;

  WindowSlot<QuickHornLayer> layer_{this, LAYER_WINDOW};
};
