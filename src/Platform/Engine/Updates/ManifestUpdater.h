// Brings an attached game's copy up to date file by file, from the manifest that its server names.
//
// The copy that the local manifest describes is never touched: changed files land in the update folder, which
// holds the manifest of the updated copy ("project.manifest") and the version it has reached ("version.manifest").
// Files are fetched into a staging folder there, checked against their size and digest, and moved into place
// only when every one of them is good; the manifests follow through temporary files.
#pragma once

#include <atomic>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <thread>

#include "Platform/Engine/Base/Object.h"
#include "Platform/Engine/Base/Scheduler.h"
#include "Platform/Engine/Updates/Manifest.h"
#include "Platform/Engine/Updates/Transfer.h"
#include "Platform/Engine/Updates/Zip.h"

namespace engine::updates {

struct UpdateEvent {
  enum Code {
    ERROR_NO_LOCAL_MANIFEST = 0,
    ERROR_DOWNLOAD_MANIFEST = 1,
    ERROR_PARSE_MANIFEST = 2,
    NEW_VERSION_FOUND = 3,
    ALREADY_UP_TO_DATE = 4,
    UPDATE_PROGRESSION = 5,
    ASSET_UPDATED = 6,
    ERROR_UPDATING = 7,
    UPDATE_FINISHED = 8,
    UPDATE_FAILED = 9,
    ERROR_DECOMPRESS = 10,
  };
  Code code = ERROR_NO_LOCAL_MANIFEST;
  /// The file that the event is about: a path of the manifest, or one of the two names below.
  std::string assetId;
  /// Of the files to fetch, by count.
  float percent = 0;
  std::string message;
};

class ManifestUpdater : public Object {
 public:
  using Listener = std::function<void(const UpdateEvent&)>;
  /// The asset names of progress on the version file and on the manifest.
  static constexpr const char* VERSION_ID = "@version";
  static constexpr const char* MANIFEST_ID = "@manifest";

  /// Takes the update folder's manifest when it parses, else the local one.
  ManifestUpdater(const std::string& localManifest, const std::filesystem::path& updateFolder);
  /// Stops the transfers and waits for them; the listener hears nothing more.
  ~ManifestUpdater() override;

  bool isLocalManifestLoaded() const { return manifest_.has_value(); }
  const Manifest* localManifest() const { return manifest_ ? &*manifest_ : nullptr; }

  /// Called on the main thread; the updater holds itself meanwhile, so the listener may let it go.
  void setListener(Listener listener) { listener_ = std::move(listener); }
  /// Where files may come from, and the certificates to trust. The progress function is the updater's own.
  void setTransferOptions(TransferOptions options) { transfer_ = std::move(options); }
  /// How large the files and archives of an update may be.
  void setLimits(const Limits& limits) { limits_ = limits; }

  /// Each pass runs on a thread of its own. One that cannot have it fails at once as one whose server cannot be
  /// reached, and the next pass tries again.
  void update();
  /// After a failed update: fetches only the files that failed, then installs as `update()` does.
  void downloadFailedAssets();

 private:
  struct Job;

  void start(bool onlyFailed);
  void post(UpdateEvent event);
  void run(const std::shared_ptr<Job>& job);
  /// Fetches, checks and stages the files still to come; true when all are good.
  bool stage(const std::shared_ptr<Job>& job);
  bool install(const std::shared_ptr<Job>& job);
  /// At most `largest` bytes, into memory or into the file `into`.
  TransferResult fetchFile(const std::string& url, std::uint64_t largest, const std::filesystem::path& into = {}) const;
  bool cancelled() const { return *cancelled_; }

  std::filesystem::path updateFolder_;
  std::optional<Manifest> manifest_;
  /// The manifest came from the update folder, not from the copy that the package installed.
  bool fromUpdateFolder_ = false;
  std::shared_ptr<Mailbox> mailbox_ = scheduler().mailbox();
  TransferOptions transfer_;
  Limits limits_;
  Listener listener_;
  /// Kept between passes: the remote manifest of the update under way, and the files that are still missing.
  std::shared_ptr<Job> job_;
  std::shared_ptr<std::atomic<bool>> cancelled_ = std::make_shared<std::atomic<bool>>(false);
  /// True while a pass runs on the thread.
  std::shared_ptr<std::atomic<bool>> busy_;
  std::thread thread_;
};

}  // namespace engine::updates
