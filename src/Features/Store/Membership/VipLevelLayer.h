// The player's place on the membership levels: the nameplate, the growth, its daily change, the level line and
// the membership that would make the growth faster.
#pragma once

#include "Core/Mediator.h"
#include "UI/Dialogs/CommonPopDialog.h"

class GrowthBar;

class VipLevelLayer : public CommonPopDialog {
 public:
  static constexpr char MEDIATOR[] = "VIPLevelMediator";
  /// Who opens it: the shop's membership page, or the user centre.
  static constexpr int FROM_SHOP = 1, FROM_USER_CENTRE = 2;

  explicit VipLevelLayer(int mode);

  /// Null when the player is no valid member.
  engine::Node* marker() const { return marker_; }
  GrowthBar* growthBar() const { return bar_; }

 private:
  void menuCloseCallBack() override;
  void addGrowth();
  void addOffer();
  void addLevelLine();
  void buy(int propId);

  GrowthBar* bar_ = nullptr;
  engine::Node* marker_ = nullptr;
};

class VIPLevelMediator : public Mediator {
 private:
  void addObserver() override;

  WindowSlot<VipLevelLayer> dialog_{this, LAYER_WINDOW};
};
