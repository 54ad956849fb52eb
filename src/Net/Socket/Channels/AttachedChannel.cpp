#include "Net/Socket/Channels/AttachedChannel.h"

#include "Net/Socket/Protocol/pelmarProtocol.pb.h"

void AttachedChannel::OnAttachedMsg(const AttachedMsg& message) {
  if (receiver_) receiver_({"int", "string"}, {std::to_string(message.msgid()), message.msg()});
}
