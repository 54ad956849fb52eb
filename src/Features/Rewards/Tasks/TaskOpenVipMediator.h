// Asks a player without a valid membership to become a member before a member task.
#pragma once

#include "Core/CommonWindowMediator.h"
#include "UI/Dialogs/BaseDialog.h"

class TaskOpenVipMediator : public CommonWindowMediator {
 public:
  static constexpr char NAME[] = "TaskOpenVipMediator";

  BaseDialog* dialog() const { return dialog_.get(); }

 private:
  void addObserver() override {
    addEventListener(NTF_CHANGE_SCENE, [this] { dialog_.close(); });
  }
  void onOpen() override;

  WindowSlot<BaseDialog> dialog_{this, LAYER_WINDOW};
};
