#include "Platform/Engine/Http/HttpWorker.h"

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <cstdlib>

#include "Platform/Engine/Base/Log.h"
#include "Platform/Engine/Base/Threads.h"
#include "Platform/Engine/Updates/Origin.h"

namespace engine {
namespace {

constexpr char spokenProtocols[] = "http,https";
constexpr int mostRedirects = 5;
constexpr int idlePollMilliseconds = 60'000;

/// The body as it is unpacked, against its bound.
struct Body {
  std::string bytes;
  BodyBound bound;
  bool tooLarge = false;
};

/// Anything short of the whole count stops the transfer, before a byte past the bound is kept.
std::size_t appendToBody(char* bytes, std::size_t size, std::size_t count, void* data) {
  auto& body = *static_cast<Body*>(data);
  const std::size_t length = size * count;
  if (body.bytes.size() + length > body.bound.unpacked) {
    body.tooLarge = true;
    return 0;
  }
  body.bytes.append(bytes, length);
  return length;
}

/// The received count is of the bytes on the wire, before they are unpacked.
int watchReceived(void* data, curl_off_t, curl_off_t received, curl_off_t, curl_off_t) {
  auto& body = *static_cast<Body*>(data);
  if (received < 0 || static_cast<std::uint64_t>(received) <= body.bound.raw) return 0;
  body.tooLarge = true;
  return 1;
}

/// A proxy cannot reach this computer's own servers.
std::string hostsWithoutProxy() {
  const char* own = std::getenv("no_proxy");
  if (!own) own = std::getenv("NO_PROXY");
  const std::string listed = own ? own : "";
  return listed == "*" ? listed : "localhost,127.0.0.1," + listed;
}

}  // namespace

class HttpWorker::Transfer {
 public:
  Transfer(HttpJob job, CURLSH* cookieJar)
      : job_(std::move(job)), redirectHosts_(job_.redirectHosts), posting_(job_.request.method == HttpMethod::Post) {
    body_.bound = job_.bound;
    set(CURLOPT_SHARE, cookieJar);
    set(CURLOPT_COOKIEFILE, "");
    set(CURLOPT_NOSIGNAL, 1L);
    set(CURLOPT_QUICK_EXIT, 1L);  // Stopping does not wait for a name lookup.
    set(CURLOPT_ACCEPT_ENCODING, "");
    set(CURLOPT_WRITEFUNCTION, appendToBody);
    set(CURLOPT_WRITEDATA, &body_);
    set(CURLOPT_NOPROGRESS, 0L);
    set(CURLOPT_XFERINFOFUNCTION, watchReceived);
    set(CURLOPT_XFERINFODATA, &body_);
    // A body announced larger than its bound is refused before it comes.
    set(CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(std::min<std::uint64_t>(job_.bound.raw, INT64_MAX)));
    applyRequest();
    applyOptions();
  }
  ~Transfer() {
    curl_easy_cleanup(handle_);
    curl_slist_free_all(resolveList_);
  }
  Transfer(const Transfer&) = delete;
  Transfer& operator=(const Transfer&) = delete;

  CURL* handle() const { return handle_; }
  bool queued() const { return job_.queued; }

  /// Whether the transfer, ended with `outcome`, goes on to where its answer redirects it; it is out of its multi
  /// handle. Redirects are followed here rather than by curl, so that each is looked at before a byte goes: one to
  /// another host only where its kind's hosts allow it, and never with the request's body.
  bool redirect(CURLcode outcome) {
    long status = 0;
    curl_easy_getinfo(handle_, CURLINFO_RESPONSE_CODE, &status);
    const char* next = nullptr;
    if (outcome != CURLE_OK || !job_.request.followRedirects || !isRedirect(status) ||
        curl_easy_getinfo(handle_, CURLINFO_REDIRECT_URL, &next) != CURLE_OK || !next)
      return false;
    if (++redirects_ > mostRedirects) {
      refusal_ = curl_easy_strerror(CURLE_TOO_MANY_REDIRECTS);
      return false;
    }
    // 301 and 302 turn a post into a get, as every client does, and 303 any request; 307 and 308 send it again.
    const bool sendsBody = posting_ && (status == 307 || status == 308);
    const std::string to = next;
    // An address without a scheme is http's.
    const std::string& sent = job_.request.url;
    const bool own = updates::sameOrigin(to, sent.find("://") == std::string::npos ? "http://" + sent : sent);
    if (!own && (sendsBody || !redirectHosts_.allows(to))) {
      // The address is not told: it may carry what the request carried.
      refusal_ = sendsBody ? "a redirect that would send the request's body to another host is not followed"
                           : "a redirect to a host or scheme beyond the request's is not followed";
      return false;
    }
    set(CURLOPT_URL, to.c_str());
    if (posting_ && !sendsBody) {
      set(CURLOPT_HTTPGET, 1L);
      posting_ = false;
    }
    // The hops share the transfer's time.
    const auto spent = std::chrono::duration_cast<std::chrono::milliseconds>(std::chrono::steady_clock::now() - began_);
    set(CURLOPT_TIMEOUT_MS,
        static_cast<long>(std::max<std::int64_t>(job_.options.timeouts.transfer.count() - spent.count(), 1)));
    body_.bytes.clear();
    body_.tooLarge = false;
    return true;
  }

  void report(CURLcode outcome) {
    curl_easy_getinfo(handle_, CURLINFO_RESPONSE_CODE, &response_.status);
    if (!refusal_.empty()) {
      response_.error = refusal_;
      job_.report(std::move(response_));
      return;
    }
    response_.tooLarge = body_.tooLarge || outcome == CURLE_FILESIZE_EXCEEDED;
    response_.succeeded =
        outcome == CURLE_OK && !response_.tooLarge && response_.status >= 200 && response_.status <= 299;
    if (!response_.tooLarge) response_.body = std::move(body_.bytes);
    if (response_.succeeded && job_.request.digest) response_.digested = job_.request.digest(response_.body);
    if (response_.tooLarge) {
      response_.error = "the answer is larger than allowed";
    } else if (outcome != CURLE_OK) {
      response_.error = curl_easy_strerror(outcome);
    } else if (!response_.succeeded) {
      response_.error = "HTTP status " + std::to_string(response_.status);
    }
    job_.report(std::move(response_));
  }

 private:
  static bool isRedirect(long status) {
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
  }

  template <class T>
  void set(CURLoption option, T value) {
    curl_easy_setopt(handle_, option, value);
  }

  void applyRequest() {
    const HttpRequest& request = job_.request;
    set(CURLOPT_URL, request.url.c_str());
    set(CURLOPT_DEFAULT_PROTOCOL, "http");
    set(CURLOPT_PROTOCOLS_STR, spokenProtocols);
    set(CURLOPT_FOLLOWLOCATION, 0L);
    set(CURLOPT_NOPROXY, hostsWithoutProxy().c_str());
    if (request.method == HttpMethod::Post) {
      set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(request.body.size()));
      set(CURLOPT_POSTFIELDS, request.body.data());
    }
  }

  void applyOptions() {
    const HttpOptions& options = job_.options;
    set(CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(options.timeouts.connect.count()));
    set(CURLOPT_TIMEOUT_MS, static_cast<long>(options.timeouts.transfer.count()));
    set(CURLOPT_DNS_CACHE_TIMEOUT, static_cast<long>(options.timeouts.dnsCache.count()));
    for (const std::string& entry : options.resolveList) resolveList_ = curl_slist_append(resolveList_, entry.c_str());
    set(CURLOPT_RESOLVE, resolveList_);
    if (!options.trustedCertificates.empty()) set(CURLOPT_CAINFO, options.trustedCertificates.c_str());
  }

  HttpJob job_;
  updates::OriginRule redirectHosts_;
  bool posting_ = false;
  int redirects_ = 0;
  /// Why a redirect was not followed.
  std::string refusal_;
  std::chrono::steady_clock::time_point began_ = std::chrono::steady_clock::now();
  Body body_;
  HttpResponse response_;
  CURL* handle_ = curl_easy_init();
  curl_slist* resolveList_ = nullptr;
};

HttpWorker::HttpWorker() {
  curl_global_init(CURL_GLOBAL_DEFAULT);
  multi_ = curl_multi_init();
  cookieJar_ = curl_share_init();
  curl_share_setopt(cookieJar_, CURLSHOPT_SHARE, CURL_LOCK_DATA_COOKIE);
}

HttpWorker::~HttpWorker() {
  stopping_ = true;
  curl_multi_wakeup(multi_);
  if (thread_.joinable()) thread_.join();
  for (const auto& [handle, transfer] : transfers_) curl_multi_remove_handle(multi_, handle);
  transfers_.clear();
  curl_multi_cleanup(multi_);
  curl_share_cleanup(cookieJar_);
  curl_global_cleanup();
}

void HttpWorker::submit(HttpJob job) {
  if (!startUnlessRunning(thread_, [this] { run(); })) {
    // A computer that has no thread to spare fails the transfer as a server that cannot be reached would; a later one
    // may have the thread.
    logLine("HttpClient >>> no thread is to be had for the transfers");
    return job.report({.error = curl_easy_strerror(CURLE_COULDNT_CONNECT)});
  }
  std::lock_guard guard(lock_);
  submitted_.push_back(std::move(job));
  curl_multi_wakeup(multi_);
}

void HttpWorker::dispose(std::any digested) {
  if (!digested.has_value()) return;
  std::lock_guard guard(lock_);
  disposed_.push_back(std::move(digested));
  curl_multi_wakeup(multi_);
}

void HttpWorker::run() {
  while (!stopping_) {
    startDueJobs();
    int running = 0;
    curl_multi_perform(multi_, &running);
    if (!reportEndedTransfers()) curl_multi_poll(multi_, nullptr, 0, idlePollMilliseconds, nullptr);
  }
}

void HttpWorker::startDueJobs() {
  std::vector<HttpJob> jobs;
  std::vector<std::any> disposed;
  {
    std::lock_guard guard(lock_);
    jobs.swap(submitted_);
    disposed.swap(disposed_);
  }
  disposed.clear();
  for (HttpJob& job : jobs) {
    if (job.queued) {
      queue_.push_back(std::move(job));
    } else {
      start(std::move(job));
    }
  }
  if (queuedJobRuns_ || queue_.empty()) return;
  queuedJobRuns_ = true;
  start(std::move(queue_.front()));
  queue_.pop_front();
}

void HttpWorker::start(HttpJob job) {
  auto transfer = std::make_unique<Transfer>(std::move(job), cookieJar_);
  CURL* handle = transfer->handle();
  transfers_[handle] = std::move(transfer);
  curl_multi_add_handle(multi_, handle);
}

bool HttpWorker::reportEndedTransfers() {
  bool any = false;
  int left = 0;
  while (const CURLMsg* message = curl_multi_info_read(multi_, &left)) {
    const CURLcode outcome = message->data.result;
    CURL* handle = message->easy_handle;
    curl_multi_remove_handle(multi_, handle);
    any = true;
    if (transfers_.at(handle)->redirect(outcome)) {
      curl_multi_add_handle(multi_, handle);
      continue;
    }
    const auto transfer = std::move(transfers_.extract(handle).mapped());
    if (transfer->queued()) queuedJobRuns_ = false;
    transfer->report(outcome);
  }
  return any;
}

}  // namespace engine
