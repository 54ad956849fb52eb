/*
 * Decodes a Base64 text and reads the bytes as a protocol message, giving nothing if either step
 * fails.
 */
#include "Net/Socket/Protocol/InnerLinks.h"

#include "LocalStorage/Base64.h"
#include "Net/Socket/Protocol/pelmarProtocol.pb.h"

std::optional<ZZINNERLINK> readInnerLink(std::string_view base64) {
  const bool urlSafe = base64.find_first_of("-_") != base64.npos;
  const std::string bytes = base64::decode(base64, urlSafe ? base64::urlSafe : base64::standard);
  InnerLink message;
  // Empty bytes are refused first, because protobuf can parse them as a message with default
  // fields.
  if (bytes.empty() || !message.ParseFromString(bytes)) return std::nullopt;
  return ZZINNERLINK{.type = static_cast<INNER_TYPE>(message.type()),
                     .param = message.fst_level(),
                     .count = message.snd_level(),
                     .text = message.extra()};
}
