// The attached games: those on offer, the script game that runs, and those that wait for an update check.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "Core/Model.h"
#include "Records/Web/SideGames.h"

/// A hall button that leads to an attached game, or the game to start once the list has arrived.
struct ZZATTACHEDH5DATA {
  bool isSet = false;  ///< It is waiting to be started.
  bool isH5 = false;   ///< A web game, known by `h5Id`; otherwise a script game, known by `gameId`.
  int gameId = 0;
  std::string h5Id;
  std::string iconPath;
  std::string animation;
  std::string animationLow;
};

class AttachedGameModel : public Model {
 public:
  static constexpr int NO_GAME = -1;

  AttachedGameModel() : Model("AttachedGameModel") {}
  /// The list of web games and the game waiting to be started stay.
  void reset() override;

  // The games on offer.
  std::vector<ZZATTACHEDGAMEINFO> getAttachedGameList() const { return attachedGameList_; }
  void setAttachedGameConfig(std::vector<ZZATTACHEDGAMEINFO> games) { attachedGameList_ = std::move(games); }
  bool hasAttachedInfo() const { return !attachedGameList_.empty(); }
  bool isValidGameId(int id) const;
  ZZATTACHEDGAMEINFO getAttachedGameInfo(int id) const;
  std::vector<ZZATTACHEDH5INFO> getAttachedH5List() const { return attachedH5List_; }
  void setAttachedH5Config(std::vector<ZZATTACHEDH5INFO> games);
  bool hasH5Info() const { return hasH5Info_; }
  ZZATTACHEDH5INFO getAttachedH5Info(const std::string& id) const;
  bool getH5ShowInHall() const { return h5ShowInHall_; }
  void setH5ShowInHall(bool value) { h5ShowInHall_ = value; }
  /// The hall's buttons: the first web game and the first script game, as far as they are switched on.
  std::vector<ZZATTACHEDH5DATA> getExchangeBtnInfo() const;
  ZZATTACHEDH5DATA getCurAttachedH5Data() const { return curAttachedH5Data_; }
  void setCurAttachedH5Data(ZZATTACHEDH5DATA value) { curAttachedH5Data_ = std::move(value); }
  void resetCurAttachedH5Data() { curAttachedH5Data_ = {}; }

  // The script game that runs.
  int getRunningGameId() const { return runningGameId_; }
  void setRunningGameId(int value) { runningGameId_ = value; }
  bool isGameRunning() const { return gameRunning_; }
  void setGameRunning(bool value) { gameRunning_ = value; }
  std::string getAttachedGameSession() const { return attachedGameSession_; }
  void setAttachedGameSession(std::string value) { attachedGameSession_ = std::move(value); }
  std::string getScriptPath() const { return scriptPath_; }
  void setScriptPath(std::string value) { scriptPath_ = std::move(value); }
  /// Has the engine search these folders before its own, the last one first.
  void setSearchPath(const std::vector<std::string>& folders);
  /// Gives the engine its own folders back; no game runs any more.
  void resumeSearchPath();

  // Update checks, one at a time.
  int getUpdateGameId() const { return updateGameId_; }
  void setUpdateGameId(int value) { updateGameId_ = value; }
  std::vector<int> getWaitingUpdateGameList() const { return waitingUpdateGameList_; }
  /// Both say whether the queue changed.
  bool appendWaitingUpdateGame(int id);
  bool removeWaitingUpdateGame(int id);
  /// Adds to the folders that hold a game's files.
  void setUpdateSearchPath(int id, const std::vector<std::string>& folders);
  std::vector<std::string> getUpdateSearchPath(int id) const;

 private:
  std::vector<ZZATTACHEDGAMEINFO> attachedGameList_;
  std::vector<ZZATTACHEDH5INFO> attachedH5List_;
  bool hasH5Info_ = false;
  bool h5ShowInHall_ = false;
  ZZATTACHEDH5DATA curAttachedH5Data_;
  int runningGameId_ = NO_GAME;
  bool gameRunning_ = false;
  std::string attachedGameSession_;
  std::string scriptPath_;
  int updateGameId_ = NO_GAME;
  std::vector<int> waitingUpdateGameList_;
  std::optional<std::vector<std::filesystem::path>> savedSearchPaths_;
  std::map<int, std::vector<std::string>> updateSearchPaths_;
};
