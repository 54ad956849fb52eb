#include "Net/Socket/Channels/AttachedChannel.h"

#include "Net/Socket/Protocol/pelmarProtocol.pb.h"

void AttachedChannel::OnAttachedMsg(const AttachedMsg& message) {
  if (!receiver_) return;
  // The script may end its game while it handles the message, and this channel with it.
  const RefPtr<AttachedChannel> held = this;
  const Receiver receiver = receiver_;
  receiver({"int", "string"}, {std::to_string(message.msgid()), message.msg()});
}
