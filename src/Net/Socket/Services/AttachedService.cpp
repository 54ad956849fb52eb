#include "Net/Socket/Services/AttachedService.h"

#include "Net/Socket/Channels/AttachedChannel.h"
#include "Net/Socket/Protocol/pelmarProtocol.pb.h"

void AttachedService::ConfigureMsgs(GameSocketProxy& proxy) {
  route(proxy, MsgId::AttachedMsg, &AttachedChannel::OnAttachedMsg);
}

void AttachedService::sendAttachedMsg(int msgId, const std::string& body, int gameId) {
  AttachedMsg envelope;
  envelope.set_msgid(msgId);
  envelope.set_msg(body);
  envelope.set_gameid(gameId);
  SendMsg(envelope, MsgId::AttachedMsg);
}
