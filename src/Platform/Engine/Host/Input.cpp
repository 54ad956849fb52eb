/*
 * Turns a finger's touches and the Back key into calls on the scene's nodes, the topmost drawn
 * first. A touch going down is offered to the listeners, and those that take it are kept as
 * claims; later moves and the end go to these alone. Handlers may change the scene or the gesture
 * itself, so claims hold weak references that are looked at again before each call.
 */
#include "Platform/Engine/Host/Input.h"

#include "Platform/Engine/Base/Shared.h"
#include "Platform/Engine/Host/Director.h"
#include "Platform/Engine/Widgets/EditBox.h"

namespace engine {
namespace {

// Drawing order reversed: children of z 0 and up, then the node, then those below 0. It counts on
// children being sorted by z, as the first negative one ends the first loop.
void collectTopmostFirst(Node* node, std::vector<Node*>& nodes) {
  const auto& children = node->children();
  auto child = children.rbegin();
  for (; child != children.rend() && (*child)->z() >= 0; ++child) collectTopmostFirst(*child, nodes);
  nodes.push_back(node);
  for (; child != children.rend(); ++child) collectTopmostFirst(*child, nodes);
}

/// The pointers stay valid until the end of the frame, whatever the handlers remove.
std::vector<Node*> sceneTopmostFirst() {
  std::vector<Node*> nodes;
  if (Node* scene = director().scene()) collectTopmostFirst(scene, nodes);
  return nodes;
}

bool hears(const Node* node) { return node && node->isRunning() && node->isAlive(); }

}  // namespace

Input& input() { return shared<Input>(); }

void Input::touchDown(Point location) {
  cancelTouch();
  if (focus_ && !focus_->covers(location)) focus_->endEditing();
  const Touch touch{location, location, location};
  touch_ = touch;

  // Gathered before any handler runs, since one that adds or removes nodes or listeners would
  // upset the walk.
  std::vector<Claim> candidates;
  for (Node* node : sceneTopmostFirst())
    for (const auto& listener : node->touchListeners_) candidates.push_back({node, listener});
  for (const Claim& candidate : candidates) {
    auto listener = candidate.listener.lock();
    if (!listener || !listener->enabled || !hears(candidate.node)) continue;
    // A listener without `began` claims the touch as if it had accepted.
    if (listener->began && !listener->began(touch)) continue;
    claims_.push_back(candidate);
    if (listener->swallows) break;
  }
}

void Input::touchMove(Point location) {
  if (!touch_ || location == touch_->location) return;
  touch_->previous = std::exchange(touch_->location, location);
  // A copy, as a handler that cancels the touch empties `claims_` during the loop.
  tell(std::vector(claims_), &TouchListener::moved, *touch_);
}

void Input::touchUp(Point location) {
  touchMove(location);
  endGesture(&TouchListener::ended);
}

void Input::cancelTouch() { endGesture(&TouchListener::cancelled); }

void Input::endGesture(Handler handler) {
  // Touch and claims are cleared first, so a handler that calls `cancelTouch` ends nothing twice.
  if (auto touch = std::exchange(touch_, std::nullopt)) tell(std::exchange(claims_, {}), handler, *touch);
}

void Input::tell(const std::vector<Claim>& claims, Handler handler, Touch touch) {
  for (const Claim& claim : claims) {
    auto listener = claim.listener.lock();
    if (listener && hears(claim.node) && (*listener).*handler) ((*listener).*handler)(touch);
  }
}

void Input::pressBack() {
  if (focus_) return focus_->endEditing();
  for (Node* node : sceneTopmostFirst())
    if (auto handler = node->backHandler_; handler && hears(node) && handler()) return;
}

void Input::setFocus(EditBox* box) {
  // A null `box` ends no editing here, it only clears the focus.
  if (box && focus_ && focus_ != box) focus_->endEditing();
  focus_ = box;
}

}  // namespace engine
