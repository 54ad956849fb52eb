/*
 * Turns a cached file into the replay model's current package, or has the loader forget the file
 * when it does not parse.
 */
#include "Net/Web/Transfers/ReplayFile.h"

#include "Models/AppModel.h"
#include "Models/Replay/GameVideoModel.h"
#include "Models/Replay/ReplayPackage.h"
#include "Net/Web/Transfers/FileLoader.h"
#include "Platform/Engine/Base/Log.h"

bool readPlayBackPackage(const std::string& url) {
  const FileLoader& loader = *FileLoader::getInstance();
  // The byte limit goes along with the read, so it applies before any parsing starts.
  auto package = parsePlayBackPackage(loader.getFileDataFromPath(url, MAX_REPLAY_PACKAGE_BYTES));
  if (!package) {
    engine::log("GameVideoModel >>> unreadable package [url={}]", url);
    loader.forget(url);
    return false;
  }
  models().getGameVideoModel()->setPlayBackPgeInfo(std::move(*package), url);
  return true;
}
