#include "Features/SideGames/Attached/AssetsDownloader.h"

#include <fmt/format.h>

#include <system_error>

#include "Core/Util/MD5.h"
#include "Platform/Engine/Base/Files.h"
#include "Platform/Engine/Base/Log.h"
#include "Platform/Engine/Base/Scheduler.h"
#include "Platform/Engine/Http/HttpClient.h"
#include "Platform/Engine/Updates/Manifest.h"
#include "Platform/Engine/Updates/Transfer.h"
#include "Platform/Engine/Updates/Zip.h"
#include "Platform/Settings/Settings.h"

namespace fs = std::filesystem;

struct AssetsDownloader::Job {
  std::string url;
  fs::path archive;
  std::string packageFolder;
  engine::updates::TransferOptions options;
  engine::updates::Limits limits;
  std::shared_ptr<engine::Mailbox> mainThread;
  std::shared_ptr<std::atomic<bool>> released;
  AssetsDownloader* owner;
  /// The worker's own: the counts last reported, so that a call is posted only when they change.
  double total = -1, received = -1;

  /// True once nobody holds the downloader. It is freed, and joins this thread, only at the end of the frame,
  /// but from its last reference on it neither installs nor calls back. Until the join it stays in memory, so
  /// the worker may ask as well; `released` is read first, since after the join the owner may be freed.
  static bool gone(const std::atomic<bool>& released, const AssetsDownloader& owner) {
    return released || owner.referenceCount() <= 0;
  }
  bool gone() const { return gone(*released, *owner); }

  /// `call` runs on the main thread while the downloader is held.
  void post(std::function<void(AssetsDownloader&)> call) const {
    mainThread->post([released = released, owner = owner, call = std::move(call)] {
      if (!gone(*released, *owner)) call(*owner);
    });
  }
};

namespace {

/// From the last dot to the end, unless a slash follows it.
std::string extensionOf(const std::string& url) {
  const auto dot = url.rfind('.');
  if (dot == std::string::npos || url.find('/', dot) != std::string::npos) return {};
  return url.substr(dot);
}

/// A game's copy holds its manifest, and every file that the manifest gives a digest for matches it.
std::string checkCopy(const fs::path& copy) {
  const auto manifest = engine::updates::Manifest::load((copy / AssetsDownloader::MANIFEST).string());
  if (!manifest) return "the package holds no usable manifest";
  for (const auto& [path, asset] : manifest->assets()) {
    if (asset.sha256.empty() || asset.compressed) continue;
    const auto content = engine::readFile(copy / path, engine::fileBounds().packageFile);
    if (!content || engine::updates::sha256Hex(*content) != asset.sha256)
      return fmt::format("{} does not match its digest", path);
  }
  return {};
}

}  // namespace

engine::updates::Limits AssetsDownloader::limits() {
  const Settings& given = settings();
  return {.largestDownload = static_cast<std::uint64_t>(given.attachedGameLargestDownload),
          .largestFile = static_cast<std::uint64_t>(given.attachedGameLargestFile),
          .largestUnpacked = static_cast<std::uint64_t>(given.attachedGameLargestUnpacked),
          .largestRatio = static_cast<std::uint64_t>(given.attachedGameLargestRatio),
          .mostEntries = static_cast<std::uint64_t>(given.attachedGameMostEntries)};
}

AssetsDownloader::~AssetsDownloader() {
  *released_ = true;
  if (thread_.joinable()) thread_.join();
}

void AssetsDownloader::reportError(ErrorCode code) {
  engine::scheduler().post([released = released_, this, code] {
    if (!Job::gone(*released, *this) && errorCallback_) errorCallback_(code, tag_);
  });
}

void AssetsDownloader::downloadAsync(const std::string& url) {
  // Without an answer the game would stay "downloading" for the rest of the run.
  if (url.empty()) {
    engine::logLine("AssetsDownloader::downloadAsync >>> error: package url is empty");
    return reportError(ErrorCode::NETWORK);
  }
  const std::string extension = extensionOf(url);
  if (extension.empty()) {
    engine::logLine("AssetsDownloader::downloadAsync >>> error: package extension is empty");
    return reportError(ErrorCode::NETWORK);
  }
  if (thread_.joinable()) return engine::logLine("AssetsDownloader::downloadAsync >>> error: already downloading");

  auto job = std::make_shared<Job>();
  job->url = url;
  const std::string archive = MD5(url).toString() + extension;
  if (!engine::updates::isPlainName(archive)) {
    engine::logLine("AssetsDownloader::downloadAsync >>> error: package extension is not a plain name");
    return reportError(ErrorCode::NETWORK);
  }
  job->archive = engine::files().dataFolder() / "smallgame" / archive;
  job->packageFolder = packageFolder_;
  job->limits = limits();
  job->options.origins = engine::updates::OriginRule(settings().attachedGameHosts);
  job->options.largestBody = job->limits.largestDownload;
  job->options.into = job->archive;
  job->options.trustedCertificates = engine::http().options().trustedCertificates;
  job->mainThread = engine::scheduler().mailbox();
  job->released = released_;
  job->owner = this;
  job->options.progress = [job = job.get()](double total, double received) {
    if (total == job->total && received == job->received) return !job->gone();
    job->total = total;
    job->received = received;
    job->post([total, received](AssetsDownloader& owner) {
      if (owner.progressCallback_) owner.progressCallback_(total, received, owner.tag_);
    });
    return !job->gone();
  };
  try {
    thread_ = std::thread(download, std::move(job));
  } catch (const std::system_error&) {
    // A computer that has no thread to spare fails the download as a server that cannot be reached would.
    engine::logLine("AssetsDownloader::downloadAsync >>> error: no thread is to be had for the download");
    reportError(ErrorCode::NETWORK);
  }
}

void AssetsDownloader::download(std::shared_ptr<Job> job) {
  auto fail = [&](ErrorCode code) {
    job->post([code](AssetsDownloader& owner) {
      if (owner.errorCallback_) owner.errorCallback_(code, owner.tag_);
    });
  };
  const fs::path games = job->archive.parent_path();
  std::error_code ignored;
  // Nothing of a package that fails stays.
  auto clear = [&] { fs::remove(job->archive, ignored); };
  if (!engine::makeFolder(games)) {
    engine::logLine("AssetsDownloader::download >>> error: cannot store the package");
    return fail(ErrorCode::UNCOMPRESS);
  }
  // The package goes to its file as it arrives.
  const engine::updates::TransferResult result = engine::updates::fetch(job->url, job->options);
  if (job->gone() || !result.succeeded) {
    clear();
    if (job->gone()) return;
    engine::log("AssetsDownloader::download >>> error: {} [url={}]", result.error, job->url);
    return fail(ErrorCode::NETWORK);
  }
  const std::string why = engine::updates::unpack(job->archive, games, job->packageFolder, checkCopy, job->limits);
  if (!why.empty()) {
    clear();
    engine::log("AssetsDownloader::download >>> error: cannot unpack the package: {}", why);
    // A package past the limits is refused as one that could not be had.
    return fail(engine::updates::isPastLimits(why) ? ErrorCode::NETWORK : ErrorCode::UNCOMPRESS);
  }
  fs::remove(job->archive, ignored);
  job->post([](AssetsDownloader& owner) {
    if (owner.successCallback_) owner.successCallback_(owner.tag_);
  });
}
