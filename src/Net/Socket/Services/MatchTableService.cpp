/*
 * Asks for a table in a room and routes the server's answer and notice to the MatchTableChannel.
 */
#include "Net/Socket/Services/MatchTableService.h"

#include "Net/Socket/Channels/MatchTableChannel.h"
#include "Net/Socket/Protocol/pelmarProtocol.pb.h"
#include "Platform/Engine/Base/Log.h"

void MatchTableService::ConfigureMsgs(GameSocketProxy& proxy) {
  // Only this id gets an entry in lost_, so OnAnswerLost does nothing for NTFMatchTable.
  route(proxy, MsgId::ACKMatchTable, &MatchTableChannel::OnMatchTableAck, &MatchTableChannel::OnMatchTableAckLost);
  route(proxy, MsgId::NTFMatchTable, &MatchTableChannel::OnNTFMatchTable);
}

void MatchTableService::SendMatchTable(int roomId) {
  engine::log("MatchTableService::SendMatchTable >>> roomid={}", roomId);
  REQMatchTable request;
  request.set_roomid(roomId);
  SendMsg(request, MsgId::REQMatchTable);
}
