/*
 * Runs one non-blocking TCP connection in which poll does the waiting, together with an eventfd
 * that another thread can signal. The addresses from Resolve go to Connect, and after that one
 * thread sits in Recv while another may call Send. Send writes directly as long as nothing is
 * kept; otherwise it appends to unsent_, which Recv drains when the socket turns writable. Both
 * touch that queue under sending_. A failed write shuts the socket down, which also ends the wait
 * in Recv.
 */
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

bool worthAnotherTry() { return errno == EAGAIN || errno == EINTR; }

/// What the connection took of the bytes, without waiting: 0 when it took none now, -1 when it failed.
ssize_t sendSome(int handle, std::string_view bytes) {
  std::size_t taken = 0;
  while (taken < bytes.size()) {
    // MSG_NOSIGNAL turns a write to a closed connection into an error; otherwise SIGPIPE would by
    // default end the process.
    const ssize_t sent = send(handle, bytes.data() + taken, bytes.size() - taken, MSG_NOSIGNAL | MSG_DONTWAIT);
    if (sent > 0) {
      taken += sent;
    } else if (sent < 0 && errno == EAGAIN) {
      // The socket buffer is full: of 10000 bytes it may have taken 6000, and the caller keeps the
      // other 4000.
      break;
    } else if (sent == 0 || errno != EINTR) {
      return -1;
    }
  }
  return static_cast<ssize_t>(taken);
}

}  // namespace

// interruption_ is never read, so one signal stays visible to each later poll. wakeUp_ is read,
// and that must not block when its count is zero.
NwSocketX::NwSocketX() : interruption_(eventfd(0, EFD_CLOEXEC)), wakeUp_(eventfd(0, EFD_CLOEXEC | EFD_NONBLOCK)) {}

NwSocketX::~NwSocketX() {
  Close();
  if (interruption_ >= 0) close(interruption_);
  if (wakeUp_ >= 0) close(wakeUp_);
}

NwSocketX::Addresses NwSocketX::Resolve(const std::string& host, std::uint16_t port) {
  const addrinfo hints{.ai_socktype = SOCK_STREAM};
  addrinfo* found = nullptr;
  if (getaddrinfo(host.c_str(), std::to_string(port).c_str(), &hints, &found) != 0) return nullptr;
  return {found, freeaddrinfo};
}

bool NwSocketX::Connect(const Addresses& addresses) {
  if (interruption_ < 0 || wakeUp_ < 0) return false;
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
  // Writable only means that the attempt has ended; SO_ERROR below tells whether it succeeded.
  if (errno != EINPROGRESS || !WaitFor(POLLOUT)) return false;
  int error = 0;
  socklen_t size = sizeof error;
  return getsockopt(handle_, SOL_SOCKET, SO_ERROR, &error, &size) == 0 && error == 0;
}

// A game's step does not wait for the network: a server that reads nothing is found out by the keep-alive, and
// meanwhile what it has not read is kept up to a bound.
bool NwSocketX::Send(std::string_view bytes) {
  std::lock_guard guard(sending_);
  // Writing past a filled queue would put these bytes ahead of older ones.
  if (unsent_.empty()) {
    const ssize_t sent = sendSome(handle_, bytes);
    if (sent < 0) return Fail();
    bytes.remove_prefix(sent);
    if (bytes.empty()) return true;
  }
  // The bound is 4194304 bytes: reaching it exactly is allowed, one byte more ends the connection.
  if (unsentBytes_ + bytes.size() > MOST_UNSENT_BYTES) return Fail();
  // Only the first kept entry needs a signal, since Recv polls for POLLOUT while the queue is
  // filled. It may come before the push: Recv has to get sending_ before it looks.
  if (unsent_.empty()) eventfd_write(wakeUp_, 1);
  unsent_.emplace_back(bytes);
  unsentBytes_ += bytes.size();
  return true;
}

void NwSocketX::WriteUnsent() {
  while (!unsent_.empty()) {
    const std::string_view rest = std::string_view(unsent_.front()).substr(written_);
    const ssize_t sent = sendSome(handle_, rest);
    if (sent < 0) return void(Fail());
    unsentBytes_ -= sent;
    if (static_cast<std::size_t>(sent) < rest.size()) return void(written_ += sent);
    unsent_.pop_front();
    written_ = 0;
  }
}

bool NwSocketX::Fail() {
  Shutdown();  // Whatever followed half a frame would be misread.
  unsent_.clear();
  unsentBytes_ = written_ = 0;
  return false;
}

std::string_view NwSocketX::Recv(std::span<char> buffer) {
  for (;;) {
    bool writing;
    {
      std::lock_guard guard(sending_);
      // An idle socket is nearly always writable, so watching POLLOUT with nothing to write would
      // make the loop spin.
      writing = !unsent_.empty();
    }
    pollfd watched[] = {
        {handle_, static_cast<short>(POLLIN | (writing ? POLLOUT : 0))}, {interruption_, POLLIN}, {wakeUp_, POLLIN}};
    if (poll(watched, std::size(watched), -1) < 0) {
      if (errno == EINTR) continue;
      return {};
    }
    if (watched[1].revents != 0) return {};
    if (watched[2].revents != 0) {
      eventfd_t ignored;
      eventfd_read(wakeUp_, &ignored);
    }
    if (watched[0].revents & POLLOUT) {
      std::lock_guard guard(sending_);
      WriteUnsent();
    }
    // poll reports POLLHUP and POLLERR unasked; recv then tells the end, as 0 bytes, from an
    // error.
    if (watched[0].revents & (POLLIN | POLLHUP | POLLERR)) {
      const ssize_t received = recv(handle_, buffer.data(), buffer.size(), MSG_DONTWAIT);
      if (received >= 0) return {buffer.data(), static_cast<std::size_t>(received)};
      if (!worthAnotherTry()) return {};
    }
  }
}

bool NwSocketX::WaitFor(short events) const {
  pollfd watched[] = {{handle_, events}, {interruption_, POLLIN}};
  int ready;
  do {
    ready = poll(watched, std::size(watched), -1);
  } while (ready < 0 && errno == EINTR);
  return ready > 0 && watched[1].revents == 0;
}

void NwSocketX::Shutdown() { shutdown(handle_, SHUT_RDWR); }

void NwSocketX::Interrupt() { eventfd_write(interruption_, 1); }

void NwSocketX::Close() {
  if (handle_ >= 0) close(handle_);
  handle_ = -1;
}
