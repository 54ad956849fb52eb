// A client socket that connects and receives on a thread of its own.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <thread>

/// The public operations belong to the main thread; the `On...` reports come on the receive thread, but for the
/// failure of a connection that could not have a thread, which `Connect` reports itself.
/// The destructor of the class that hears them has to call `Close`.
class NwAsyncSocketX {
 public:
  virtual ~NwAsyncSocketX() { Close(); }

  /// Closes the present connection and starts another; `OnConnected` tells how that went.
  void Connect(const std::string& host, std::uint16_t port);
  /// Does not wait for the network. Nothing is reported once it has returned.
  void Close();
  /// Never waits for the network: the receive thread writes what the connection does not take at once. False when the
  /// connection is not up, or when it ends here because it failed or has too much unread.
  bool Send(std::string_view bytes);

 protected:
  /// After a failure nothing more is reported.
  virtual void OnConnected(bool ok) = 0;
  /// Takes what it can use off the front of the bytes received so far. False ends the connection.
  virtual bool OnReceive(std::string& received) = 0;
  virtual void OnClose() = 0;

 private:
  struct WorkerThreadContext;

  void Receive(WorkerThreadContext& context, bool connected);

  std::shared_ptr<WorkerThreadContext> context_;
  std::thread thread_;
};
