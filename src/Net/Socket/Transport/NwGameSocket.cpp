#include "Net/Socket/Transport/NwGameSocket.h"

#include "Platform/Engine/Base/Log.h"

bool NwGameSocket::OnReceive(std::string& received) {
  std::string_view rest = received;
  while (rest.size() >= tagMSGHEADER::SIZE) {
    const auto header = tagMSGHEADER::read(rest);
    if (header.bodyLength > tagMSGHEADER::MAX_BODY_LENGTH) {
      // Nothing marks the start of a frame, so only a new connection finds its way back into step.
      engine::log("NwGameSocket::OnReceive >>> oversized frame, length={}", header.bodyLength);
      return false;
    }
    if (rest.size() < tagMSGHEADER::SIZE + header.bodyLength) break;
    if (!OnProcessMsg(header, rest.substr(tagMSGHEADER::SIZE, header.bodyLength))) return false;
    rest.remove_prefix(tagMSGHEADER::SIZE + header.bodyLength);
  }
  received.erase(0, received.size() - rest.size());
  return true;
}
