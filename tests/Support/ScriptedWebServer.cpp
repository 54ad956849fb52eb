/*
 * Runs an httplib server on a thread of its own and lets the test decide each answer. A request is
 * recorded, handed to the current script, perhaps held back, and then written out in the way the
 * reply asks for. The test's thread and the server's threads share the script, the request list
 * and the release flag under one lock. The functions at the end drive the engine's scheduler from
 * the test's thread until the client's side is done.
 */
#include "Support/ScriptedWebServer.h"

#include <gtest/gtest.h>
#include <httplib.h>
#include <openssl/pem.h>

#include <chrono>
#include <thread>

#include "Platform/Engine/Base/Scheduler.h"
#include "Platform/Engine/Http/HttpClient.h"
#include "Support/ProcessorTime.h"
#include "Support/Serving.h"

using namespace std::chrono_literals;
using support::processorTime;

namespace support {
namespace {

constexpr char loopback[] = "127.0.0.1";

std::unique_ptr<httplib::Server> makeSecureServer(const std::filesystem::path& certificateFile) {
  const std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)> key(EVP_EC_gen("P-256"), EVP_PKEY_free);
  const std::unique_ptr<X509, decltype(&X509_free)> certificate(X509_new(), X509_free);
  X509_NAME* name = X509_get_subject_name(certificate.get());
  X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, reinterpret_cast<const unsigned char*>(loopback), -1, -1, 0);
  // Issuer and subject are the same name, which makes the certificate self-signed.
  X509_set_issuer_name(certificate.get(), name);
  // Valid from a minute ago, so that a small difference between clocks does no harm, until an hour
  // from now.
  X509_gmtime_adj(X509_getm_notBefore(certificate.get()), -60);
  X509_gmtime_adj(X509_getm_notAfter(certificate.get()), 3600);
  X509_set_pubkey(certificate.get(), key.get());
  // The signature covers the fields above, so it has to come after them.
  X509_sign(certificate.get(), key.get(), EVP_sha256());

  const std::unique_ptr<BIO, decltype(&BIO_free)> file(BIO_new_file(certificateFile.c_str(), "w"), BIO_free);
  PEM_write_bio_X509(file.get(), certificate.get());
  return std::make_unique<httplib::SSLServer>(certificate.get(), key.get());
}

void write(const ScriptedReply& reply, httplib::Response& response) {
  response.status = reply.status;
  for (const auto& [name, value] : reply.headers) response.set_header(name, value);
  // The first flag that is set wins: a trickling reply ignores `chunked` and `cut`, and a chunked
  // one ignores `cut`.
  if (reply.trickles) {
    return response.set_chunked_content_provider("application/octet-stream", [](std::size_t, httplib::DataSink& sink) {
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
      return sink.write("x", 1);
    });
  }
  if (reply.chunked) {
    // The provider runs after this function has returned, so it keeps its own copy of the body. It
    // is called again with the offset reached: 150 KiB go out as 64, 64 and 22.
    return response.set_chunked_content_provider(
        "application/octet-stream", [body = reply.body](std::size_t at, httplib::DataSink& sink) {
          if (at >= body.size()) {
            sink.done();
            return true;
          }
          return sink.write(body.data() + at, std::min<std::size_t>(64 << 10, body.size() - at));
        });
  }
  if (!reply.cut) return response.set_content(reply.body, "application/octet-stream");
  // The full length is announced but half is sent; returning false then makes httplib drop the
  // connection.
  response.set_content_provider(reply.body.size(), "application/octet-stream",
                                [body = reply.body](std::size_t, std::size_t, httplib::DataSink& sink) {
                                  sink.write(body.data(), body.size() / 2);
                                  return false;
                                });
}

}  // namespace

ScriptedWebServer::ScriptedWebServer() { listen(std::make_unique<httplib::Server>()); }

ScriptedWebServer::ScriptedWebServer(const std::filesystem::path& certificateFile) {
  listen(makeSecureServer(certificateFile));
}

ScriptedWebServer::~ScriptedWebServer() {
  // Held replies have to go first: a handler still waiting would keep its server thread busy, and
  // the join would not return.
  release();
  server_->stop();
  thread_.join();
}

void ScriptedWebServer::listen(std::unique_ptr<httplib::Server> server) {
  const auto handle = [this](const httplib::Request& request, httplib::Response& response) {
    write(replyTo({request.method, request.target, request.body, request.get_header_value("Cookie")}), response);
  };
  server_ = std::move(server);
  server_->Get(".*", handle).Post(".*", handle);
  server_->set_keep_alive_max_count(1);  // An idle connection would hold up stopping.
  server_->set_tcp_nodelay(true);
  // Binding happens here rather than on the thread, so the port is known when the constructor
  // returns.
  port_ = server_->bind_to_any_port(loopback);
  serveOn(*server_, thread_);
}

ScriptedReply ScriptedWebServer::replyTo(const SeenRequest& request) {
  // The lock is held while the script runs, so a script must not call this server's `follow`,
  // `release` or `requests`: the mutex is not recursive.
  std::unique_lock guard(lock_);
  // Recorded before any waiting, so a test can see a request whose reply is still held.
  requests_.push_back(request);
  const ScriptedReply reply = script_(request);
  // Waiting gives up the lock, so other requests are answered meanwhile. The reply is already a
  // copy, and a new script does not change it.
  if (reply.held) releasing_.wait(guard, [this] { return released_; });
  return reply;
}

std::string ScriptedWebServer::host() const { return fmt::format("{}:{}", loopback, port_); }

void ScriptedWebServer::follow(Script script) {
  std::lock_guard guard(lock_);
  script_ = std::move(script);
}

void ScriptedWebServer::answer(ScriptedReply reply) {
  follow([reply](const SeenRequest&) { return reply; });
}

void ScriptedWebServer::release() {
  std::lock_guard guard(lock_);
  // Stays set, which is why later held replies pass straight through.
  released_ = true;
  releasing_.notify_all();
}

std::vector<SeenRequest> ScriptedWebServer::requests() const {
  std::lock_guard guard(lock_);
  return requests_;
}

void stepUntil(const std::function<bool()>& done) {
  const auto deadline = std::chrono::steady_clock::now() + 20s;
  while (!done()) {
    // A failed ASSERT returns from this function only; the caller's test goes on unless it checks
    // for the failure.
    ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "waited in vain";
    std::this_thread::sleep_for(200us);
    engine::scheduler().step(0);
  }
}

void finishTransfers() {
  stepUntil([] { return !engine::http().busy(); });
}

double longestStepToFinishTransfers() {
  return longestStepUntil([] { return !engine::http().busy(); });
}

double longestStepUntil(const std::function<bool()>& done) {
  std::chrono::duration<double, std::milli> longest{};
  const auto deadline = std::chrono::steady_clock::now() + 20s;
  while (!done()) {
    // ASSERT_LT needs a function that returns void, so the failure is added by hand and the
    // longest step so far is still returned.
    if (std::chrono::steady_clock::now() > deadline) {
      ADD_FAILURE() << "waited in vain";
      break;
    }
    std::this_thread::sleep_for(200us);
    // The clock starts after the sleep, so only the engine's own step counts. If `done` holds from
    // the start, the result is 0.
    const auto begun = processorTime();
    engine::scheduler().step(0);
    longest = std::max<std::chrono::duration<double, std::milli>>(longest, processorTime() - begun);
  }
  return longest.count();
}

}  // namespace support
