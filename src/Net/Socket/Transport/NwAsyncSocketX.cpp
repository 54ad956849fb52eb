#include "Net/Socket/Transport/NwAsyncSocketX.h"

#include <array>
#include <atomic>
#include <system_error>

#include "Net/Socket/Transport/NwSocketX.h"

namespace {

constexpr std::size_t MAX_HOST_LENGTH = 255;
constexpr std::size_t RECEIVE_SIZE = 4096;

}  // namespace

/// What one connection's thread shares with the main thread. Each has a socket of its own, so a
/// thread that was told to stop cannot touch a newer connection.
struct NwAsyncSocketX::WorkerThreadContext {
  enum class State { Resolving, Connecting, Connected, Stopped };

  /// Fails when the main thread has stopped the connection meanwhile.
  bool advance(State from, State to) { return state.compare_exchange_strong(from, to); }

  NwSocketX socket;
  std::atomic<State> state = State::Resolving;
};

void NwAsyncSocketX::Connect(const std::string& host, std::uint16_t port) {
  using enum WorkerThreadContext::State;
  Close();
  context_ = std::make_shared<WorkerThreadContext>();
  try {
    thread_ = std::thread([this, context = context_, host = host.substr(0, MAX_HOST_LENGTH), port] {
      const NwSocketX::Addresses addresses = NwSocketX::Resolve(host, port);
      if (context->advance(Resolving, Connecting)) Receive(*context, context->socket.Connect(addresses));
    });
  } catch (const std::system_error&) {
    // A computer that has no thread to spare fails this connection as a server that cannot be reached would; a later
    // one may have its thread.
    context_->state = Stopped;
    OnConnected(false);
  }
}

void NwAsyncSocketX::Receive(WorkerThreadContext& context, bool connected) {
  using enum WorkerThreadContext::State;
  if (!context.advance(Connecting, connected ? Connected : Stopped)) return;
  OnConnected(connected);
  if (!connected) return;

  std::string received;
  std::array<char, RECEIVE_SIZE> buffer;
  for (std::string_view bytes; !(bytes = context.socket.Recv(buffer)).empty();) {
    received += bytes;
    if (!OnReceive(received)) break;
  }
  context.socket.Shutdown();
  if (context.advance(Connected, Stopped)) OnClose();
}

void NwAsyncSocketX::Close() {
  using enum WorkerThreadContext::State;
  if (!context_) return;
  // A name lookup can take long. Its thread is left to end by itself and never touches this object.
  const bool resolving = context_->state.exchange(Stopped) == Resolving;
  context_->socket.Interrupt();
  if (thread_.joinable()) resolving ? thread_.detach() : thread_.join();
  context_.reset();
}

bool NwAsyncSocketX::Send(std::string_view bytes) {
  return context_ && context_->state == WorkerThreadContext::State::Connected && context_->socket.Send(bytes);
}
