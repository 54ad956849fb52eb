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

/// The reply with about one value in three put at an extreme of its own kind: a number at 0, -1, the ends of 32 bits,
/// 2^53 or the ends of 64 bits; a date far back or past the year 9999; a count written as a text at its ends; an
/// address very long, of another scheme, or to a closed port of this machine. The keys and the rest stay.
engine::Value extreme(const engine::Value& reply, engine::Random& chance);

}  // namespace support
