// Turns every button of the hall's frame into the action of its entry, keeps the frame's red dots, and owns the hall's
// windows.
#pragma once

#include "Core/Mediator.h"
#include "Core/WindowSlot.h"
#include "Features/Hall/Navigate/NavigateLayer.h"
#include "Records/HallCells.h"
#include "Records/Places.h"

struct ButtonClick;

class NavigateMediator : public Mediator {
 public:
  static constexpr char NAME[] = "NavigateMediator";

  NavigateLayer* view() const { return view_.get(); }

  void onClickButton(int id);
  void onButtonClick(const ButtonClick& click);
  void onRoomSelectLayerOpen(PLAYERTYPE current);
  void onRoomSelectLayerClose() { roomSelect_.close(); }

 private:
  void addObserver() override;
  void onRegister() override;
  void onRemove() override;

  void updateRedDots();
  void onUpdateNavigateItem();

  WindowSlot<NavigateLayer> view_{this, LAYER_NAVIGATE};
  WindowSlot<> newUserAward_{this, LAYER_DIALOG};
  WindowSlot<> roomSelect_{this, LAYER_NOTICE};
};
