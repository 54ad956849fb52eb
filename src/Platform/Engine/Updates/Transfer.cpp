#include "Platform/Engine/Updates/Transfer.h"

#include <curl/curl.h>

#include <memory>

#include "Platform/Engine/Updates/Origin.h"

namespace engine::updates {
namespace {

constexpr long CONNECT_SECONDS = 5;
constexpr long SLOWEST_BYTES = 1;
constexpr long SLOW_SECONDS = 5;

struct Receiver {
  std::string* body;
  const TransferOptions* options;
};

std::size_t append(char* bytes, std::size_t size, std::size_t count, void* data) {
  static_cast<Receiver*>(data)->body->append(bytes, size * count);
  return size * count;
}

int onProgress(void* data, curl_off_t total, curl_off_t received, curl_off_t, curl_off_t) {
  const auto& progress = static_cast<Receiver*>(data)->options->progress;
  if (!progress || total < 0 || received < 0) return 0;
  return progress(static_cast<double>(total), static_cast<double>(received)) ? 0 : 1;
}

}  // namespace

TransferResult fetch(const std::string& url, const TransferOptions& options) {
  TransferResult result;
  if (!options.origins.allows(url)) {
    result.libraryCode = CURLE_UNSUPPORTED_PROTOCOL;
    result.error = "the address lies outside the allowed hosts";
    return result;
  }
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle(curl_easy_init(), curl_easy_cleanup);
  CURL* easy = handle.get();
  Receiver receiver{&result.body, &options};
  curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(easy, CURLOPT_FOLLOWLOCATION, 0L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(easy, CURLOPT_SSL_VERIFYHOST, 2L);
  if (!options.trustedCertificates.empty()) curl_easy_setopt(easy, CURLOPT_CAINFO, options.trustedCertificates.c_str());
  curl_easy_setopt(easy, CURLOPT_NOPROXY, "localhost,127.0.0.1");
  curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, append);
  curl_easy_setopt(easy, CURLOPT_WRITEDATA, &receiver);
  curl_easy_setopt(easy, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(easy, CURLOPT_XFERINFOFUNCTION, onProgress);
  curl_easy_setopt(easy, CURLOPT_XFERINFODATA, &receiver);
  curl_easy_setopt(easy, CURLOPT_FAILONERROR, 1L);
  curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, CONNECT_SECONDS);
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, SLOWEST_BYTES);
  curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, SLOW_SECONDS);

  const CURLcode outcome = curl_easy_perform(easy);
  curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &result.status);
  result.succeeded = outcome == CURLE_OK && result.status >= 200 && result.status <= 299;
  if (outcome != CURLE_OK) {
    result.libraryCode = outcome;
    result.error = curl_easy_strerror(outcome);
  } else if (!result.succeeded) {
    result.error = "HTTP status " + std::to_string(result.status);
  }
  if (!result.succeeded) result.body.clear();
  return result;
}

}  // namespace engine::updates
