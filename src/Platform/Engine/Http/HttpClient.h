// The HTTP client: one ordered queue, and immediate transfers beside it.
#pragma once

#include <chrono>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace engine {

enum class HttpMethod { Get, Post };

struct HttpRequest {
  /// Only http and https are spoken; an address without a scheme is http.
  std::string url;
  HttpMethod method = HttpMethod::Get;
  /// Any bytes; announced as form data.
  std::string body;
  /// Off for an address that must be answered by its own host.
  bool followRedirects = true;
};

struct HttpResponse {
  /// The transfer completed with a status from 200 to 299.
  bool succeeded = false;
  long status = 0;
  std::string body;
  std::string error;
};

struct HttpTimeouts {
  std::chrono::milliseconds connect = std::chrono::seconds(30);
  std::chrono::milliseconds transfer = std::chrono::seconds(60);
  std::chrono::seconds dnsCache{60};
};

struct HttpOptions {
  HttpTimeouts timeouts;
  std::vector<std::string> resolveList;
  std::filesystem::path trustedCertificates;
};

class HttpWorker;

/// All transfers share one cookie jar, which is kept in memory. Main thread only: a handler is
/// called there, once, on a later frame, and never after the end of the run.
class HttpClient {
 public:
  using Handler = std::function<void(const HttpResponse&)>;

  HttpClient();
  ~HttpClient();

  /// Starts when everything that was queued before it has ended. The handler may be empty.
  void send(HttpRequest request, Handler handler);
  void sendImmediate(HttpRequest request, Handler handler);
  /// Whether some transfer's handler has yet to run.
  bool busy() const { return !handlers_->empty(); }

  // Each applies to the transfers sent from now on.
  void setTimeouts(HttpTimeouts timeouts) { options_.timeouts = timeouts; }
  /// Caps whatever time-outs are set, before or later.
  void limitTimeouts(std::chrono::milliseconds limit) { timeoutLimit_ = limit; }
  /// Entries are "host:port:address".
  void setResolveList(std::vector<std::string> list) { options_.resolveList = std::move(list); }
  /// A PEM file that takes the place of the system's certificates.
  void trustCertificates(std::filesystem::path file) { options_.trustedCertificates = std::move(file); }
  const HttpOptions& options() const { return options_; }

 private:
  using Handlers = std::map<int, Handler>;

  void start(HttpRequest request, Handler handler, bool queued);

  HttpOptions options_;
  std::chrono::milliseconds timeoutLimit_ = std::chrono::milliseconds::max();
  int lastId_ = 0;
  std::shared_ptr<Handlers> handlers_ = std::make_shared<Handlers>();
  std::unique_ptr<HttpWorker> worker_;
};

HttpClient& http();

}  // namespace engine
