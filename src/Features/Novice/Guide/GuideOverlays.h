// The overlays of the guide's steps: the dialog that explains and waits for a tap, the finger that points at the cards
// or the button of the step, and the shade with a hole over the widget to touch. Each reads its step number from the
// remote model, where the guide's table has put it.
#pragma once

#include "Platform/Engine/Scene/Node.h"
#include "UI/Dialogs/ModalLayer.h"

/// Any tap on it sends EVT_NEW_USER_GUIDE_CLICK; the step that follows removes it.
class NewUserGuideDialog : public util::ModalLayer {
 public:
  static constexpr int STEPS = 10;

  NewUserGuideDialog(std::string_view mascot, bool big);

 private:
  void onTouchEnded(const engine::Touch&) override;
  void addLayerDescriptions(int count);
  void markSeats();
  void splitHand();
};

/// Touches pass through it to the table.
class NewUserGuideDescripOne : public engine::Layer {
 public:
  static constexpr int STEPS = 15;

  NewUserGuideDescripOne();
};

/// Takes every touch but those that begin over the hole.
class NewUserEmotionDialog : public engine::Layer {
 public:
  NewUserEmotionDialog();

  /// The widget under it that may be touched.
  const engine::Node* hole() const { return hole_; }

 private:
  engine::Node* hole_ = nullptr;
};
