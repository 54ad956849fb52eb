// The game server's end of the wire: a listening socket on 127.0.0.1 and at most one connection. It never waits.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "Records/MessageIds.h"

namespace google::protobuf {
class MessageLite;
}

namespace support {

struct Frame {
  MsgId id;
  std::string body;
};

class Line {
 public:
  /// Port 0 is any free one. Throws when the port is taken.
  explicit Line(int port);
  ~Line();
  Line(const Line&) = delete;
  Line& operator=(const Line&) = delete;

  int port() const { return port_; }
  /// Accepts, reads and writes what it can. A new connection takes the place of the old one.
  void pump();
  std::optional<Frame> nextFrame();
  /// Dropped when there is no connection.
  void send(const Frame& frame, std::uint32_t seqId);
  /// Whatever a test wants on the wire.
  void sendBytes(std::string_view bytes);
  void hangUp();

  bool isConnected() const { return peer_ >= 0; }
  /// How many there have been.
  int connections() const { return connections_; }
  // Of the present connection.
  std::uint64_t bytesSent() const { return bytesSent_; }
  std::uint64_t bytesReceived() const { return bytesReceived_; }

 private:
  void read();
  void write();

  int listener_;
  int port_ = 0;
  int peer_ = -1;
  int connections_ = 0;
  std::string incoming_;
  std::string outgoing_;
  std::uint64_t bytesSent_ = 0;
  std::uint64_t bytesReceived_ = 0;
};

}  // namespace support
