// A game server that does nothing by itself, and bytes written without any of the client's code.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace wire {

/// "0A 00 ff"; anything but a hexadecimal digit is ignored.
std::string hex(std::string_view digits);
std::string frame(std::uint32_t id, const std::string& body = {}, std::uint32_t seq = 0);
/// One field of a message: a number, or a text or nested message.
std::string field(int number, std::int64_t value);
std::string field(int number, const std::string& bytes);

}  // namespace wire

/// Has a port of 127.0.0.1 and talks to one client at a time. No call waits.
class ScriptedPeer {
 public:
  ScriptedPeer();
  ~ScriptedPeer();

  std::uint16_t port() const { return port_; }
  /// Until then, every connection is refused.
  void listen(int backlog = 16);
  /// Before `listen`: the connections that it accepts then hold only a few kilobytes that it has not read.
  void narrowWindow();
  /// Turns to a client that is waiting, if there is one.
  bool accept();
  void send(std::string_view bytes);
  /// Sends what the connection takes now, without waiting, and tells how much that was.
  std::size_t offer(std::string_view bytes);
  void hangUp();

  /// What the client has sent and `take` has not taken.
  const std::string& received();
  std::string take(std::size_t count);
  bool clientHasClosed();

 private:
  int listener_;
  int client_ = -1;
  std::uint16_t port_;
  std::string received_;
  bool closed_ = false;
};
