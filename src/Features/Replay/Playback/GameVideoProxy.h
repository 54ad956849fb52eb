// The replay's counterpart of the game server's registry of messages: a recorded frame is parsed into the message of
// its id and handed to the handler at once, on the main thread, without a socket or a queue.
#pragma once

#include <functional>
#include <map>
#include <string_view>
#include <vector>

#include "Net/Socket/Protocol/Meanings.h"
#include "Records/MessageIds.h"

class GameVideoProxy {
 public:
  /// A frame is downloaded data: one that does not parse plays as an empty message. Its numbers are read within what
  /// they mean, as the game server's frames are at the table.
  template <class Message>
  static Message parse(std::string_view bytes) {
    Message message;
    if (!bytes.empty() && !message.ParsePartialFromArray(bytes.data(), static_cast<int>(bytes.size()))) message.Clear();
    readWithinMeanings(message);
    return message;
  }

  template <class Message, class Handler>
  void RegisterMsg(MsgId id, Handler handler) {
    if (id == MsgId::None) return;
    buffers_[id].push_back([handler = std::move(handler)](std::string_view bytes) { handler(parse<Message>(bytes)); });
  }

  /// Every handler of the id, in the order registered; a frame of another id does nothing.
  void OnProcessMsg(MsgId id, std::string_view bytes) const {
    const auto found = buffers_.find(id);
    if (found == buffers_.end()) return;
    for (const auto& handle : found->second) handle(bytes);
  }

 private:
  std::map<MsgId, std::vector<std::function<void(std::string_view)>>> buffers_;
};
