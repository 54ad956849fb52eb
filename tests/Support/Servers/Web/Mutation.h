// Damages a reply in ways that leave it valid JSON.
#pragma once

#include "Platform/Engine/Base/Random.h"
#include "Platform/Engine/Base/Value.h"

namespace support {

/// Writes the reply out with about one value in six replaced by something unfit: another kind, a huge number or
/// a deep nest.
std::string mutated(const engine::Value& reply, engine::Random& chance);

}  // namespace support
