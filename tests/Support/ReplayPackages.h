// Replay packages made by hand: from a list of frames and players, under zlib as the web server serves them.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "Models/Protocol/PlayBack.pb.h"
#include "Records/Replay.h"

namespace google::protobuf {
class MessageLite;
}

namespace support {

/// The bytes as a zlib stream.
std::string deflated(std::string_view bytes);
/// What a zlib stream holds; nothing when it is damaged or inflates to more than `most` bytes.
std::optional<std::string> inflated(std::string_view stream, std::size_t most);

/// A frame of the message as the game server sent it, `seconds` after the hand began.
ZZPLAYFRAME frameOf(MsgId id, const google::protobuf::MessageLite& message, int seconds = 0);
/// The message of a package: its id, one abstract item a player (user id, seat, score and money changes, props)
/// and the frames. The other fields of the rows, and the frames' play flags, are left out.
PlayBackPackage packageOf(const ZZPLAYBACKPACKAGE& replay);
/// The same as the bytes of a package file. Nothing checks the size: a test may make one too large.
std::string writePlayBackPackage(const ZZPLAYBACKPACKAGE& replay);

}  // namespace support
