#include "UI/Widgets/NodeMoveAnim.h"

#include "Platform/Engine/Actions/Action.h"

using namespace engine;

namespace NodeMoveAnim {
namespace {

constexpr float SLIDE_SECONDS = 0.2f;
/// Below 1, so that a slide starts fast and settles.
constexpr float SLIDE_EASE_RATE = 0.2f;

Action slideTo(Point target, float delay) {
  return act::after(delay, act::eased(ease::in(SLIDE_EASE_RATE), act::moveTo(SLIDE_SECONDS, target)));
}

void shake(Node* node, Point away, float delay, Point direction, float firstSwing) {
  const Point home = node->position();
  node->setPosition(home + away);
  node->run(act::sequence(slideTo(home, delay), act::moveBy(0.05f, direction * firstSwing),
                          act::moveBy(0.1f, direction * 4), act::moveBy(0.1f, direction * -4),
                          act::moveTo(0.05f, home)));
}

}  // namespace

void doAnimToX(Node* node, float distance, float delay) {
  node->run(slideTo(node->position() + Point(distance, 0), delay));
}

void doAnimToY(Node* node, float distance, float delay) {
  node->run(slideTo(node->position() + Point(0, distance), delay));
}

void doAnim(Axis axis, const std::vector<Node*>& nodes, float distance, float step) {
  float delay = 0;
  for (Node* node : nodes) (axis == Axis::X ? doAnimToX : doAnimToY)(node, distance, delay += step);
}

void doAnimShakeX(Node* node, float distance, float delay) { shake(node, {distance, 0}, delay, {1, 0}, 2); }

void doAnimShakeY(Node* node, float distance, float delay) { shake(node, {0, distance}, delay, {0, 1}, -2); }

}  // namespace NodeMoveAnim
