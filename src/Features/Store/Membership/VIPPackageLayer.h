// The members' gift bag of one level: its beans and props, and the button that takes it on the members' day.
#pragma once

#include "Core/Mediator.h"
#include "Records/Web/Membership.h"
#include "UI/Dialogs/BoxDialog.h"

class LabelButton;

class VIPPackageLayer : public BoxDialog {
 public:
  static constexpr char MEDIATOR[] = "VIPPackageMediator";
  /// No level asked for: the player's own, or the highest.
  static constexpr int ANY_LEVEL = -65535;

  explicit VIPPackageLayer(int level);

  int shownLevel() const { return level_; }
  LabelButton* takeButton() const { return take_; }

 private:
  void onClose() override;
  void onEnter() override;
  void addHeading(bool levelGiven);
  void addContents();
  void take();
  void onAwardFinished();

  int level_;
  ZZVIPGIFTBAG bag_;
  LabelButton* take_ = nullptr;
};

class VIPPackageMediator : public Mediator {
 private:
  void addObserver() override;
  void open(const int* level);

  WindowSlot<VIPPackageLayer> dialog_{this, LAYER_WINDOW};
};
