// The base of the account dialogs, which close themselves. One that builds its own frame step by
// step passes `Bare` and calls the `add...` steps of BoxDialog, and `initKey` if Back is to close it.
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
  /// Neither a close button nor an answer to the Back key, until the steps add them.
  CommonBaseDialog(Bare, engine::Size size) : BoxDialog(size), backCloses_(false) {}

  static void tip(std::string_view text) { toast(text); }

 protected:
  /// The step that lets the Back key close a dialog that is built step by step.
  void initKey() { backCloses_ = true; }
  void onPressKeyBack() override {
    if (backCloses_) BoxDialog::onPressKeyBack();
  }

 private:
  bool backCloses_ = true;
};
