/*
 * Carries the traffic of a table: ConfigureMsgs ties incoming messages to methods of the
 * OnlineGameChannel, and the Send methods fill one request each and hand it to
 * CommonService::SendMsg. They return nothing, so a caller learns the outcome only from what the
 * server sends back. Alongside, a handler on the receive thread records the latest nonzero
 * sequence number, which SendRejoinGame reports. ConfigureMsgs must run before the first
 * connection, and again after the proxy is reset, since a reset forgets the routes.
 */
#include "Net/Socket/Services/OnlineGameService.h"

#include "Net/Socket/Channels/OnlineGameChannel.h"
#include "Net/Socket/Protocol/pelmarProtocol.pb.h"
#include "Net/Socket/Services/SignedRequest.h"
#include "Platform/Engine/Base/Log.h"

namespace {

// Works for requests whose repeated field is named card_id. The cards are copied in the order
// given, duplicates included, and an empty list leaves the field empty.
template <class Request>
Request withCards(const std::vector<int>& cards) {
  Request request;
  request.mutable_card_id()->Add(cards.begin(), cards.end());
  return request;
}

}  // namespace

// The message type is deduced from the handler's parameter, and nothing at compile time ties it to
// the id, so a wrong pair would parse one message as another.
void OnlineGameService::ConfigureMsgs(GameSocketProxy& proxy) {
  route(proxy, MsgId::NTFTableEvent, &OnlineGameChannel::OnNTFTableEvent);
  route(proxy, MsgId::ACKJoinGame, &OnlineGameChannel::OnJoinGameAck);
  route(proxy, MsgId::ACKRejoinGame, &OnlineGameChannel::OnRejoinGameAck);
  route(proxy, MsgId::ACKReady, &OnlineGameChannel::OnReadyAck);
  route(proxy, MsgId::ACKLeaveGame, &OnlineGameChannel::OnACKLeaveGame);
  route(proxy, MsgId::ACKEscape, &OnlineGameChannel::OnACKEscape);
  route(proxy, MsgId::ACKPrivyJoinGame, &OnlineGameChannel::OnPrivyJoinGameAck);
  route(proxy, MsgId::ACKPrivySitDown, &OnlineGameChannel::OnPrivySitDownAck);
  route(proxy, MsgId::ACKPrivyStandUp, &OnlineGameChannel::OnPrivyStandUpAck);
  route(proxy, MsgId::ACKPrivyExchangeSeat, &OnlineGameChannel::OnPrivyExchangeSeatAck);
  route(proxy, MsgId::NTFContinueCount, &OnlineGameChannel::OnNTFContinueCount);
  route(proxy, MsgId::NTFWaitReadyLefttime, &OnlineGameChannel::OnNTFWaitReadyLefttime);

  route(proxy, MsgId::NTFGameInit, &OnlineGameChannel::OnNTFGameInit);
  route(proxy, MsgId::NTFDealCards, &OnlineGameChannel::OnNTFDealCards);
  route(proxy, MsgId::NTFToken, &OnlineGameChannel::OnNTFToken);
  route(proxy, MsgId::NTFShowMain, &OnlineGameChannel::OnNTFShowMain);
  route(proxy, MsgId::ACKShowMain, &OnlineGameChannel::OnACKShowMain);
  route(proxy, MsgId::NTFGrabMain, &OnlineGameChannel::OnNTFGrabMain);
  route(proxy, MsgId::NTFButtomUp, &OnlineGameChannel::OnNTFButtomUp);
  route(proxy, MsgId::NTFBottom, &OnlineGameChannel::OnNTFBottom);
  route(proxy, MsgId::NTFCover, &OnlineGameChannel::OnNTFCover);
  route(proxy, MsgId::NTFButtomUpCover, &OnlineGameChannel::OnNTFButtomUpCover);
  route(proxy, MsgId::NTFPlayCards, &OnlineGameChannel::OnNTFPlayCards);
  route(proxy, MsgId::NTFFollowCards, &OnlineGameChannel::OnNTFFollowCards);
  route(proxy, MsgId::NTFScoreChange, &OnlineGameChannel::OnNTFScoreChange);
  route(proxy, MsgId::NTFDigOut, &OnlineGameChannel::OnNTFDigOut);
  route(proxy, MsgId::NTFSingleLastCards, &OnlineGameChannel::OnNTFSingleLastCards);
  route(proxy, MsgId::NTFSingleCoverCard, &OnlineGameChannel::OnNTFSingleCoverCard);
  route(proxy, MsgId::NTFMain5River, &OnlineGameChannel::OnNTFMain5River);
  route(proxy, MsgId::NTFAbortion, &OnlineGameChannel::OnNTFAbortion);
  route(proxy, MsgId::NTFTrusteeship, &OnlineGameChannel::OnNTFTrusteeship);
  route(proxy, MsgId::NTFThrowFail, &OnlineGameChannel::OnNTFThrowFail);
  route(proxy, MsgId::NTFBoardInfo, &OnlineGameChannel::OnNTFBoardInfo);

  route(proxy, MsgId::NTFResult, &OnlineGameChannel::OnNTFResult);
  route(proxy, MsgId::NTFPraFinalResult, &OnlineGameChannel::OnNTFPraFinalResult);
  route(proxy, MsgId::NTFOneByOneSchedule, &OnlineGameChannel::OnOneByOneSchedule);
  route(proxy, MsgId::NTFMoneyChange, &OnlineGameChannel::OnNTFMoneyChange);
  route(proxy, MsgId::NTFFreeCharge, &OnlineGameChannel::OnNTFFreeCharge);
  route(proxy, MsgId::NTFCharmChg, &OnlineGameChannel::OnNTFCharmChg);

  route(proxy, MsgId::NTFChat, &OnlineGameChannel::OnNTFChat);
  route(proxy, MsgId::NTFVipChat, &OnlineGameChannel::OnNTFVIPChat);
  route(proxy, MsgId::NTFUseProp, &OnlineGameChannel::OnNTFUseProp);
  route(proxy, MsgId::ACKUseProp, &OnlineGameChannel::OnACKUseProp);
  route(proxy, MsgId::ACKKickOff, &OnlineGameChannel::OnACKKickOff);
  route(proxy, MsgId::NTFKickOff, &OnlineGameChannel::OnNTFKickOff);
  route(proxy, MsgId::ACKGuessCards, &OnlineGameChannel::OnACKGuessCards);
  route(proxy, MsgId::NTFGuessCards, &OnlineGameChannel::OnNTFGuessCards);
  route(proxy, MsgId::NTFGuessCardsList, &OnlineGameChannel::OnNTFGuessCardsList);

  // Captures the shared counter and not `this`, so the handler stays valid once the service is
  // gone. It runs before the frame's message is queued, so the number may be ahead of what the
  // main thread has handled.
  proxy.RegisterSeqUpdate([last = lastSeqId_](std::uint32_t seqId) {
    // Frames numbered 0 are passed over: after 7, 8 and 0 the counter still holds 8, while the
    // proxy's own holds 0.
    if (seqId != 0) *last = seqId;
  });
}

// Hides the base's non-virtual method, so calls within this class get this counter and not the
// proxy's. It survives a reset of the proxy and goes back to 0 only through ClearSeq.
std::uint32_t OnlineGameService::GetLastReceivedMsgSeqId() const {
  const std::uint32_t seqId = *lastSeqId_;
  engine::log("GameService::GetLastReceivedMsgSeqId >>> seq={}", seqId);
  return seqId;
}

void OnlineGameService::SendJoinGame(std::uint64_t userId, const std::string& session, int tableId, int seatId) {
  auto request = signedRequest<REQJoinGame>(userId, session);
  request.set_table_id(tableId);
  request.set_seat_id(seatId);
  SendMsg(request, MsgId::REQJoinGame);
}

// Differs from SendJoinGame in the sequence number it adds. Calling ClearSeq first would make it
// report 0, as if no frame had been seen.
void OnlineGameService::SendRejoinGame(std::uint64_t userId, const std::string& session, int tableId, int seatId) {
  auto request = signedRequest<REQRejoinGame>(userId, session);
  request.set_table_id(tableId);
  request.set_seat_id(seatId);
  // The cast turns a number from 2147483648 up into a negative one: 4294967295 becomes -1.
  request.set_seq_id(static_cast<int>(GetLastReceivedMsgSeqId()));
  SendMsg(request, MsgId::REQRejoinGame);
}

// No field is set, yet the request is still sent: a message that serializes to nothing becomes a
// frame of the 12-byte header alone.
void OnlineGameService::SendReady() { SendMsg(REQReady(), MsgId::REQReady); }

void OnlineGameService::SendLeaveGame() { SendMsg(REQLeaveGame(), MsgId::REQLeaveGame); }

void OnlineGameService::SendEscape() { SendMsg(REQEscape(), MsgId::REQEscape); }

// Carries no seat, unlike SendJoinGame; SendPrivySitDown is the request that names one.
void OnlineGameService::SendPrivyJoinGame(std::uint64_t userId, const std::string& session, int tableId) {
  auto request = signedRequest<REQPrivyJoinGame>(userId, session);
  request.set_table_id(tableId);
  SendMsg(request, MsgId::REQPrivyJoinGame);
}

void OnlineGameService::SendPrivySitDown(int seatId) {
  REQPrivySitDown request;
  request.set_seat_id(seatId);
  SendMsg(request, MsgId::REQPrivySitDown);
}

void OnlineGameService::SendPrivyStandUp() { SendMsg(REQPrivyStandUp(), MsgId::REQPrivyStandUp); }

// Names only the seat to move to; the present one is not sent.
void OnlineGameService::SendPrivyExchangeSeat(int toSeatId) {
  REQPrivyExchangeSeat request;
  request.set_to_seat_id(toSeatId);
  SendMsg(request, MsgId::REQPrivyExchangeSeat);
}

// An empty `cards` still sends a request, with card_id empty; SendShowMainEnd is a separate
// message without cards.
void OnlineGameService::SendShowMain(const CardIds& cards) {
  SendMsg(withCards<REQShowMain>(cards), MsgId::REQShowMain);
}

void OnlineGameService::SendShowMainEnd() { SendMsg(REQShowMainEnd(), MsgId::REQShowMainEnd); }

void OnlineGameService::SendCover(const CardIds& cards) { SendMsg(withCards<REQCover>(cards), MsgId::REQCover); }

void OnlineGameService::SendButtomUp(const CardIds& cards) {
  SendMsg(withCards<REQButtomUp>(cards), MsgId::REQButtomUp);
}

void OnlineGameService::SendBottonUpCover(const CardIds& cards) {
  SendMsg(withCards<REQButtomUpCover>(cards), MsgId::REQButtomUpCover);
}

// The cards go in a field named `cards`, not card_id, so withCards cannot build this request.
void OnlineGameService::SendMain5River(int opt, const CardIds& cards) {
  REQMain5River request;
  request.set_opt(opt);
  request.mutable_cards()->Add(cards.begin(), cards.end());
  SendMsg(request, MsgId::REQMain5River);
}

// Playing and following are separate requests filled in the same way, so the caller has to choose
// the right one.
void OnlineGameService::SendPlayCards(const CardIds& cards) {
  SendMsg(withCards<REQPlayCards>(cards), MsgId::REQPlayCards);
}

void OnlineGameService::SendFollowCards(const CardIds& cards) {
  SendMsg(withCards<REQFollowCards>(cards), MsgId::REQFollowCards);
}

void OnlineGameService::SendTrusteeship(int code) {
  REQTrusteeship request;
  request.set_code(code);
  SendMsg(request, MsgId::REQTrusteeship);
}

void OnlineGameService::SendChatMsg(int chatMsgId) {
  REQChat request;
  request.set_chat_msg_id(chatMsgId);
  SendMsg(request, MsgId::REQChat);
}

void OnlineGameService::SendChatVipMsg(int chatMsgId) {
  REQVipChat request;
  request.set_chat_msg_id(chatMsgId);
  SendMsg(request, MsgId::REQVipChat);
}

void OnlineGameService::SendInteractionMsg(int propId, int propNum, std::uint64_t toUserId, int superPropV2) {
  REQUseProp request;
  // The cast keeps ids below 2^63 unchanged; a larger one becomes negative, as in signedRequest.
  request.set_to_user_id(static_cast<std::int64_t>(toUserId));
  request.set_prop_id(propId);
  request.set_prop_num(propNum);
  request.set_super_propv2(superPropV2);
  SendMsg(request, MsgId::REQUseProp);
}

void OnlineGameService::SendKickUser(std::uint64_t toUserId) {
  REQKickOff request;
  request.set_to_user_id(static_cast<std::int64_t>(toUserId));
  SendMsg(request, MsgId::REQKickOff);
}

void OnlineGameService::SendGuessCards(int type, int num, int totalGames) {
  REQGuessCards request;
  request.set_type(type);
  request.set_num(num);
  request.set_totalgames(totalGames);
  SendMsg(request, MsgId::REQGuessCards);
}
