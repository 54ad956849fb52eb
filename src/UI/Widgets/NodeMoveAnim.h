// Slides and shakes with which rows of things come on screen.
#pragma once

#include <vector>

#include "Platform/Engine/Scene/Node.h"

namespace NodeMoveAnim {

enum class Axis { X = 0, Y = 1 };

void doAnimToX(engine::Node* node, float distance, float delay);
void doAnimToY(engine::Node* node, float distance, float delay);
/// Slides the nodes one after another, `step` seconds apart.
void doAnim(Axis axis, const std::vector<engine::Node*>& nodes, float distance, float step);

// The node jumps away at once, slides back after the delay, and shakes as it arrives.
void doAnimShakeX(engine::Node* node, float distance, float delay);
void doAnimShakeY(engine::Node* node, float distance, float delay);

}  // namespace NodeMoveAnim
