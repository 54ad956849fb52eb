// The frames of the game-server protocol: a header of three little-endian words, then the body.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "Records/MessageIds.h"

namespace google::protobuf {
class MessageLite;
}

struct tagMSGHEADER {
  static constexpr std::size_t SIZE = 12;
  static constexpr std::uint32_t MAX_BODY_LENGTH = 65536 - SIZE;

  /// `bytes` holds at least a whole header.
  static tagMSGHEADER read(std::string_view bytes);

  MsgId msgId = MsgId::None;
  std::uint32_t bodyLength = 0;
  /// The server numbers its frames, so that a rejoin can tell what the client saw last.
  std::uint32_t seqId = 0;
};

/// A whole frame; a bare header when there is no message. Empty when the message lacks a required field.
std::string encodeFrame(const google::protobuf::MessageLite* message, MsgId msgId, std::uint32_t seqId);
