#include "Net/Socket/Services/AttachedService.h"

#include "Net/Socket/Channels/AttachedChannel.h"
#include "Net/Socket/Protocol/pelmarProtocol.pb.h"
#include "Net/Socket/Transport/Frame.h"

void AttachedService::ConfigureMsgs(GameSocketProxy& proxy) {
  route(proxy, MsgId::AttachedMsg, &AttachedChannel::OnAttachedMsg);
}

bool AttachedService::sendAttachedMsg(int msgId, const std::string& body, int gameId) {
  AttachedMsg envelope;
  envelope.set_msgid(msgId);
  envelope.set_msg(body);
  envelope.set_gameid(gameId);
  // No frame of the protocol is longer: the server could not read it, and it would hold the program while it went.
  if (envelope.ByteSizeLong() > tagMSGHEADER::MAX_BODY_LENGTH) return false;
  SendMsg(envelope, MsgId::AttachedMsg);
  return true;
}
