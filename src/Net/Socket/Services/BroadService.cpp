/*
 * Routes four server messages to the BroadChannel delegate and sends horn requests through
 * CommonService. ConfigureMsgs has to run before the first connection, because the receive thread
 * reads the routes.
 */
#include "Net/Socket/Services/BroadService.h"

#include "Net/Socket/Channels/BroadChannel.h"
#include "Net/Socket/Protocol/pelmarProtocol.pb.h"

void BroadService::ConfigureMsgs(GameSocketProxy& proxy) {
  route(proxy, MsgId::ACKUseHorn, &BroadChannel::OnACKUseHorn);
  route(proxy, MsgId::NTFHorn, &BroadChannel::OnNTFUseHorn);
  route(proxy, MsgId::NTFRefreshChange, &BroadChannel::OnNTFRefreshChange);
  route(proxy, MsgId::NTFisPaySucceed, &BroadChannel::OnNTFisPaySucceed);
}

// Returns nothing: with no connection made or under way, the request is dropped.
void BroadService::SendHorn(int hornType, const std::string& content, int playerHornType,
                            const std::string& playerHornContent) {
  REQUseHorn request;
  request.set_horn_type(hornType);
  request.set_horn_content(content);
  request.set_player_horn_type(playerHornType);
  request.set_player_horn_content(playerHornContent);
  SendMsg(request, MsgId::REQUseHorn);
}
