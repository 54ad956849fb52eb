#include "Platform/Engine/Http/HttpClient.h"

#include <algorithm>

#include "Platform/Engine/Base/Scheduler.h"
#include "Platform/Engine/Base/Shared.h"
#include "Platform/Engine/Http/HttpWorker.h"

namespace engine {

namespace {

/// What a set keeps for each kind of request: a kind without its field does not compile.
template <class Set>
auto& ofKind(Set& set, HttpKind kind) {
  switch (kind) {
    case HttpKind::Reply:
      return set.reply;
    case HttpKind::Picture:
      return set.picture;
    case HttpKind::UpdateAnswer:
      return set.updateAnswer;
    case HttpKind::Recording:
      return set.recording;
  }
  return set.reply;  // Not reached.
}

}  // namespace

BodyBound& HttpBounds::of(HttpKind kind) { return ofKind(*this, kind); }

std::string& HttpRedirectHosts::of(HttpKind kind) { return ofKind(*this, kind); }

HttpClient::HttpClient() = default;
HttpClient::~HttpClient() = default;

void HttpClient::send(HttpKind kind, HttpRequest request, Handler handler) {
  start(kind, std::move(request), std::move(handler), true);
}

void HttpClient::sendImmediate(HttpKind kind, HttpRequest request, Handler handler) {
  start(kind, std::move(request), std::move(handler), false);
}

void HttpClient::start(HttpKind kind, HttpRequest request, Handler handler, bool queued) {
  // The handler stays on this thread, since it may hold objects; the worker only knows its id.
  const int id = ++lastId_;
  handlers_->emplace(id, std::move(handler));
  if (!worker_) worker_ = std::make_shared<HttpWorker>();
  auto report = [mailbox = scheduler().mailbox(), watch = std::weak_ptr(handlers_), id,
                 worker = std::weak_ptr(worker_)](HttpResponse response) {
    mailbox->post([watch, id, worker, response = std::move(response)]() mutable {
      const auto handlers = watch.lock();
      if (!handlers) return;
      if (const Handler handler = std::move(handlers->extract(id).mapped())) handler(response);
      // What a digest made of a body of megabytes, such as a parsed reply, takes a good part of a frame to free.
      if (const auto own = worker.lock()) own->dispose(std::move(response.digested));
    });
  };

  if (const auto digest = digests_.find(kind); !request.digest && digest != digests_.end())
    request.digest = digest->second;
  HttpOptions options = options_;
  options.timeouts.connect = std::min(options.timeouts.connect, timeoutLimit_);
  options.timeouts.transfer = std::min(options.timeouts.transfer, timeoutLimit_);
  worker_->submit(
      {std::move(request), std::move(options), bounds_.of(kind), redirectHosts_.of(kind), queued, std::move(report)});
}

HttpClient& http() { return shared<HttpClient>(); }

}  // namespace engine
