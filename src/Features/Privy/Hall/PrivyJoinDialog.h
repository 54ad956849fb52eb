// What a room's number leads to: its owner, its rules and stakes, and the button that joins it.
#pragma once

#include "Core/CommonWindowMediator.h"
#include "UI/Dialogs/CommonPopDialog.h"

class PrivyJoinDialog : public CommonPopDialog {
 public:
  PrivyJoinDialog();

 private:
  void menuCloseCallBack() override;
  void addLine(const std::string& name, const std::string& value, float y);
  void onMenuCall();
};

/// A window for the whole run, so that a horn's invitation opens it anywhere.
class PrivyJoinMediator : public CommonWindowMediator {
 public:
  static constexpr char NAME[] = "PrivyJoinMediator";

 private:
  void onOpen() override { dialog_.open(); }

  WindowSlot<PrivyJoinDialog> dialog_{this, LAYER_WINDOW};
};
