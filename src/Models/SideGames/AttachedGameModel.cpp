/*
 * Tracks the attached games on offer, the folders that the engine searches for a script game, and
 * the queue for update checks. setSearchPath() puts a game's folders ahead of the engine's own and
 * remembers the latter; resumeSearchPath(), which reset() also calls, puts them back. The update
 * folders are collected per game id and aren't passed to the engine here.
 */
#include "Models/SideGames/AttachedGameModel.h"

#include "Models/AppProtection.h"
#include "Models/Lookup.h"
#include "Platform/Engine/Base/Files.h"

void AttachedGameModel::reset() {
  resumeSearchPath();
  scriptPath_.clear();
  attachedGameSession_.clear();
  attachedGameList_.clear();
  waitingUpdateGameList_.clear();
  updateSearchPaths_.clear();
  // hasH5Info_ turns false although the web games stay listed, until setAttachedH5Config() runs
  // again.
  hasH5Info_ = gameRunning_ = h5ShowInHall_ = false;
  updateGameId_ = NO_GAME;
}

bool AttachedGameModel::isValidGameId(int id) const {
  return id != NO_GAME && contains(attachedGameList_, id, &ZZATTACHEDGAMEINFO::id);
}

ZZATTACHEDGAMEINFO AttachedGameModel::getAttachedGameInfo(int id) const {
  return firstOrEmpty(attachedGameList_, id, &ZZATTACHEDGAMEINFO::id);
}

void AttachedGameModel::setAttachedH5Config(std::vector<ZZATTACHEDH5INFO> games) {
  attachedH5List_ = std::move(games);
  hasH5Info_ = !attachedH5List_.empty();
}

ZZATTACHEDH5INFO AttachedGameModel::getAttachedH5Info(const std::string& id) const {
  return firstOrEmpty(attachedH5List_, id, &ZZATTACHEDH5INFO::id);
}

std::vector<ZZATTACHEDH5DATA> AttachedGameModel::getExchangeBtnInfo() const {
  std::vector<ZZATTACHEDH5DATA> buttons;
  if (AppProtection::getInstance()->isShowH5GameInHall())
    buttons.push_back(
        {.isH5 = true, .h5Id = attachedH5List_.front().id, .animation = "Ani_trevalo", .animationLow = "Ani_low"});
  if (AppProtection::getInstance()->isShowAttached())
    buttons.push_back({.gameId = attachedGameList_.front().id, .iconPath = "home/btn_hall_attached.png"});
  return buttons;
}

void AttachedGameModel::setSearchPath(const std::vector<std::string>& folders) {
  // Saved on the first call only, so a second game's folders replace the first game's instead of
  // piling up, and the saved list stays the engine's own.
  if (!savedSearchPaths_) savedSearchPaths_ = engine::files().searchPaths();
  // Folders {a, b} are searched as b, a, then the engine's own.
  std::vector<std::filesystem::path> paths(folders.rbegin(), folders.rend());
  paths.insert(paths.end(), savedSearchPaths_->begin(), savedSearchPaths_->end());
  engine::files().setSearchPaths(std::move(paths));
}

void AttachedGameModel::resumeSearchPath() {
  runningGameId_ = NO_GAME;
  // The exchange empties the saved list as it is read, so a repeated call leaves the engine alone
  // and the next setSearchPath() saves afresh.
  if (savedSearchPaths_) engine::files().setSearchPaths(*std::exchange(savedSearchPaths_, std::nullopt));
}

bool AttachedGameModel::appendWaitingUpdateGame(int id) {
  if (contains(waitingUpdateGameList_, id)) return false;
  waitingUpdateGameList_.push_back(id);
  return true;
}

bool AttachedGameModel::removeWaitingUpdateGame(int id) { return std::erase(waitingUpdateGameList_, id) > 0; }

void AttachedGameModel::setUpdateSearchPath(int id, const std::vector<std::string>& folders) {
  std::vector<std::string>& known = updateSearchPaths_[id];
  for (const std::string& folder : folders) {
    if (!contains(known, folder)) known.push_back(folder);
  }
}

std::vector<std::string> AttachedGameModel::getUpdateSearchPath(int id) const {
  return valueOrEmpty(updateSearchPaths_, id);
}
