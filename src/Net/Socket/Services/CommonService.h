// The base of the services, each of which sends one family of requests and hands the server's
// messages of that family to a channel.
#pragma once

#include "Net/Socket/Transport/MsgService.h"

class CommonService : public engine::Object {
 public:
  void Configure(GameSocketProxy& proxy, MsgService& msgService);
  /// Drops every request that waits for the connection, those of the other services too.
  void ClearStandbyMsg();
  /// The answer to one of its requests came unreadable, or not at all while the player waited for it.
  virtual void OnAnswerLost(MsgId) {}

 protected:
  /// Registers the messages that the service expects.
  virtual void ConfigureMsgs(GameSocketProxy& proxy) = 0;

  void SendMsg(const google::protobuf::MessageLite& message, MsgId msgId);
  std::uint32_t GetLastReceivedMsgSeqId() const;

 private:
  WeakRef<MsgService> msgService_;
  GameSocketProxy* proxy_ = nullptr;
};

/// A service whose delegate is a `Channel`. While it has none, its messages are dropped.
template <class Channel>
class ChannelService : public CommonService {
 public:
  void setDelegate(WeakRef<Channel> channel) { delegate_ = std::move(channel); }

 protected:
  /// With `lost`, the channel hears of an answer that was lost, to end what waited for it.
  template <class Message>
  void route(GameSocketProxy& proxy, MsgId id, void (Channel::*handler)(const Message&), void (Channel::*lost)()) {
    route(proxy, id, handler);
    lost_.emplace(id, [service = WeakRef<ChannelService>(this), lost] {
      if (!service) return;
      if (const RefPtr<Channel> channel = service->delegate_.get()) (channel.get()->*lost)();
    });
  }
  template <class Message>
  void route(GameSocketProxy& proxy, MsgId id, void (Channel::*handler)(const Message&)) {
    proxy.RegisterMsg<Message>(id, [service = WeakRef<ChannelService>(this), handler](const Message& message) {
      if (!service) return;
      // Held for the call: a handler's events may well end its own channel.
      if (const RefPtr<Channel> channel = service->delegate_.get()) (channel.get()->*handler)(message);
    });
  }

  void OnAnswerLost(MsgId id) override {
    if (const auto found = lost_.find(id); found != lost_.end()) found->second();
  }

 private:
  WeakRef<Channel> delegate_;
  std::map<MsgId, std::function<void()>> lost_;
};
