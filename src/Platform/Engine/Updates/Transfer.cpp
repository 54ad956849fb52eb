/*
 * Performs one curl transfer to its end on the calling thread, into memory or a file. `fetch`
 * checks the address against the allowed origins, opens the target file if there is one, and hands
 * curl two callbacks that run inside `curl_easy_perform`: `append` stores the body and
 * `onProgress` lets the caller stop. Both reach their state through one Receiver on `fetch`'s
 * stack. Afterwards `fetch` closes the file, picks the error text and drops what a failed transfer
 * left.
 */
#include "Platform/Engine/Updates/Transfer.h"

#include <curl/curl.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <memory>
#include <system_error>

#include "Platform/Engine/Updates/Origin.h"

namespace engine::updates {
namespace {

constexpr long CONNECT_SECONDS = 5;
/// Below this for SLOW_SECONDS, a transfer is given up: a server that sends a byte a second would hold a package of
/// megabytes for weeks, while the slowest mobile networks carry some kilobytes a second.
constexpr long SLOWEST_BYTES = 256;
constexpr long SLOW_SECONDS = 5;

struct FileCloser {
  void operator()(std::FILE* file) const { std::fclose(file); }
};

// What the callbacks share during one `fetch`. A null `file` sends the body to `result->body`;
// `unwritten` lets a failed write be told apart from the size refusal, since curl reports the same
// code for both.
struct Receiver {
  TransferResult* result;
  const TransferOptions* options;
  std::unique_ptr<std::FILE, FileCloser> file;
  bool unwritten = false;
};

/// Anything short of the whole count stops the transfer.
std::size_t append(char* bytes, std::size_t size, std::size_t count, void* data) {
  auto& receiver = *static_cast<Receiver*>(data);
  TransferResult& result = *receiver.result;
  const std::size_t length = size * count;
  // Checked before anything is stored: with a limit of 100 and 90 bytes received, 10 more pass and
  // 11 are refused.
  if (result.size + length > receiver.options->largestBody) {
    result.tooLarge = true;
    return 0;
  }
  if (receiver.file) {
    if (std::fwrite(bytes, 1, length, receiver.file.get()) != length) {
      receiver.unwritten = true;
      return 0;
    }
  } else {
    result.body.append(bytes, length);
  }
  result.size += length;
  return length;
}

/// For its owner only, as every file of the data folder.
std::unique_ptr<std::FILE, FileCloser> createFile(const std::filesystem::path& path) {
  const int descriptor = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, S_IRUSR | S_IWUSR);
  if (descriptor < 0) return nullptr;
  std::FILE* file = ::fdopen(descriptor, "wb");
  // No FILE has taken over the descriptor yet, so it has to be closed by hand.
  if (!file) ::close(descriptor);
  return std::unique_ptr<std::FILE, FileCloser>(file);
}

// Turns the caller's "true to go on" into curl's convention, where any value but 0 aborts the
// transfer.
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
  Receiver receiver{&result, &options, nullptr};
  if (!options.into.empty() && !(receiver.file = createFile(options.into))) {
    result.error = "cannot create the file";
    return result;
  }
  std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> handle(curl_easy_init(), curl_easy_cleanup);
  CURL* easy = handle.get();
  curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
  curl_easy_setopt(easy, CURLOPT_PROTOCOLS_STR, "http,https");
  // A redirect could lead to a host that `allows` has not seen. It ends as a 3xx status instead,
  // which the range check below turns into a failure.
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
  // Statuses from 400 up fail the transfer, so an error page is not taken for the body.
  curl_easy_setopt(easy, CURLOPT_FAILONERROR, 1L);
  curl_easy_setopt(easy, CURLOPT_CONNECTTIMEOUT, CONNECT_SECONDS);
  // Keeps curl from using signals for its timeouts, which matters when transfers run on threads
  // other than the main one.
  curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(easy, CURLOPT_LOW_SPEED_LIMIT, SLOWEST_BYTES);
  curl_easy_setopt(easy, CURLOPT_LOW_SPEED_TIME, SLOW_SECONDS);
  // A body announced larger is refused before it comes.
  curl_easy_setopt(easy, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(options.largestBody));

  const CURLcode outcome = curl_easy_perform(easy);
  curl_easy_getinfo(easy, CURLINFO_RESPONSE_CODE, &result.status);
  if (outcome == CURLE_FILESIZE_EXCEEDED) result.tooLarge = true;
  // Closing flushes the buffered bytes, so a full disk may show only here. `release` keeps the
  // Receiver from closing the file again.
  const bool closed = !receiver.file || std::fclose(receiver.file.release()) == 0;
  result.succeeded = outcome == CURLE_OK && closed && result.status >= 200 && result.status <= 299;
  // The size comes first because a refusal in `append` reaches curl as a mere write error, whose
  // text would hide the cause. A 302 gets as far as the last branch: curl reports success, so
  // `libraryCode` stays 0 and the error reads "HTTP status 302".
  if (result.tooLarge) {
    result.error = "the answer is larger than allowed";
  } else if (receiver.unwritten || !closed) {
    result.error = "cannot write the file";
  } else if (outcome != CURLE_OK) {
    result.error = curl_easy_strerror(outcome);
  } else if (!result.succeeded) {
    result.error = "HTTP status " + std::to_string(result.status);
  }
  if (outcome != CURLE_OK) result.libraryCode = outcome;
  if (!result.succeeded) {
    result.body.clear();
    if (!options.into.empty()) {
      std::error_code ignored;
      std::filesystem::remove(options.into, ignored);
    }
  }
  return result;
}

}  // namespace engine::updates
