#include "Net/Socket/Transport/GameSocketProxy.h"

#include "Platform/Engine/Base/Log.h"

void GameSocketProxy::Connect(const std::string& host, std::uint16_t port) {
  Close();
  NwGameSocket::Connect(host, port);
}

void GameSocketProxy::Close() {
  NwGameSocket::Close();
  ++connectionNumber_;
}

void GameSocketProxy::Reset() {
  Close();
  workQueue_->Clear();
  registry_.clear();
  seqUpdates_.clear();
  onConnected_ = nullptr;
  onClosed_ = nullptr;
  onHeard_ = nullptr;
  lastSeqId_ = 0;
}

void GameSocketProxy::OnConnected(bool ok) {
  PushUnlessClosed([this, ok] {
    if (onConnected_) onConnected_(ok);
  });
}

void GameSocketProxy::OnClose() {
  PushUnlessClosed([this] {
    if (onClosed_) onClosed_();
  });
}

void GameSocketProxy::PushUnlessClosed(CWorkQueue::Call call) {
  workQueue_->PushItem([this, connection = connectionNumber_, call = std::move(call)] {
    if (connection == connectionNumber_) call();
  });
}

/// The main thread handles one message a frame. A server that sends faster would fill the memory with what waits, so
/// past so much waiting the connection ends, as it does at a frame too long, and the next one starts in step.
bool GameSocketProxy::OnProcessMsg(const tagMSGHEADER& header, std::string_view body) {
  lastSeqId_ = header.seqId;
  for (const auto& seqUpdate : seqUpdates_) seqUpdate(header.seqId);

  const auto entry = registry_.find(header.msgId);
  if (entry == registry_.end()) return true;
  const std::size_t bytes = tagMSGHEADER::SIZE + body.size();
  if (waiting_->messages >= MOST_WAITING_MESSAGES || waiting_->bytes + bytes > MOST_WAITING_BYTES) {
    engine::log("GameSocketProxy::OnProcessMsg >>> {} messages of {} bytes wait to be handled; the server is cut off",
                waiting_->messages.load(), waiting_->bytes.load());
    return false;
  }
  CWorkQueue::Call delivery = entry->second(body);
  if (!delivery)
    engine::log("GameSocketProxy::OnProcessMsg >>> Malformed Body[ID=0x{:08X}]", std::uint32_t(header.msgId));
  // Its share is given back once the call has run or been forgotten.
  ++waiting_->messages;
  waiting_->bytes += bytes;
  std::shared_ptr<void> share(nullptr, [waiting = waiting_, bytes](void*) {
    --waiting->messages;
    waiting->bytes -= bytes;
  });
  workQueue_->PushItem([this, id = header.msgId, delivery = std::move(delivery), share = std::move(share)] {
    if (onHeard_) onHeard_(id, static_cast<bool>(delivery));
    if (delivery) delivery();
  });
  return true;
}
