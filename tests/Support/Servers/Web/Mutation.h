// Damages a reply in ways that leave it valid JSON.
#pragma once

#include "Platform/Engine/Base/Random.h"
#include "Platform/Engine/Base/Value.h"

namespace support {

/// Writes the reply out with about one value in six replaced by something unfit: another kind, a huge number or
/// a deep nest.
std::string mutated(const engine::Value& reply, engine::Random& chance);

/// Writes the reply out with every text made very long and every list huge, of its own content over and over.
std::string swollen(const engine::Value& reply);

/// Writes the reply out with every list of entries, a list of lists or maps, grown to tens of thousands of copies of
/// its own entries, within what a reply may hold once unpacked; texts and numbers stay as they were.
std::string flooded(const engine::Value& reply);

}  // namespace support
