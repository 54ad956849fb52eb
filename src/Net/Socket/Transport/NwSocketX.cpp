#include "Net/Socket/Transport/NwSocketX.h"

#include <netdb.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>

namespace {

/// Requests are written on the main thread, which a peer that reads nothing must not hold for good.
constexpr int SEND_PATIENCE_MILLISECONDS = 1000;

bool worthAnotherTry() { return errno == EAGAIN || errno == EINTR; }

}  // namespace

NwSocketX::NwSocketX() : interruption_(eventfd(0, EFD_CLOEXEC)) {}

NwSocketX::~NwSocketX() {
  Close();
  if (interruption_ >= 0) close(interruption_);
}

NwSocketX::Addresses NwSocketX::Resolve(const std::string& host, std::uint16_t port) {
  const addrinfo hints{.ai_socktype = SOCK_STREAM};
  addrinfo* found = nullptr;
  if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0) return nullptr;
  return {found, freeaddrinfo};
}

bool NwSocketX::Connect(const Addresses& addresses) {
  if (interruption_ < 0) return false;
  for (const addrinfo* address = addresses.get(); address; address = address->ai_next) {
    if (ConnectTo(*address)) return true;
    Close();
  }
  return false;
}

bool NwSocketX::ConnectTo(const addrinfo& address) {
  handle_ = socket(address.ai_family, address.ai_socktype | SOCK_NONBLOCK | SOCK_CLOEXEC, address.ai_protocol);
  if (handle_ < 0) return false;
  const int on = 1;
  setsockopt(handle_, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);

  if (connect(handle_, address.ai_addr, address.ai_addrlen) == 0) return true;
  if (errno != EINPROGRESS || !WaitFor(POLLOUT)) return false;
  int error = 0;
  socklen_t size = sizeof error;
  return getsockopt(handle_, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0;
}

bool NwSocketX::Send(std::string_view bytes) {
  while (!bytes.empty()) {
    const ssize_t sent = send(handle_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
    if (sent > 0) {
      bytes.remove_prefix(sent);
    } else if (!worthAnotherTry() || !WaitFor(POLLOUT, SEND_PATIENCE_MILLISECONDS)) {
      Shutdown();  // Whatever followed half a frame would be misread.
      return false;
    }
  }
  return true;
}

std::string_view NwSocketX::Recv(std::span<char> buffer) {
  while (WaitFor(POLLIN)) {
    const ssize_t received = recv(handle_, buffer.data(), buffer.size(), 0);
    if (received >= 0) return {buffer.data(), static_cast<std::size_t>(received)};
    if (!worthAnotherTry()) break;
  }
  return {};
}

bool NwSocketX::WaitFor(short events, int milliseconds) const {
  pollfd watched[] = {{handle_, events}, {interruption_, POLLIN}};
  int ready;
  do {
    ready = poll(watched, std::size(watched), milliseconds);
  } while (ready < 0 && errno == EINTR);
  return ready > 0 && watched[1].revents == 0;
}

void NwSocketX::Shutdown() { shutdown(handle_, SHUT_RDWR); }

void NwSocketX::Interrupt() { eventfd_write(interruption_, 1); }

void NwSocketX::Close() {
  if (handle_ >= 0) close(handle_);
  handle_ = -1;
}
