// The game-server socket as the main thread sees it: frames are parsed on the receive thread and
// reach their handlers in order of arrival, one an engine frame.
#pragma once

#include <atomic>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "Core/CWorkQueue.h"
#include "Net/Socket/Protocol/Meanings.h"
#include "Net/Socket/Transport/NwGameSocket.h"

/// The receive thread reads what is registered, so everything is registered before the first connection.
class GameSocketProxy final : private NwGameSocket {
 public:
  /// Of the frames received and not yet handled, at most so many, or so many bytes, before the server is cut off.
  static constexpr std::size_t MOST_WAITING_MESSAGES = 1024, MOST_WAITING_BYTES = 4 << 20;

  ~GameSocketProxy() override { Close(); }

  void Connect(const std::string& host, std::uint16_t port);
  /// Messages that have arrived are still delivered; the connection's outcome and its end are not.
  void Close();
  using NwGameSocket::Send;

  /// `handler` takes a `const Message&`, whose numbers are read within what they mean. Only the first registration of
  /// an id counts.
  template <class Message, class Handler>
  void RegisterMsg(MsgId id, Handler handler) {
    registry_.emplace(id, [handler](std::string_view body) -> CWorkQueue::Call {
      Message message;
      if (!message.ParsePartialFromArray(body.data(), static_cast<int>(body.size()))) return nullptr;
      readWithinMeanings(message);
      return [handler, message = std::move(message)] { handler(message); };
    });
  }
  /// `handler` hears the sequence number of every frame, on the receive thread.
  void RegisterSeqUpdate(std::function<void(std::uint32_t)> handler) { seqUpdates_.push_back(std::move(handler)); }
  void RegisterOnConnected(std::function<void(bool)> handler) { onConnected_ = std::move(handler); }
  void RegisterOnClosed(std::function<void()> handler) { onClosed_ = std::move(handler); }
  /// `handler` hears, on the main thread and in order, the id of every registered message that arrives and whether
  /// its body could be read; one that could not goes no further.
  void RegisterOnHeard(std::function<void(MsgId, bool readable)> handler) { onHeard_ = std::move(handler); }
  bool IsRegistered(MsgId id) const { return registry_.contains(id); }
  /// Closes the connection and forgets all that was registered or received.
  void Reset();

  /// That of the latest frame, even when it was 0.
  std::uint32_t GetLastReceivedMsgSeqId() const { return lastSeqId_; }

 private:
  /// Parses a body into the call of its handler; empty for a body that is not valid wire format.
  using MsgCache = std::function<CWorkQueue::Call(std::string_view body)>;

  void OnConnected(bool ok) override;
  bool OnProcessMsg(const tagMSGHEADER& header, std::string_view body) override;
  void OnClose() override;
  void PushUnlessClosed(CWorkQueue::Call call);

  std::map<MsgId, MsgCache> registry_;
  std::vector<std::function<void(std::uint32_t)>> seqUpdates_;
  std::function<void(bool)> onConnected_;
  std::function<void()> onClosed_;
  std::function<void(MsgId, bool)> onHeard_;
  RefPtr<CWorkQueue> workQueue_ = create<CWorkQueue>();
  /// Of the frames that wait for the main thread, how many and their bytes; each waiting call holds its share.
  struct Waiting {
    std::atomic<std::size_t> messages = 0, bytes = 0;
  };
  std::shared_ptr<Waiting> waiting_ = std::make_shared<Waiting>();
  std::atomic<std::uint32_t> lastSeqId_ = 0;
  /// Tells the reports of the present connection from those of earlier ones.
  unsigned connectionNumber_ = 0;
};
