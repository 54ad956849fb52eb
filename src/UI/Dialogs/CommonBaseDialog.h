// The base of the account dialogs, which close themselves. One that builds its own frame step by
// step passes `Bare` and calls the `add...` steps of BoxDialog.
#pragma once

#include "UI/Dialogs/BoxDialog.h"
#include "UI/Messages/PromptText.h"

class CommonBaseDialog : public BoxDialog {
 public:
  struct Bare {};

  /// The standard frame with a close button.
  explicit CommonBaseDialog(engine::Size size = {720, 550}, std::string title = "", Skin skin = Skin::Big)
      : BoxDialog(size) {
    addBackground(skin);
    addSheet({34, 94}, 18);
    addTitle(skin, std::move(title));
    addCloseButton();
  }
  CommonBaseDialog(Bare, engine::Size size) : BoxDialog(size) {}

  static void tip(std::string_view text) { toast(text); }
};
