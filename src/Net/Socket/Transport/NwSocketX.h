// One TCP connection whose waits another thread can cut short.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <string_view>

struct addrinfo;

/// One thread connects and receives; another may send.
class NwSocketX {
 public:
  using Addresses = std::shared_ptr<const addrinfo>;
  /// Of the bytes that the connection could not take yet, at most so many are kept for it.
  static constexpr std::size_t MOST_UNSENT_BYTES = 4 << 20;

  NwSocketX();
  ~NwSocketX();
  NwSocketX(const NwSocketX&) = delete;
  NwSocketX& operator=(const NwSocketX&) = delete;

  /// Null for an unknown host. This is the one wait that cannot be interrupted.
  static Addresses Resolve(const std::string& host, std::uint16_t port);

  /// Tries the addresses in order until one accepts.
  bool Connect(const Addresses& addresses);
  /// Never waits: what the connection does not take at once is kept, behind what was kept before, and `Recv` writes
  /// it as the connection takes it. False, and the connection ends, on a failure, or when what is kept would pass
  /// its bound.
  bool Send(std::string_view bytes);
  /// Waits for bytes, and meanwhile writes what `Send` kept. Empty once the peer has closed, on an error and after
  /// `Interrupt`.
  std::string_view Recv(std::span<char> buffer);
  /// Ends the connection but keeps the descriptor, which another thread may be using.
  void Shutdown();
  /// Makes `Connect` and `Recv` give up, now and from now on.
  void Interrupt();

 private:
  bool ConnectTo(const addrinfo& address);
  bool WaitFor(short events) const;
  /// Writes what the connection takes of what is kept. Under `sending_`.
  void WriteUnsent();
  /// Ends the connection and forgets what was kept; false. Under `sending_`.
  bool Fail();
  void Close();

  int handle_ = -1;
  int interruption_;
  /// Tells `Recv` that there is something more to write.
  int wakeUp_;
  std::mutex sending_;
  /// What `Send` was given and the connection has not taken, in order; of the first, `written_` bytes went out.
  std::deque<std::string> unsent_;
  std::size_t unsentBytes_ = 0, written_ = 0;
};
