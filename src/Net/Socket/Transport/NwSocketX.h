// One TCP connection whose waits another thread can cut short.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <string_view>

struct addrinfo;

class NwSocketX {
 public:
  using Addresses = std::shared_ptr<const addrinfo>;

  NwSocketX();
  ~NwSocketX();
  NwSocketX(const NwSocketX&) = delete;
  NwSocketX& operator=(const NwSocketX&) = delete;

  /// Null for an unknown host. This is the one wait that cannot be interrupted.
  static Addresses Resolve(const std::string& host, std::uint16_t port);

  /// Tries the addresses in order until one accepts.
  bool Connect(const Addresses& addresses);
  /// Whether all bytes went out.
  bool Send(std::string_view bytes);
  /// Waits for bytes. Empty once the peer has closed, on an error and after `Interrupt`.
  std::string_view Recv(std::span<char> buffer);
  /// Ends the connection but keeps the descriptor, which another thread may be using.
  void Shutdown();
  /// Makes `Connect` and `Recv` give up, now and from now on.
  void Interrupt();

 private:
  bool ConnectTo(const addrinfo& address);
  bool WaitFor(short events, int milliseconds = -1) const;
  void Close();

  int handle_ = -1;
  int interruption_;
};
