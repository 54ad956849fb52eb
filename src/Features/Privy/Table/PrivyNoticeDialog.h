// A horn that invites everybody in the hall into the private room.
#pragma once

#include <string>

#include "Records/Web/Rooms.h"
#include "UI/Dialogs/CommonPopDialog.h"

class PrivyNoticeDialog : public CommonPopDialog {
 public:
  PrivyNoticeDialog();

  /// What the horn says of the room.
  static std::string invitation(int privyId, const PKROOM& room);
  const std::string& text() const { return text_; }

 private:
  void onEnter() override;
  void onExit() override;
  void menuCloseCallBack() override;
  void onSend();
  void onShowSendResult(int code);

  std::string text_;
};
