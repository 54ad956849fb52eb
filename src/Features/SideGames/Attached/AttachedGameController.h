// The attached games' web work: the list of games on offer, and the packages of the script games.
#pragma once

#include <filesystem>
#include <map>

#include "Core/Controller.h"
#include "Features/SideGames/Attached/AssetsDownloader.h"
#include "Platform/Engine/Updates/ManifestUpdater.h"

struct AttachedDownload;
struct AttachedGameResult;
struct ZZATTACHEDGAMEINFO;

namespace engine {
struct HttpResponse;
}

/// The addresses and versions of one manifest, or of an update answer's "update_info".
struct ZZATTACHEDGAMEMANIFEST {
  std::string packageUrl;
  std::string remoteVersionUrl;
  std::string remoteManifestUrl;
  std::string version;
  std::string minUpdateVersion;
  std::vector<std::string> searchPaths;
};

/// Where a game's files lie: the copy that its package installed, its manifest, and the folder of its updates.
struct AttachedGameFolders {
  std::string local;  ///< With a trailing "/".
  std::string manifest;
  std::string update;  ///< With a trailing "/".
};

class AttachedGameController : public Controller {
 public:
  AttachedGameController();

  /// The folder under "smallgame/" that a game's package unpacks into, or nothing for a name that is not one plain
  /// folder name (with at most one trailing "/").
  static std::optional<std::string> packageFolder(const std::string& packageName);
  /// Nothing for a game whose folder name or main script is not to be trusted.
  static std::optional<AttachedGameFolders> foldersOf(const ZZATTACHEDGAMEINFO& game);

 private:
  void doAttachedGameConfig();
  void doSilentAttachedGameConfig();
  /// Keeps what a running game or a check under way needs.
  void storeConfig(const AttachedGameResult& result);
  void onEnterAttachedGame();
  void onStartRequest(int id);
  void getUpdateManifest(int id);
  void onUpdateManifestResponse(int id, const engine::HttpResponse& response);
  /// Readies the update folder's manifests for a check; false when the handling ends here.
  bool prepareUpdate(int id, const AttachedGameFolders& folders, const ZZATTACHEDGAMEMANIFEST& remote, bool& needCheck);
  void checkUpdate(int id);
  void updateWaiting();
  void onUpdateEvent(int id, const engine::updates::UpdateEvent& event);
  void updateOver(int id, int code);
  /// The access request, unless a game is being launched or runs.
  void startGame(int id);
  void doAttachedGameAccess(int id);
  void onDownload(const AttachedDownload& download);
  void downloadGame(int id, const std::string& url);
  void onDownloadProgress(double total, double now, int id);
  void onDownloadSuccess(int id);
  void onDownloadError(AssetsDownloader::ErrorCode code, int id);
  /// Once the callback that asks for it has returned.
  void releaseDownloader(int id);

  std::map<int, RefPtr<AssetsDownloader>> downloaders_;
  RefPtr<engine::updates::ManifestUpdater> updater_;
  /// Failed passes of the check under way.
  int failedPasses_ = 0;
};
