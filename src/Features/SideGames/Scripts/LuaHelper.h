// The script host of the attached games: prepares the script state, starts and ends a game's run, and tells the
// running script what happens around it. Main thread only.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "Records/Web/SideGames.h"

namespace engine {
template <class T>
T& shared();
namespace script {
class ScriptState;
}
}  // namespace engine

namespace luahelper {

class GetLuaDataHelper;
class ToLuaDataHelper;

class LuaHelper {
 public:
  static LuaHelper* getInstance();

  /// Makes the script state with its modules and functions; the key comes from the settings.
  void initialize();
  /// Closes the script state; a later `initialize` starts afresh.
  void shutdown();

  /// Runs an installed game whose access the web server has just granted (the session is stored): sets its folders
  /// and search paths, opens the game's channel, runs its main script and shows the game's scene. A main path that
  /// leaves the game's own folders, a missing main file or a main script that fails undoes all of it, toasts, and
  /// gives false; the player stays where they were.
  bool launch(const ZZATTACHEDGAMEINFO& game);
  /// Ends the running game as the script's own leave does, with the balances it gives; nothing when no game runs.
  void leave(bool updateMoney, std::int64_t beans, std::uint64_t coins);
  /// The system ends the game: the script is told, and if it has not left within three seconds it is left for it.
  void closeGame();

  /// Both give the script engine's result: 0 when the chunk ran.
  int executeScriptFile(const std::string& path);
  int executeLuaScript(const std::string& text);

  // The events that reach the running script.
  void receiveTcpMsg(const std::vector<std::string>& types, const std::vector<std::string>& values);
  void receiveDestroyGame();
  void receiveOnEnterBackGround();
  void receiveOnEnterForeGround();
  void receiveMoneyChange();

  GetLuaDataHelper* getLuaDataHelper() const { return getLuaDataHelper_.get(); }
  ToLuaDataHelper* toLuaDataHelper() const { return toLuaDataHelper_.get(); }
  /// Null before `initialize` and after `shutdown`.
  engine::script::ScriptState* state() const { return state_.get(); }

 private:
  template <class T>
  friend T& engine::shared();
  LuaHelper();
  ~LuaHelper();

  bool isRunning() const;
  /// Ends the run without a scene change: what a leave and a failed launch share.
  void endRun();
  void forceEndLater();
  void openState();
  /// The scripts ran too long or took too much memory: the game is left with a toast.
  void stopped();

  std::unique_ptr<ToLuaDataHelper> toLuaDataHelper_;
  std::unique_ptr<GetLuaDataHelper> getLuaDataHelper_;
  std::unique_ptr<engine::script::ScriptState> state_;
  /// The main script of the game that runs, and which run it is.
  std::string main_;
  int run_ = 0;
};

}  // namespace luahelper
