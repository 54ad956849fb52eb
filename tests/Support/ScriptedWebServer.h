// A loopback HTTP server that answers as one test tells it to, and remembers what it was asked.
#pragma once

#include <condition_variable>
#include <filesystem>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace httplib {
class Server;
}

namespace support {

struct SeenRequest {
  std::string method;
  /// The path with its query, as it travelled.
  std::string target;
  std::string body;
  std::string cookie;
};

struct ScriptedReply {
  std::string body;
  int status = 200;
  std::vector<std::pair<std::string, std::string>> headers;
  /// Waits for `release()`.
  bool held = false;
  /// The connection ends in the middle of the body.
  bool cut = false;
  /// The body comes in chunks of 64 KiB, its length never announced.
  bool chunked = false;
  /// The body comes a byte every tenth of a second, and never ends, until the client gives up.
  bool trickles = false;
};

class ScriptedWebServer {
 public:
  /// Runs on the server's threads, one call at a time.
  using Script = std::function<ScriptedReply(const SeenRequest&)>;

  ScriptedWebServer();
  /// Speaks https with a new self-signed certificate, which it writes to the file.
  explicit ScriptedWebServer(const std::filesystem::path& certificateFile);
  ~ScriptedWebServer();

  int port() const { return port_; }
  /// "127.0.0.1:port", without a scheme.
  std::string host() const;

  void follow(Script script);
  void answer(ScriptedReply reply);
  /// Lets go of the held replies, present and future.
  void release();
  std::vector<SeenRequest> requests() const;

 private:
  void listen(std::unique_ptr<httplib::Server> server);
  ScriptedReply replyTo(const SeenRequest& request);

  std::unique_ptr<httplib::Server> server_;
  int port_ = 0;
  mutable std::mutex lock_;
  std::condition_variable releasing_;
  bool released_ = false;
  Script script_ = [](const SeenRequest&) { return ScriptedReply{.status = 404}; };
  std::vector<SeenRequest> requests_;
  std::thread thread_;
};

/// Steps frames, in which no game time passes, until `done`; fails the test after 20 real seconds.
void stepUntil(const std::function<bool()>& done);
/// The same, until every transfer's handler has run.
void finishTransfers();
/// The same, and gives the longest of its steps in milliseconds: a step held long is a frozen game. A step is timed on
/// the processor, which a busy machine does not stretch as it does the wall clock.
double longestStepToFinishTransfers();
/// Steps as stepUntil does, and gives the longest of its steps in milliseconds, timed on the processor.
double longestStepUntil(const std::function<bool()>& done);

}  // namespace support
