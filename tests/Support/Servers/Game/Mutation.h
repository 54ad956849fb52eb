// Damages a message of the game server in ways that leave it a message of its kind, which the client parses.
#pragma once

#include <string>

#include "Platform/Engine/Base/Random.h"

namespace google::protobuf {
class Message;
}

namespace support {

/// Writes the message out with about `percent` in a hundred of its fields, at every depth, given something unfit: a
/// number at an edge of its kind or past the range of its meaning, a text empty, long or cut inside a character, a
/// list longer or shorter, a field left out.
std::string mutated(const google::protobuf::Message& message, int percent, engine::Random& chance);

}  // namespace support
