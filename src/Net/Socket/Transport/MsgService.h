// The one door to the socket: a request goes out at once, waits for the connection, or is dropped.
#pragma once

#include <vector>

#include "Net/Socket/Transport/GameSocketProxy.h"

/// Main thread only.
class MsgService : public engine::Object {
 public:
  /// Starts afresh with an empty registry.
  virtual void Configure();

  /// An empty host or port 0 starts nothing.
  void Connect(const std::string& host, std::uint16_t port);
  void Close();

  /// Without a message a bare header is sent.
  void SendMsg(const google::protobuf::MessageLite* message, MsgId msgId, std::uint32_t seqId = 0);
  void ClearStandbyMsg() { standby_.clear(); }
  /// That of the latest frame that the receive thread has read, handled or not.
  std::uint32_t GetLastReceivedMsgSeqId() const { return proxy_.GetLastReceivedMsgSeqId(); }

 protected:
  virtual void OnServiceConnected(bool ok);
  virtual void OnServiceClosed();
  /// Each request on its way, whether it goes out at once, waits for the connection or is dropped.
  virtual void OnSending(MsgId) {}

  GameSocketProxy& proxy() { return proxy_; }
  /// Until the next `Connect` or `Close`, requests wait as they do while a connection is being made.
  void HoldRequests() { state_ = State::Connecting; }
  bool isConnected() const { return state_ == State::Connected; }
  /// The requests waiting for the connection, in order.
  std::vector<MsgId> standbyIds() const;

 private:
  /// It follows what the main thread has heard, not what the receive thread knows already: a request
  /// can neither overtake the waiting ones nor be lost to a failure that nobody has seen yet.
  enum class State { Idle, Connecting, Connected };

  struct StandbyMsg {
    std::uint32_t id;
    std::string frame;
  };

  GameSocketProxy proxy_;
  State state_ = State::Idle;
  std::vector<StandbyMsg> standby_;
};
