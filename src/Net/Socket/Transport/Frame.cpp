/*
 * Turns messages into frames and reads headers back, byte by byte, so the result does not depend
 * on the machine's byte order.
 */
#include "Net/Socket/Transport/Frame.h"

#include <google/protobuf/message_lite.h>

namespace {

constexpr int WORD_SIZE = 4;

std::uint32_t wordAt(std::string_view bytes, int index) {
  std::uint32_t word = 0;
  // The bytes 01 02 00 00 give 1 + 2 * 256 = 513; the uint8_t cast keeps a negative char from
  // spreading its sign.
  for (int i = 0; i < WORD_SIZE; ++i) word |= std::uint32_t{std::uint8_t(bytes[index * WORD_SIZE + i])} << 8 * i;
  return word;
}

void appendWord(std::string& bytes, std::uint32_t word) {
  for (int i = 0; i < WORD_SIZE; ++i) bytes += static_cast<char>(word >> 8 * i);
}

}  // namespace

tagMSGHEADER tagMSGHEADER::read(std::string_view bytes) {
  return {MsgId{wordAt(bytes, 0)}, wordAt(bytes, 1), wordAt(bytes, 2)};
}

std::string encodeFrame(const google::protobuf::MessageLite* message, MsgId msgId, std::uint32_t seqId) {
  if (message && !message->IsInitialized()) return {};
  const std::string body = message ? message->SerializeAsString() : std::string();
  std::string frame;
  appendWord(frame, static_cast<std::uint32_t>(msgId));
  // The length counts the body alone, not the 12-byte header.
  appendWord(frame, body.size());
  appendWord(frame, seqId);
  return frame + body;
}
