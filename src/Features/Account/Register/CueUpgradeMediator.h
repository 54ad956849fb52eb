// The prompt that offers a guest to log in to an account of its own or to upgrade the guest's.
#pragma once

#include "Core/CommonWindowMediator.h"
#include "UI/Dialogs/BoxDialog.h"

/// A tap outside and the Back key dismiss it.
class CueUpgradeLayer : public BoxDialog {
 public:
  enum class Choice { Dismiss = 0, Switch = 1, Upgrade = 2 };

  CueUpgradeLayer();

 private:
  void choose(Choice choice);
  void onClose() override { choose(Choice::Dismiss); }
};

class CueUpgradeMediator : public CommonWindowMediator {
 public:
  static constexpr char NAME[] = "CueUpgradeMediator";

 private:
  void onOpen() override { layer_.open(); }

  WindowSlot<CueUpgradeLayer> layer_{this};
};
