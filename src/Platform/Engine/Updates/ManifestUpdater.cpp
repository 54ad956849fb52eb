#include "Platform/Engine/Updates/ManifestUpdater.h"

#include <fmt/format.h>

#include <system_error>
#include <vector>

#include "Platform/Engine/Base/Files.h"
#include "Platform/Engine/Base/Log.h"
#include "Platform/Engine/Base/Scheduler.h"
#include "Platform/Engine/Updates/Zip.h"

namespace engine::updates {

namespace fs = std::filesystem;

struct ManifestUpdater::Job {
  std::optional<Manifest> remote;
  /// Files to fetch in this pass, and those that failed in it.
  std::vector<std::string> pending;
  std::set<std::string> failed;
  /// Files fetched and checked, waiting in the staging folder.
  std::set<std::string> staged;
  std::size_t total = 0;
  bool onlyFailed = false;
};

namespace {

constexpr const char* PROJECT = "project.manifest";
constexpr const char* VERSION = "version.manifest";
constexpr const char* TEMPORARY = "project.manifest.temp";

std::string joined(const std::string& base, const std::string& path) {
  return base.ends_with('/') ? base + path : base + "/" + path;
}

/// Where a file of the manifest stands in a copy: itself, or for an archive the folder that it unpacks into. Nothing
/// when that would not lie strictly inside the copy's folder: nothing is then made, moved or removed for it.
std::optional<fs::path> placeOf(const fs::path& root, const std::string& path, const ManifestAsset& asset) {
  const fs::path file = root / path;
  const fs::path place = asset.compressed ? file.parent_path() / file.stem() : file;
  if (!liesInside(root, place)) return std::nullopt;
  return place;
}

/// Removes a place of the copy, and never anything outside it.
void removePlace(const fs::path& root, const std::string& path, const ManifestAsset& asset) {
  std::error_code ignored;
  if (const auto place = placeOf(root, path, asset)) fs::remove_all(*place, ignored);
}

}  // namespace

ManifestUpdater::ManifestUpdater(const std::string& localManifest, const fs::path& updateFolder)
    : updateFolder_(updateFolder) {
  manifest_ = Manifest::load((updateFolder / PROJECT).string());
  fromUpdateFolder_ = manifest_.has_value();
  if (!manifest_) manifest_ = Manifest::load(localManifest);
}

ManifestUpdater::~ManifestUpdater() {
  *cancelled_ = true;
  if (thread_.joinable()) thread_.join();
}

void ManifestUpdater::update() { start(false); }

void ManifestUpdater::downloadFailedAssets() { start(true); }

void ManifestUpdater::start(bool onlyFailed) {
  if (busy_ && *busy_) return log("ManifestUpdater >>> an update is under way");
  if (thread_.joinable()) thread_.join();
  if (!manifest_) return post({.code = UpdateEvent::ERROR_NO_LOCAL_MANIFEST, .message = "no local manifest"});
  if (onlyFailed && !job_) return;
  if (!onlyFailed) job_ = std::make_shared<Job>();
  job_->onlyFailed = onlyFailed;
  if (onlyFailed) {
    job_->pending.assign(job_->failed.begin(), job_->failed.end());
    job_->failed.clear();
  }
  busy_ = std::make_shared<std::atomic<bool>>(true);
  try {
    thread_ = std::thread([this, job = job_, busy = busy_] {
      run(job);
      *busy = false;
    });
  } catch (const std::system_error&) {
    // A computer that has no thread to spare fails the pass as one whose server cannot be reached: the update as one
    // whose manifest cannot be had, a pass over the failed files as one in which none could be, and they stay to be
    // fetched by the next.
    log("ManifestUpdater >>> no thread is to be had for the update");
    if (!onlyFailed)
      return post({.code = UpdateEvent::ERROR_DOWNLOAD_MANIFEST, .assetId = MANIFEST_ID, .message = "no thread"});
    job_->failed.insert(job_->pending.begin(), job_->pending.end());
    job_->pending.clear();
    post({.code = UpdateEvent::UPDATE_FAILED,
          .message = fmt::format("{} of {} files failed", job_->failed.size(), job_->total)});
  }
}

void ManifestUpdater::post(UpdateEvent event) {
  // An event that ends the pass frees the updater before the listener hears it, so that the listener may start the
  // next pass at once: the thread may not have reached its own end yet.
  const bool ends = event.code == UpdateEvent::ERROR_DOWNLOAD_MANIFEST ||
                    event.code == UpdateEvent::ERROR_PARSE_MANIFEST || event.code == UpdateEvent::ALREADY_UP_TO_DATE ||
                    event.code == UpdateEvent::UPDATE_FINISHED || event.code == UpdateEvent::UPDATE_FAILED;
  mailbox_->post([cancelled = cancelled_, this, event = std::move(event), busy = ends ? busy_ : nullptr] {
    if (busy) *busy = false;
    if (*cancelled || referenceCount() == 0) return;
    // The listener may let the updater go.
    RefPtr<ManifestUpdater> hold(this);
    if (Listener listener = listener_) listener(event);
  });
}

TransferResult ManifestUpdater::fetchFile(const std::string& url, std::uint64_t largest, const fs::path& into) const {
  TransferOptions options = transfer_;
  options.largestBody = largest;
  options.into = into;
  options.progress = [cancelled = cancelled_](double, double) { return !*cancelled; };
  return fetch(url, options);
}

void ManifestUpdater::run(const std::shared_ptr<Job>& job) {
  if (!job->onlyFailed) {
    if (!manifest_->remoteVersionUrl().empty()) {
      const TransferResult answer = fetchFile(manifest_->remoteVersionUrl(), Manifest::LARGEST);
      if (cancelled()) return;
      post({.code = UpdateEvent::UPDATE_PROGRESSION, .assetId = VERSION_ID});
      // A version file that cannot be had only costs the shortcut: the manifest decides.
      if (const auto version = answer.succeeded ? Manifest::parse(answer.body) : std::nullopt;
          version && version->version() == manifest_->version())
        return post({.code = UpdateEvent::ALREADY_UP_TO_DATE});
    }

    const TransferResult answer = fetchFile(manifest_->remoteManifestUrl(), Manifest::LARGEST);
    if (cancelled()) return;
    if (!answer.succeeded)
      return post({.code = UpdateEvent::ERROR_DOWNLOAD_MANIFEST, .assetId = MANIFEST_ID, .message = answer.error});
    job->remote = Manifest::parse(answer.body);
    if (!job->remote)
      return post({.code = UpdateEvent::ERROR_PARSE_MANIFEST, .assetId = MANIFEST_ID, .message = "unparsable"});
    if (job->remote->version() == manifest_->version()) return post({.code = UpdateEvent::ALREADY_UP_TO_DATE});
    post({.code = UpdateEvent::NEW_VERSION_FOUND, .assetId = MANIFEST_ID});
    if (!makeFolder(updateFolder_) || !job->remote->write((updateFolder_ / TEMPORARY).string()))
      return post({.code = UpdateEvent::ERROR_DOWNLOAD_MANIFEST, .assetId = MANIFEST_ID, .message = "cannot store it"});
    post({.code = UpdateEvent::UPDATE_PROGRESSION, .assetId = MANIFEST_ID});

    std::error_code ignored;
    fs::remove_all(updateFolder_ / Manifest::STAGING, ignored);
    for (const auto& [path, asset] : job->remote->assets()) {
      const auto known = manifest_->assets().find(path);
      const bool same = known != manifest_->assets().end() && !asset.sha256.empty() &&
                        known->second.sha256 == asset.sha256 && known->second.compressed == asset.compressed;
      if (!same) job->pending.push_back(path);
    }
    job->total = job->pending.size();
  }

  if (!stage(job)) {
    if (!cancelled())
      post({.code = UpdateEvent::UPDATE_FAILED,
            .message = fmt::format("{} of {} files failed", job->failed.size(), job->total)});
    return;
  }
  if (!install(job)) {
    if (!cancelled()) post({.code = UpdateEvent::UPDATE_FAILED, .message = "cannot install the update"});
    return;
  }
  post({.code = UpdateEvent::UPDATE_FINISHED, .percent = 100});
}

bool ManifestUpdater::stage(const std::shared_ptr<Job>& job) {
  const fs::path staging = updateFolder_ / Manifest::STAGING;
  for (const std::string& path : std::exchange(job->pending, {})) {
    if (cancelled()) return false;
    const ManifestAsset& asset = job->remote->assets().at(path);
    auto fail = [&](UpdateEvent::Code code, std::string why) {
      job->failed.insert(path);
      post({.code = code, .assetId = path, .message = std::move(why)});
    };
    const fs::path target = staging / path;
    std::error_code ignored;
    if (!placeOf(staging, path, asset) || !liesInside(staging, target)) {
      fail(UpdateEvent::ERROR_UPDATING, "the file lies outside the copy");
      continue;
    }
    if (asset.sha256.empty() || asset.size > limits_.largestDownload) {
      fail(UpdateEvent::ERROR_UPDATING, "the file has no digest or is larger than allowed");
      continue;
    }
    removePlace(staging, path, asset);
    if (!makeFolder(target.parent_path())) {
      fail(UpdateEvent::ERROR_UPDATING, "cannot store the file");
      continue;
    }
    // Straight to the staging folder, and no more than the manifest says.
    const TransferResult answer = fetchFile(joined(job->remote->packageUrl(), path), asset.size, target);
    if (cancelled()) {
      fs::remove(target, ignored);
      return false;
    }
    if (!answer.succeeded) {
      fail(UpdateEvent::ERROR_UPDATING, answer.error);
      continue;
    }
    if (answer.size != asset.size || sha256OfFile(target) != asset.sha256) {
      fs::remove(target, ignored);
      fail(UpdateEvent::ERROR_UPDATING, "the file does not match its digest");
      continue;
    }
    if (asset.compressed) {
      const std::string why = unpack(target, target.parent_path(), target.stem().string(), nullptr, limits_);
      fs::remove(target, ignored);
      if (!why.empty()) {
        fail(UpdateEvent::ERROR_DECOMPRESS, why);
        continue;
      }
    }
    job->staged.insert(path);
    post({.code = UpdateEvent::ASSET_UPDATED, .assetId = path});
    post({.code = UpdateEvent::UPDATE_PROGRESSION,
          .assetId = path,
          .percent = job->total == 0 ? 100.f : 100.f * static_cast<float>(job->staged.size()) / job->total});
  }
  return job->failed.empty();
}

bool ManifestUpdater::install(const std::shared_ptr<Job>& job) {
  const Manifest& remote = *job->remote;
  const fs::path staging = updateFolder_ / Manifest::STAGING;
  std::error_code failure;
  for (const std::string& path : job->staged) {
    const ManifestAsset& asset = remote.assets().at(path);
    const auto from = placeOf(staging, path, asset), to = placeOf(updateFolder_, path, asset);
    if (!from || !to || !makeFolder(to->parent_path())) return false;
    fs::remove_all(*to, failure);
    fs::rename(*from, *to, failure);
    if (failure) return false;
  }
  // What the new copy no longer has goes; and when the update began from the local copy, whatever an earlier
  // update left in the folder is stale.
  for (const auto& [path, asset] : manifest_->assets())
    if (!remote.assets().contains(path)) removePlace(updateFolder_, path, asset);
  if (!fromUpdateFolder_) {
    for (const auto& [path, asset] : remote.assets())
      if (!job->staged.contains(path)) removePlace(updateFolder_, path, asset);
  }
  if (!remote.withoutAssets().write((updateFolder_ / VERSION).string()) ||
      !remote.write((updateFolder_ / PROJECT).string()))
    return false;
  fs::remove(updateFolder_ / TEMPORARY, failure);
  fs::remove_all(staging, failure);
  return true;
}

}  // namespace engine::updates
