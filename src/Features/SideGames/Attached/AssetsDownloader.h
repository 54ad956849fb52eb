// Fetches one attached game's package on a thread of its own, unpacks it into the games' folder and reports back
// on the main thread.
#pragma once

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "Platform/Engine/Base/Object.h"
#include "Platform/Engine/Updates/Zip.h"

class AssetsDownloader : public engine::Object {
 public:
  enum class ErrorCode { NETWORK = 0, UNCOMPRESS = 1 };
  /// Where a package holds its manifest, in the game's folder.
  static constexpr const char* MANIFEST = "src/manifest/project.manifest";
  using ProgressCallback = std::function<void(double total, double received, int tag)>;
  using SuccessCallback = std::function<void(int tag)>;
  using ErrorCallback = std::function<void(ErrorCode, int tag)>;

  /// Stops the transfer and waits for its thread. No callback follows the last reference, nor does the package
  /// install, though the downloader is freed only at the end of that frame.
  ~AssetsDownloader() override;

  void setTag(int tag) { tag_ = tag; }
  int getTag() const { return tag_; }
  /// The one folder that the archive must hold the game's files in.
  void setPackageFolder(std::string name) { packageFolder_ = std::move(name); }
  void setProgressCallback(ProgressCallback call) { progressCallback_ = std::move(call); }
  void setSuccessCallback(SuccessCallback call) { successCallback_ = std::move(call); }
  void setErrorCallback(ErrorCallback call) { errorCallback_ = std::move(call); }
  const ProgressCallback& getProgressCallback() const { return progressCallback_; }
  const SuccessCallback& getSuccessCallback() const { return successCallback_; }
  const ErrorCallback& getErrorCallback() const { return errorCallback_; }

  /// Returns at once; one download a downloader. A package larger than the settings' limits, fetched or unpacked,
  /// fails as a transfer and leaves nothing on disk; so does a download that cannot have its thread.
  void downloadAsync(const std::string& url);

  /// What the settings allow an attached game to fetch and unpack.
  static engine::updates::Limits limits();

 private:
  struct Job;

  static void download(std::shared_ptr<Job> job);
  void reportError(ErrorCode code);

  int tag_ = -1;
  std::string packageFolder_;
  ProgressCallback progressCallback_;
  SuccessCallback successCallback_;
  ErrorCallback errorCallback_;
  /// Tells the thread, and the calls that it posted, that this downloader is gone.
  std::shared_ptr<std::atomic<bool>> released_ = std::make_shared<std::atomic<bool>>(false);
  std::thread thread_;
};
