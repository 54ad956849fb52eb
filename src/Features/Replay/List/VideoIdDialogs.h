// The two ways to another player's replay: the id found on the clipboard, offered at once, and an id typed by hand.
#pragma once

#include "UI/Dialogs/BaseEditDialog.h"
#include "UI/Dialogs/CommonPopDialog.h"

class VideoPasteDialog : public CommonPopDialog {
 public:
  static constexpr char NAME[] = "VideoPasteDialog";
  enum BUTTON_TYPE { Close = 0, TypeById = 1, View = 2 };

  explicit VideoPasteDialog(std::string replayId);

 private:
  void menuCloseCallBack() override;
  void onMenuClick(BUTTON_TYPE type);

  std::string replayId_;
};

class VideoOtherDialog : public BaseEditDialog {
 public:
  static constexpr char NAME[] = "VideoOtherDialog";
  enum BUTTON_TYPE { Close = 0, View = 1 };
  /// The longest id that can be typed.
  static constexpr int MAX_ID_LENGTH = 30;

  VideoOtherDialog();

  engine::EditBox* editBox() const { return getEditBox(ID); }

 private:
  static constexpr int ID = 1;

  /// A tap outside asks to close it, as its close button does; the Back key only takes it away.
  void onTouchBlank() override { onMenuClick(Close); }
  void onPressKeyBack() override;
  void onClose() override { report(Close); }
  void onMenuClick(BUTTON_TYPE type);
  void report(BUTTON_TYPE type);
};
