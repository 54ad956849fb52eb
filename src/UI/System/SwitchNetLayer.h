// The dialog in which the player types the host of another web server.
#pragma once

#include "UI/Dialogs/BoxDialog.h"

namespace engine {
class EditBox;
}

/// Sends VIEW_CLICK_BUTTON with the typed text as "net".
class SwitchNetLayer : public BoxDialog {
 public:
  static constexpr char NAME[] = "SwitchNetLayer";
  enum class BUTTON_TYPE { Close = 0, Confirm = 1, Restore = 2 };

  SwitchNetLayer();

 private:
  void addField();
  void addButton(std::string text, BUTTON_TYPE type, float offsetX);
  void onButtonClick(BUTTON_TYPE type);
  void onClose() override { onButtonClick(BUTTON_TYPE::Close); }
  void onTouchBlank() override {}

  engine::EditBox* host_;
};
