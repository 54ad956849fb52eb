/*
 * Keeps the state of the game connection and decides by it what becomes of a request: sent when
 * connected, held on standby while connecting, dropped when idle. A successful connection sends
 * what is held, in order; a failed or ended one returns to Idle.
 */
#include "Net/Socket/Transport/MsgService.h"

#include "Platform/Engine/Base/Log.h"

void MsgService::Configure() {
  state_ = State::Idle;
  // This also forgets the services' routes, so they have to be registered after it, as the two
  // callbacks below are.
  proxy_.Reset();
  proxy_.RegisterOnConnected([this](bool ok) { OnServiceConnected(ok); });
  proxy_.RegisterOnClosed([this] { OnServiceClosed(); });
}

void MsgService::Connect(const std::string& host, std::uint16_t port) {
  if (host.empty() || port == 0) return;
  state_ = State::Connecting;
  proxy_.Connect(host, port);
}

void MsgService::Close() {
  state_ = State::Idle;
  // standby_ is left as it is: requests still held go out with the next connection unless they are
  // cleared first.
  proxy_.Close();
}

void MsgService::SendMsg(const google::protobuf::MessageLite* message, MsgId msgId, std::uint32_t seqId) {
  if (!message && msgId == MsgId::None && seqId == 0) return;
  const auto id = static_cast<std::uint32_t>(msgId);
  std::string frame = encodeFrame(message, msgId, seqId);
  if (frame.empty()) return engine::log("MsgService::SendMsg >>> Serialize Failed[ID=0x{:08X}]", id);
  OnSending(msgId);
  switch (state_) {
    case State::Connected: {
      const bool sent = proxy_.Send(frame);
      return engine::log("MsgService::SendMsg >>> Send {}[ID=0x{:08X}]", sent ? "Complete" : "Failed", id);
    }
    case State::Connecting:
      standby_.push_back({id, std::move(frame)});
      return engine::log("MsgService::SendMsg >>> Push Standby[ID=0x{:08X}, Count={}]", id, standby_.size());
    case State::Idle:
      return engine::log("MsgService::SendMsg >>> No Connection");
  }
}

void MsgService::OnServiceConnected(bool ok) {
  engine::log("MsgService::OnServiceConnected >>> {}", ok ? "Succeed" : "Failed");
  if (!ok) return Close();
  state_ = State::Connected;
  // standby_ is emptied before the loop, so each held frame is tried once; a failed send is not
  // queued again.
  for (const StandbyMsg& waiting : std::exchange(standby_, {})) {
    engine::log("MsgService::OnServiceConnected >>> Send Standby Message[ID=0x{:08X}]", waiting.id);
    proxy_.Send(waiting.frame);
  }
}

std::vector<MsgId> MsgService::standbyIds() const {
  std::vector<MsgId> ids;
  for (const StandbyMsg& waiting : standby_) ids.push_back(static_cast<MsgId>(waiting.id));
  return ids;
}

void MsgService::OnServiceClosed() {
  engine::log("MsgService::OnServiceClosed");
  Close();
}
