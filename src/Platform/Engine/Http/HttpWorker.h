// The thread on which the HTTP client runs all its transfers.
#pragma once

#include <curl/curl.h>

#include <atomic>
#include <deque>
#include <mutex>
#include <thread>

#include "Platform/Engine/Http/HttpClient.h"

namespace engine {

struct HttpJob {
  HttpRequest request;
  HttpOptions options;
  BodyBound bound;
  /// Where a redirect may lead beside the request's own host.
  std::string redirectHosts;
  bool queued = false;
  /// Called on the worker's thread, or in `submit` where the worker cannot have its thread.
  std::function<void(HttpResponse)> report;
};

class HttpWorker {
 public:
  HttpWorker();
  /// Abandons what is under way.
  ~HttpWorker();

  /// Starts the thread with the first job; where the computer has no thread to spare the job fails at once, as one to
  /// a server out of reach, and the next job tries again.
  void submit(HttpJob job);
  /// Lets go of what a digest made, on the worker's thread, once its handler is done with it.
  void dispose(std::any digested);

 private:
  class Transfer;

  void run();
  void startDueJobs();
  void start(HttpJob job);
  /// Returns whether any transfer had ended.
  bool reportEndedTransfers();

  CURLM* multi_ = nullptr;
  CURLSH* cookieJar_ = nullptr;
  std::atomic<bool> stopping_ = false;
  std::mutex lock_;
  std::vector<HttpJob> submitted_;
  std::vector<std::any> disposed_;

  // The thread's own.
  std::deque<HttpJob> queue_;
  bool queuedJobRuns_ = false;
  std::map<CURL*, std::unique_ptr<Transfer>> transfers_;

  std::thread thread_;
};

}  // namespace engine
