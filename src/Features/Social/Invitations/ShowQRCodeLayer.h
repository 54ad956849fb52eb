// The hall's card for inviting friends: the QR code of the game's link, the players' group and public account,
// and recommending the game.
#pragma once

#include "Core/CommonWindowMediator.h"
#include "Core/WindowSlot.h"
#include "UI/Dialogs/BoxDialog.h"

/// Its items report VIEW_CLICK_BUTTON with its name and their tag.
class ShowQRCodeLayer : public BoxDialog {
 public:
  static constexpr char NAME[] = "ShowQRCodeLayer";
  enum Item { JoinGroup = 0, CopyAccount = 1, Recommend = 2 };
  static constexpr engine::Size SIZE{840, 540};

  ShowQRCodeLayer();

 protected:
  void onEnter() override;
  void onExit() override;

 private:
  void onClose() override;
};

class ShowQRCodeMediator : public CommonWindowMediator {
 public:
  static constexpr char NAME[] = "ShowQRCodeMediator";

 private:
  void addObserver() override;
  void onOpen() override { card_.open(); }
  void onClose() override { card_.close(); }

  WindowSlot<ShowQRCodeLayer> card_{this, LAYER_WINDOW};
};
