// The marks at the ends of a scroll view while more of its content lies beyond them, so that a row cut by the
// view's edge reads as the start of more: below a vertical view, at either end of a horizontal one.
#pragma once

#include "Platform/Engine/Widgets/ScrollView.h"

class ScrollCue : public engine::Node {
 public:
  /// Put into the view's parent once the view is filled: at the right end of a vertical view's lower edge, or in the
  /// middle of a horizontal view's two ends. It takes the view's scroll call.
  static ScrollCue* addTo(engine::ScrollView* view);

  explicit ScrollCue(engine::ScrollView* view);

 private:
  void follow();

  WeakRef<engine::ScrollView> view_;
  /// Below, or at the right end.
  Node* after_;
  /// At the left end of a horizontal view.
  Node* before_ = nullptr;
};
