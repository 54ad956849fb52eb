// The HTTP client: one ordered queue, and immediate transfers beside it.
#pragma once

#include <any>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class HttpMethod { Get, Post };

/// What a request fetches. Every request names its kind, and every kind has its bound, so that no answer comes in
/// without one.
enum class HttpKind {
  /// A web reply: the web server's answers, the online variables, a page's or an upload's answer.
  Reply,
  /// A picture: an avatar, a room's icon, an attached game's picture.
  Picture,
  /// An attached game's answer to the check for its update.
  UpdateAnswer,
  /// A recorded game, for its replay.
  Recording,
};

/// How large a body may grow: past either, the transfer stops there and fails as a failed transfer does.
struct BodyBound {
  /// The bytes as they come over the wire.
  std::uint64_t raw = 0;
  /// The bytes once unpacked from their content encoding, counted as they are unpacked.
  std::uint64_t unpacked = 0;
};

/// The bounds of the bodies of each kind. These are their defaults; the settings may lay others over them.
struct HttpBounds {
  BodyBound reply{4 << 20, 16 << 20};
  BodyBound picture{16 << 20, 16 << 20};
  BodyBound updateAnswer{1 << 20, 4 << 20};
  BodyBound recording{8 << 20, 16 << 20};

  BodyBound& of(HttpKind kind);
  const BodyBound& of(HttpKind kind) const { return const_cast<HttpBounds*>(this)->of(kind); }
};

/// Where a redirect of each kind may lead beside the host that its request was sent to, as lists of hosts divided by
/// commas: "host[:port]" over HTTPS, "http://host[:port]" over plain HTTP too. A redirect elsewhere, to a scheme
/// other than http and https, or that would send a request's body to another host than its own, is not followed,
/// and the request fails as a failed request does. These are their defaults; the settings may lay others over them.
struct HttpRedirectHosts {
  std::string reply;
  std::string picture;
  std::string updateAnswer;
  std::string recording;

  std::string& of(HttpKind kind);
  const std::string& of(HttpKind kind) const { return const_cast<HttpRedirectHosts*>(this)->of(kind); }
};

struct HttpRequest {
  /// Only http and https are spoken; an address without a scheme is http.
  std::string url;
  HttpMethod method = HttpMethod::Get;
  /// Any bytes; announced as form data.
  std::string body;
  /// Off for an address that must be answered by its own host. On, a redirect is followed where its kind's hosts
  /// allow (`HttpRedirectHosts`).
  bool followRedirects = true;
  /// Where work on a body is too long for a frame, such as decoding a picture: it runs on the client's own thread,
  /// on a body that came whole with success, and the handler finds what it made in `digested`. Without one, the
  /// digest of the request's kind runs, if it has one.
  std::function<std::any(std::string_view body)> digest;
};

struct HttpResponse {
  /// The transfer completed with a status from 200 to 299.
  bool succeeded = false;
  long status = 0;
  /// Nothing of a body that grew past its bound.
  std::string body;
  std::string error;
  /// The body grew past the bound of its kind.
  bool tooLarge = false;
  /// What the request's digest made of the body; nothing without one, or where the transfer failed.
  std::any digested;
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
  using Digest = std::function<std::any(std::string_view body)>;

  HttpClient();
  ~HttpClient();

  /// Starts when everything that was queued before it has ended. The handler may be empty.
  void send(HttpKind kind, HttpRequest request, Handler handler);
  void sendImmediate(HttpKind kind, HttpRequest request, Handler handler);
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
  /// Apply to the transfers sent from now on.
  void setBounds(const HttpBounds& bounds) { bounds_ = bounds; }
  const HttpBounds& bounds() const { return bounds_; }
  /// Apply to the transfers sent from now on.
  void setRedirectHosts(HttpRedirectHosts hosts) { redirectHosts_ = std::move(hosts); }
  const HttpRedirectHosts& redirectHosts() const { return redirectHosts_; }
  /// Every body of the kind gets it where its request names none: a kind whose bodies all want the same work has it
  /// done without each request asking. Applies to the transfers sent from now on.
  void setDigest(HttpKind kind, Digest digest) { digests_[kind] = std::move(digest); }

 private:
  using Handlers = std::map<int, Handler>;

  void start(HttpKind kind, HttpRequest request, Handler handler, bool queued);

  HttpOptions options_;
  HttpBounds bounds_;
  HttpRedirectHosts redirectHosts_;
  std::map<HttpKind, Digest> digests_;
  std::chrono::milliseconds timeoutLimit_ = std::chrono::milliseconds::max();
  int lastId_ = 0;
  std::shared_ptr<Handlers> handlers_ = std::make_shared<Handlers>();
  /// Shared with the handlers' reports, which hand it what they are done with.
  std::shared_ptr<HttpWorker> worker_;
};

HttpClient& http();

}  // namespace engine
