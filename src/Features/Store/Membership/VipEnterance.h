// The entrances into the month membership's purchase: a button that other views embed, and the prompt that a
// members-only table aid shows.
#pragma once

#include "Core/CommonWindowMediator.h"
#include "UI/Dialogs/BaseDialog.h"

/// "开通" for a player without a level, "续费" for one with a level, nothing while memberships are not shown.
class VipEnterance : public engine::Node {
 public:
  static constexpr char NAME[] = "VipEnterance";

  VipEnterance();

  /// For a view whose player has changed.
  void updateVipEnterance();

 private:
  void createVipMenu();
};

class OpenVipMediator : public CommonWindowMediator {
 public:
  static constexpr char NAME[] = "OpenVipMediator";

 private:
  void onOpen() override;

  WindowSlot<BaseDialog> dialog_{this, LAYER_DIALOG};
};
