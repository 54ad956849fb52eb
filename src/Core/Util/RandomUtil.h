// Random whole numbers from the run's generator.
#pragma once

#include <algorithm>

#include "Platform/Engine/Base/Random.h"

namespace util::RandomUtil {

/// Between `a` and `b`, both included, in either order.
inline int RandomNumber(int a, int b) { return a == b ? a : engine::random().between(std::min(a, b), std::max(a, b)); }

}  // namespace util::RandomUtil
