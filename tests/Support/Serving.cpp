/*
 * Starts a bound httplib server on a thread of its own and waits for a promise that the server's
 * task queue factory keeps once the workers are made.
 */
#include "Support/Serving.h"

#include <httplib.h>

#include <chrono>
#include <future>
#include <memory>
#include <stdexcept>

using namespace std::chrono_literals;

namespace support {

void serveOn(httplib::Server& server, std::thread& thread) {
  auto ready = std::make_shared<std::promise<void>>();
  std::future<void> started = ready->get_future();
  server.new_task_queue = [ready]() mutable -> httplib::TaskQueue* {
    auto* workers = new httplib::ThreadPool(CPPHTTPLIB_THREAD_POOL_COUNT);
    if (ready) ready->set_value();
    // Setting a promise twice throws, so the factory gives it up after its first call.
    ready = nullptr;
    return workers;
  };
  thread = std::thread([&server] { server.listen_after_bind(); });
  if (started.wait_for(20s) != std::future_status::ready) throw std::runtime_error("the web server did not start");
}

}  // namespace support
