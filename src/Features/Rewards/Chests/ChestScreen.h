// The chest windows are laid out for a screen of 1334 × 750.
#pragma once

#include "Core/View/WindowUtil.h"

namespace chests {
/// The fit of that width, and the vertical scale of that height.
inline float fit() { return device().scaleFitPrevious; }
inline float vertical() { return device().height / 750; }
}  // namespace chests
