// The base of the content windows: the standard frame at any size, with a close button.
//
//   RulesDialog::RulesDialog() : CommonPopDialog(POPTYPE::Small, {724, 494}, "规 则") {
//     place(label("两副牌", 28, DialogInk::Blue)).centeredIn(container());
//   }
#pragma once

#include "UI/Dialogs/BoxDialog.h"

class CommonPopDialog : public BoxDialog {
 public:
  using POPTYPE = Skin;

  CommonPopDialog(POPTYPE type, engine::Size size, std::string title = "") : BoxDialog(size, {0, 0, 0, 204}) {
    addFrame(type, std::move(title));
    closeButton_ = addCloseButton();
  }
  /// The background of one frame under the title and sheet of another.
  CommonPopDialog(POPTYPE background, POPTYPE type, engine::Size size, std::string title)
      : BoxDialog(size, {0, 0, 0, 204}) {
    addBackground(background);
    addSheet(type);
    addTitle(type, std::move(title));
    closeButton_ = addCloseButton();
  }

 protected:
  TintButton* closeButton() const { return closeButton_; }
  /// Every way of closing ends here, after the click.
  virtual void menuCloseCallBack() { remove(); }

 private:
  void onClose() final { menuCloseCallBack(); }

  TintButton* closeButton_;
};
