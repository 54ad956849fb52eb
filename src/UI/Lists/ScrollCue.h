// The mark at the foot of a vertical scroll view while more of its content lies below, so that a row cut by the
// view's edge reads as the start of more.
#pragma once

#include "Platform/Engine/Widgets/ScrollView.h"

class ScrollCue : public engine::Node {
 public:
  /// Put into the view's parent, at the right end of the view's lower edge, once the view is filled. It takes the
  /// view's scroll call.
  static ScrollCue* addTo(engine::ScrollView* view);

  explicit ScrollCue(engine::ScrollView* view);

 private:
  void follow();

  WeakRef<engine::ScrollView> view_;
  Node* mark_;
};
