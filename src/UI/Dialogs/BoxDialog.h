// What all dialogs share: a box in the middle of a dimmed screen, the pieces of the standard frame,
// the entrance, the Back key and the tap outside. A dialog with a look of its own derives from this:
//
//   GiftDialog::GiftDialog() : BoxDialog({600, 400}) {
//     place(sprite(background)).centeredIn(container());
//     addCloseButton();
//   }
#pragma once

#include <string>
#include <string_view>

#include "Core/EventWrapper.h"
#include "UI/Dialogs/ModalLayer.h"

namespace engine {
class Label;
}
class TintButton;

/// The inks of text on the standard sheet.
namespace DialogInk {
inline constexpr engine::Color Blue{13, 121, 199}, Orange{255, 119, 0};
}

/// The close button, the Back key and a tap outside the box all click and then reach `onClose`.
class BoxDialog : public util::ModalLayer, public EventWrapper {
 public:
  enum class Skin { Big = 0, Small = 1 };

  explicit BoxDialog(engine::Size boxSize, engine::Color dim = DIM);

  /// The box: centred, scaled to fit, and laid out in design units from its bottom left.
  Node* container() const { return container_; }
  float boxWidth() const { return container_->width(); }
  float boxHeight() const { return container_->height(); }

  // These need `addTitle`.
  void setTitle(std::string text);
  void setTitleVisible(bool visible);
  /// Null without `addTitle`.
  engine::Label* titleLabel() const { return title_; }

 protected:
  virtual void onClose() { remove(); }
  /// A tap that began and ended outside the box.
  virtual void onTouchBlank() { clickAndClose(); }
  /// The key never reaches what lies below.
  virtual void onPressKeyBack() { clickAndClose(); }

  /// Background, sheet and title.
  void addFrame(Skin skin, std::string title);
  void addBackground(Skin skin);
  /// The light sheet for the content.
  void addSheet(Skin skin);
  /// The same with other margins: `inset` is taken from the box's size.
  void addSheet(engine::Size inset, float bottom);
  void addTitle(Skin skin, std::string text);
  /// At the top right corner.
  TintButton* addCloseButton(std::string_view image = "button/btn_close_yellow.png");

  /// The box fades and springs in when it is first shown, unless the constructor turns that off.
  void setEntrance(bool entrance) { entrance_ = entrance; }
  void enterSceneAnimation();

  void onCreate() override;
  bool onTouchBegan(const engine::Touch& touch) override;
  void onTouchEnded(const engine::Touch& touch) override;

 private:
  void clickAndClose();

  Node* container_;
  Node* titleNode_ = nullptr;
  engine::Label* title_ = nullptr;
  std::vector<Node*> ornaments_;
  bool entrance_ = true;
  bool touchedOutside_ = false;
};
