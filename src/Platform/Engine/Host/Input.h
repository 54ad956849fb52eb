// Hands the finger, the Back key and typed text to the scene.
#pragma once

#include <optional>

#include "Platform/Engine/Scene/Node.h"

namespace engine {

class EditBox;

/// Locations are in pixels of the surface.
class Input {
 public:
  void touchDown(Point location);
  void touchMove(Point location);
  void touchUp(Point location);
  void cancelTouch();
  /// Ends editing if a box is being edited; else goes to the nodes, the topmost drawn first.
  void pressBack();

  /// The box that is being edited, if any.
  EditBox* focus() const { return focus_; }
  void setFocus(EditBox* box);

 private:
  struct Claim {
    WeakRef<Node> node;
    std::weak_ptr<TouchListener> listener;
  };
  using Handler = std::function<void(const Touch&)> TouchListener::*;

  void tell(const std::vector<Claim>& claims, Handler handler, Touch touch);
  void endGesture(Handler handler);

  std::optional<Touch> touch_;
  std::vector<Claim> claims_;
  WeakRef<EditBox> focus_;
};

Input& input();

}  // namespace engine
