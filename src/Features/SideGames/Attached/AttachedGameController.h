// The attached games' web work: the list of games on offer, and the packages of the script games.
#pragma once

#include <map>

#include "Core/Controller.h"
#include "Features/SideGames/Attached/AssetsDownloader.h"

struct AttachedDownload;
struct AttachedGameResult;

class AttachedGameController : public Controller {
 public:
  AttachedGameController();

  /// The folder under "smallgame/" that a game's package unpacks into, or nothing for a name that is not one plain
  /// folder name (with at most one trailing "/").
  static std::optional<std::string> packageFolder(const std::string& packageName);

 private:
  void doAttachedGameConfig();
  void doSilentAttachedGameConfig();
  /// Keeps what a running game or a check under way needs.
  void storeConfig(const AttachedGameResult& result);
  void onEnterAttachedGame();
  void onDownload(const AttachedDownload& download);
  void downloadGame(int id, const std::string& url);
  void onDownloadProgress(double total, double now, int id);
  void onDownloadSuccess(int id);
  void onDownloadError(AssetsDownloader::ErrorCode code, int id);
  /// Once the callback that asks for it has returned.
  void releaseDownloader(int id);

  std::map<int, RefPtr<AssetsDownloader>> downloaders_;
};
