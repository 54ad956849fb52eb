/*
 * Routes the tournament messages to the MatchChannel delegate and sends the requests to join,
 * rejoin and quit. The routes are registered before the first connection; requests go out through
 * CommonService::SendMsg, and whatever the server says in return arrives through the routes.
 */
#include "Net/Socket/Services/MatchService.h"

#include "Net/Socket/Channels/MatchChannel.h"
#include "Net/Socket/Protocol/pelmarProtocol.pb.h"
#include "Net/Socket/Services/SignedRequest.h"

void MatchService::ConfigureMsgs(GameSocketProxy& proxy) {
  route(proxy, MsgId::ACKJoinMatch, &MatchChannel::OnACKJoinMatch);
  route(proxy, MsgId::NTFMatchStart, &MatchChannel::OnNTFMatchStart);
  route(proxy, MsgId::NTFSyncMatch, &MatchChannel::OnNTFSyncMatch);
  route(proxy, MsgId::NTFCurPlays, &MatchChannel::OnNTFCurPlays);
  route(proxy, MsgId::ACKQuitMatch, &MatchChannel::OnACKQuitMatch);
  route(proxy, MsgId::NTFMatchGameResult, &MatchChannel::OnNTFMatchGameResult);
  route(proxy, MsgId::NTFPromotion, &MatchChannel::OnNTFPromotion);
  route(proxy, MsgId::NTFMatchOut, &MatchChannel::OnNTFMatchOut);
  route(proxy, MsgId::ACKRejoinMatch, &MatchChannel::OnACKRejoinMatch);
  // Registered without route: the handler is called with the message alone, so it runs even while
  // the service has no delegate.
  proxy.RegisterMsg<NTFMatchMoneyChange>(MsgId::NTFMatchMoneyChange, &MatchChannel::OnNTFMatchMoneyChange);
  route(proxy, MsgId::NTFMatchTableEvent, &MatchChannel::OnNTFMatchTableEvent);
}

void MatchService::JoinMatch(std::uint64_t userId, const std::string& session, int roomId) {
  auto request = signedRequest<REQJoinMatch>(userId, session);
  request.set_room_id(roomId);
  SendMsg(request, MsgId::REQJoinMatch);
}

void MatchService::SendRejoinMatch(std::uint64_t userId, const std::string& session, int roomId) {
  auto request = signedRequest<REQRejoinMatch>(userId, session);
  request.set_roomid(roomId);
  // This is the proxy's number, which is 0 if the latest frame carried 0.
  request.set_seq_id(static_cast<int>(GetLastReceivedMsgSeqId()));
  SendMsg(request, MsgId::REQRejoinMatch);
}

void MatchService::doQuitMatch() { SendMsg(REQQuitMatch(), MsgId::REQQuitMatch); }
