/*
 * Plays the server's end of a TCP connection on loopback, and builds protocol bytes by hand for it
 * to send. The constructor takes a port, `listen` opens it, and `accept` has to find a client
 * before bytes can go either way. Whatever the client sends gathers in one buffer, which
 * `received` fills and `take` empties. Hanging up resets that buffer and the closed flag for the
 * next client.
 */
#include "Support/ScriptedPeer.h"

#include <netinet/in.h>
#include <netinet/tcp.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <stdexcept>

namespace wire {
namespace {

std::string varint(std::uint64_t value) {
  std::string bytes;
  // Seven bits a byte, lowest first, with the top bit set while more follow: 300 becomes AC 02.
  for (; value > 0x7f; value >>= 7) bytes += static_cast<char>(value | 0x80);
  return bytes + static_cast<char>(value);
}

std::string word(std::uint32_t value) { return {char(value), char(value >> 8), char(value >> 16), char(value >> 24)}; }

}  // namespace

std::string hex(std::string_view digits) {
  std::string bytes, pair;
  for (char digit : digits) {
    if (std::isxdigit(digit)) pair += digit;
    // The exchange empties the pair for the next byte. Spaces may even split a pair, and a single
    // digit left at the end is dropped.
    if (pair.size() == 2) bytes += static_cast<char>(std::stoi(std::exchange(pair, {}), nullptr, 16));
  }
  return bytes;
}

std::string frame(std::uint32_t id, const std::string& body, std::uint32_t seq) {
  // The size in the header counts the body alone, not the twelve bytes of the three little-endian
  // words.
  return word(id) + word(body.size()) + word(seq) + body;
}

// The low three bits of the key are the wire type, here 0 for a varint: field 1 with 150 is 08 96
// 01.
std::string field(int number, std::int64_t value) { return varint(number << 3) + varint(value); }

std::string field(int number, const std::string& bytes) {
  // Wire type 2 is followed by a length: field 2 with "hi" is 12 02 68 69.
  return varint(number << 3 | 2) + varint(bytes.size()) + bytes;
}

}  // namespace wire

ScriptedPeer::ScriptedPeer() : listener_(socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0)) {
  // The port stays zero, so the system picks a free one, and getsockname then tells which.
  sockaddr_in address{.sin_family = AF_INET, .sin_addr = {htonl(INADDR_LOOPBACK)}};
  auto* generic = reinterpret_cast<sockaddr*>(&address);
  socklen_t size = sizeof address;
  if (bind(listener_, generic, size) != 0 || getsockname(listener_, generic, &size) != 0)
    throw std::runtime_error("no free port");
  port_ = ntohs(address.sin_port);
}

ScriptedPeer::~ScriptedPeer() {
  hangUp();
  close(listener_);
}

void ScriptedPeer::listen(int backlog) { ::listen(listener_, backlog); }

void ScriptedPeer::narrowWindow() {
  const int size = 4096;
  setsockopt(listener_, SOL_SOCKET, SO_RCVBUF, &size, sizeof size);
}

bool ScriptedPeer::accept() {
  const int client = ::accept(listener_, nullptr, nullptr);
  if (client < 0) return false;
  // The old client is dropped only once a new one is there. This must come before the assignment,
  // because hangUp resets client_ and clears what was received.
  hangUp();
  client_ = client;
  const int on = 1;
  setsockopt(client_, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
  return true;
}

// Without MSG_NOSIGNAL, writing to a client that has gone would end the process with SIGPIPE.
void ScriptedPeer::send(std::string_view bytes) { ::send(client_, bytes.data(), bytes.size(), MSG_NOSIGNAL); }

std::size_t ScriptedPeer::offer(std::string_view bytes) {
  const ssize_t sent = ::send(client_, bytes.data(), bytes.size(), MSG_NOSIGNAL | MSG_DONTWAIT);
  return sent > 0 ? static_cast<std::size_t>(sent) : 0;
}

void ScriptedPeer::hangUp() {
  if (client_ >= 0) close(client_);
  client_ = -1;
  closed_ = false;
  received_.clear();
}

const std::string& ScriptedPeer::received() {
  char buffer[4096];
  ssize_t count;
  while ((count = recv(client_, buffer, sizeof buffer, MSG_DONTWAIT)) > 0) received_.append(buffer, count);
  // A count of 0 is an orderly close. Having nothing to read just now is also an error, but leaves
  // the flag as it was.
  closed_ |= count == 0 || errno == ECONNRESET;
  return received_;
}

std::string ScriptedPeer::take(std::size_t count) {
  // Gives fewer bytes than asked for when fewer have arrived.
  std::string bytes = received().substr(0, count);
  received_.erase(0, count);
  return bytes;
}

bool ScriptedPeer::clientHasClosed() {
  // The end of the stream shows only after all the bytes before it are read; they stay in the
  // buffer for `take`.
  received();
  return closed_;
}
