/*
 * Carries frames over a non-blocking loopback socket, each a header of three 32-bit words (id,
 * body length, sequence number) followed by the body. Each pump takes waiting connections, then
 * moves bytes between the socket and two buffers; nextFrame cuts whole frames from the incoming
 * one, and sends append to the outgoing one and try to write at once. Hanging up empties both
 * buffers, so no bytes of one connection reach the next.
 */
#include "Support/Servers/Game/Line.h"

#include <fcntl.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <stdexcept>
#include <string_view>

namespace support {
namespace {

constexpr std::size_t WORD_SIZE = 4;
constexpr std::size_t HEADER_SIZE = 3 * WORD_SIZE;
/// What a frame may hold, header included.
constexpr std::size_t LARGEST_FRAME = 65536;
constexpr int WAITING_CONNECTIONS = 8;
constexpr std::size_t RECEIVE_SIZE = 4096;

// Lowest byte first, whatever the machine's own order: the bytes 05 01 00 00 give 5 + 256 = 261.
// The caller must have checked that the word is there.
std::uint32_t wordAt(std::string_view bytes, std::size_t index) {
  std::uint32_t word = 0;
  for (std::size_t i = 0; i < WORD_SIZE; ++i)
    word |= std::uint32_t{std::uint8_t(bytes[index * WORD_SIZE + i])} << 8 * i;
  return word;
}

void appendWord(std::string& bytes, std::uint32_t word) {
  for (std::size_t i = 0; i < WORD_SIZE; ++i) bytes += static_cast<char>(word >> 8 * i);
}

}  // namespace

Line::Line(int port) : listener_(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0)) {
  const int on = 1;
  setsockopt(listener_, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
  sockaddr_in address{.sin_family = AF_INET, .sin_port = htons(port), .sin_addr = {htonl(INADDR_LOOPBACK)}};
  socklen_t size = sizeof address;
  if (bind(listener_, reinterpret_cast<sockaddr*>(&address), size) != 0 ||
      listen(listener_, WAITING_CONNECTIONS) != 0) {
    // The destructor doesn't run when a constructor throws, so the socket has to be closed here.
    close(listener_);
    throw std::runtime_error("the game server's port " + std::to_string(port) + " is taken");
  }
  // For port 0 the system has picked the number, and this is where it is learnt.
  getsockname(listener_, reinterpret_cast<sockaddr*>(&address), &size);
  port_ = ntohs(address.sin_port);
}

Line::~Line() {
  hangUp();
  close(listener_);
}

void Line::pump() {
  for (int peer; (peer = accept4(listener_, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC)) >= 0;) {
    hangUp();
    const int on = 1;
    setsockopt(peer, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    peer_ = peer;
    ++connections_;
  }
  if (peer_ >= 0) read();
  // Checked again because read may have hung up.
  if (peer_ >= 0) write();
}

void Line::read() {
  std::array<char, RECEIVE_SIZE> buffer;
  for (;;) {
    const ssize_t count = recv(peer_, buffer.data(), buffer.size(), 0);
    if (count > 0) {
      incoming_.append(buffer.data(), count);
      bytesReceived_ += count;
    } else if (count < 0 && (errno == EAGAIN || errno == EINTR)) {
      return;
    } else {
      return hangUp();  // The client has gone, or the connection broke.
    }
  }
}

void Line::write() {
  while (!outgoing_.empty()) {
    const ssize_t count = ::send(peer_, outgoing_.data(), outgoing_.size(), MSG_NOSIGNAL);
    if (count > 0) {
      // The socket may take part of the bytes; the rest stays in front for the next attempt.
      outgoing_.erase(0, count);
      bytesSent_ += count;
    } else if (count < 0 && (errno == EAGAIN || errno == EINTR)) {
      return;
    } else {
      return hangUp();
    }
  }
}

std::optional<Frame> Line::nextFrame() {
  if (incoming_.size() < HEADER_SIZE) return std::nullopt;
  const std::uint32_t length = wordAt(incoming_, 1);
  // Compared before the body is awaited, so an absurd length can't make the buffer grow without
  // end. The longest body is 65536 - 12 = 65524 bytes.
  if (length > LARGEST_FRAME - HEADER_SIZE) {
    hangUp();  // No client of ours sends that; what follows cannot be trusted.
    return std::nullopt;
  }
  // The header stays in the buffer until the whole body has come, and a later call reads it again.
  if (incoming_.size() < HEADER_SIZE + length) return std::nullopt;
  Frame frame{MsgId{wordAt(incoming_, 0)}, incoming_.substr(HEADER_SIZE, length)};
  incoming_.erase(0, HEADER_SIZE + length);
  return frame;
}

void Line::send(const Frame& frame, std::uint32_t seqId) {
  if (peer_ < 0) return;
  appendWord(outgoing_, static_cast<std::uint32_t>(frame.id));
  appendWord(outgoing_, static_cast<std::uint32_t>(frame.body.size()));
  appendWord(outgoing_, seqId);
  outgoing_ += frame.body;
  write();
}

void Line::sendBytes(std::string_view bytes) {
  if (peer_ < 0) return;
  outgoing_ += bytes;
  write();
}

void Line::hangUp() {
  if (peer_ >= 0) close(peer_);
  peer_ = -1;
  incoming_.clear();
  outgoing_.clear();
  bytesSent_ = bytesReceived_ = 0;
}

}  // namespace support
