// A prop's icon, and the one bubble that describes a prop.
#pragma once

#include <optional>

#include "Platform/Engine/Scene/Node.h"

/// Any touch on a screen with a prop icon closes an open bubble when it ends.
class PropIcon : public engine::Node {
 public:
  /// An `iconId` other than -1 chooses the picture in the prop's place.
  explicit PropIcon(int propId, int iconId = -1);

  /// The bubble hangs from `top`, in the icon's own units: by default from its middle.
  void showTip(float top = DEFAULT_TIP_TOP);
  static constexpr float DEFAULT_TIP_TOP = 34;

 private:
  int propId_;
};

/// Moves to whichever icon asks for it, and closes itself after 3 s.
class PropTipDec : public engine::Node {
 public:
  static PropTipDec* getInstance();

  /// Asking again for the prop that is shown closes the bubble.
  void setDecTip(int propId, Node* parent, float x, float top = PropIcon::DEFAULT_TIP_TOP);
  void hideTip();

 private:
  std::optional<int> shownProp_;
};
