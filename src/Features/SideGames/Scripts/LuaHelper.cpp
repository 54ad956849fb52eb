/*
 * Runs one attached game at a time in a script state that outlives the single game. launch checks
 * the game's files, sets up paths and channel, and runs the main script; the receive functions
 * then pass messages to the script's global functions while the game runs. A game ends through
 * leave, whether the script asks for it, the scripts are stopped or closeGame loses patience, and
 * endRun undoes what launch set up. The counter run_ changes at each start and end, so code that
 * waited on a script can tell whether its run is still the current one.
 */
#include "Features/SideGames/Scripts/LuaHelper.h"

#include <cstdlib>
#include <filesystem>

#include "Core/Bridge/Analytics.h"
#include "Core/ScreenRequests.h"
#include "Features/SideGames/Attached/AttachedGameController.h"
#include "Features/SideGames/Attached/AttachedGameFiles.h"
#include "Features/SideGames/Scripts/GetLuaDataHelper.h"
#include "Features/SideGames/Scripts/ToLuaDataHelper.h"
#include "Models/AppModel.h"
#include "Models/RemoteModel.h"
#include "Models/RoomModel.h"
#include "Models/SideGames/AttachedGameModel.h"
#include "Models/UserModel.h"
#include "Net/Socket/OnlineModel.h"
#include "Net/Web/Transfers/ImageLoader.h"
#include "Platform/Engine/Base/Files.h"
#include "Platform/Engine/Base/Log.h"
#include "Platform/Engine/Base/Scheduler.h"
#include "Platform/Engine/Base/Shared.h"
#include "Platform/Engine/Script/ScriptState.h"
#include "Platform/Settings/Settings.h"
#include "UI/Messages/PromptText.h"

namespace luahelper {
namespace {

namespace fs = std::filesystem;
using engine::script::ScriptArg;
using engine::script::ScriptState;

/// A script that does not answer the system's end is left for it after this long.
constexpr float FORCED_END_SECONDS = 3;
constexpr char FORCED_END[] = "forcedEnd";
/// Scripts that were stopped get a fresh state on the next frame, once no call of theirs is under way.
constexpr char FRESH_STATE[] = "freshState";
// Shown both when the main script fails at launch and when a running game's scripts are stopped.
constexpr char FAILED[] = "游戏启动失败，请稍后重试";

AttachedGameModel* games() { return models().getAttachedGameModel(); }

std::optional<engine::script::CipherKey> scriptKey() {
  const std::string& text = settings().scriptKey;
  if (text.empty()) {
    engine::logLine("LuaHelper: no script key is set; enciphered scripts will not load");
    return std::nullopt;
  }
  auto key = engine::script::cipherKey(text);
  // The key itself never goes to the log.
  if (!key) engine::logLine("LuaHelper: the script key is refused: it must be seven lower-case letters");
  return key;
}

void reportError(const engine::script::ScriptError& error) {
  engine::log("[LUA ERROR] {}", error.message);
  if (!error.traceback.empty()) engine::logLine(error.traceback);
  CrashReport::reportScriptError(error.message, error.traceback);
}

bool within(const fs::path& file, const fs::path& folder) {
  std::error_code failed;
  const fs::path root = fs::weakly_canonical(folder, failed);
  if (failed || root.empty()) return false;
  const fs::path resolved = fs::weakly_canonical(file, failed);
  if (failed) return false;
  // Whole path components are compared, after links and dots are resolved. For the folder
  // /d/smallgame/ab, the file /d/smallgame/abc/main.lua differs at the last folder name and is
  // refused, though a plain text prefix would match.
  auto [end, rest] = std::mismatch(root.begin(), root.end(), resolved.begin(), resolved.end());
  return end == root.end();
}

/// Where the main script lies among the game's own folders, which must hold it.
std::optional<fs::path> findMain(const ZZATTACHEDGAMEINFO& game, const std::string& folder) {
  const fs::path writable = engine::files().dataFolder();
  const fs::path local = writable / "smallgame" / folder;
  const fs::path update = writable / (folder + "Update");
  // The order of the search path decides which copy wins. A candidate outside both folders is
  // passed over and the search goes on.
  for (const std::string& entry : games()->getUpdateSearchPath(game.id)) {
    const fs::path candidate = fs::path(entry) / game.main;
    std::error_code failed;
    if (!fs::is_regular_file(candidate, failed)) continue;
    if (within(candidate, local) || within(candidate, update)) return candidate;
  }
  return std::nullopt;
}

}  // namespace

LuaHelper* LuaHelper::getInstance() { return &engine::shared<LuaHelper>(); }

LuaHelper::LuaHelper()
    : toLuaDataHelper_(std::make_unique<ToLuaDataHelper>()), getLuaDataHelper_(std::make_unique<GetLuaDataHelper>()) {}

LuaHelper::~LuaHelper() { shutdown(); }

void LuaHelper::initialize() {
  shutdown();
  openState();
}

void LuaHelper::openState() {
  // The helper holds a bare pointer to the state, so it is cleared before the old state is
  // destroyed and set again only once the new one has its modules and functions.
  getLuaDataHelper_->setState(nullptr);
  state_.reset();
  const Settings& set = settings();
  const engine::script::ScriptLimits limits{
      .call = std::chrono::milliseconds(set.attachedGameScriptCall),
      .inWindow = std::chrono::milliseconds(set.attachedGameScriptShare),
      .window = std::chrono::milliseconds(set.attachedGameScriptWindow),
      .memory = static_cast<std::size_t>(set.attachedGameScriptMemory),
      .decodedText = static_cast<std::size_t>(set.attachedGameScriptDecodeText),
      .decodedValues = static_cast<std::size_t>(set.attachedGameScriptDecodeValues),
      .encodedValues = static_cast<std::size_t>(set.attachedGameScriptEncodeValues)};
  state_ = std::make_unique<ScriptState>(scriptKey(), reportError, limits);
  state_->onStop([this](engine::script::Stop) { stopped(); });
  toLuaDataHelper_->registerScriptModules(*state_);
  toLuaDataHelper_->registerFunction(*state_);
  getLuaDataHelper_->setState(state_.get());
}

// Both timers capture this object and are cancelled first. The model's running flag is left alone,
// but isRunning turns false because the state is gone.
void LuaHelper::shutdown() {
  engine::scheduler().cancel(this, FORCED_END);
  engine::scheduler().cancel(this, FRESH_STATE);
  getLuaDataHelper_->setState(nullptr);
  state_.reset();
  main_.clear();
}

void LuaHelper::stopped() {
  engine::logLine("LuaHelper: the game's scripts were stopped; the game is left and the scripts start afresh");
  if (games()->isGameRunning()) {
    leave(false, 0, 0);
    toast(FAILED);
  }
  // Whatever the game kept in its globals goes with the old state.
  engine::scheduler().schedule(this, FRESH_STATE, 0, engine::Repeat::Once, [this](float) { openState(); });
}

bool LuaHelper::isRunning() const { return state_ && games()->isGameRunning(); }

bool LuaHelper::launch(const ZZATTACHEDGAMEINFO& game) {
  AttachedGameModel* model = games();
  const auto folder = AttachedGameController::packageFolder(game.package_name);
  if (state_ && state_->stopped() != engine::script::Stop::None) openState();
  if (!state_ || model->isGameRunning() || !folder || !engine::script::isScriptName(game.main)) {
    engine::log("LuaHelper::launch >>> refused game {}", game.id);
    // A launch refused because another game is running must not wipe that game's id.
    if (!model->isGameRunning()) model->setRunningGameId(AttachedGameModel::NO_GAME);
    toast("无效的游戏id");
    return false;
  }
  const auto main = findMain(game, *folder);
  // Only what the game's manifests vouch for runs, the main script and every script that it loads.
  const auto folders = AttachedGameController::foldersOf(game);
  // Without a main script or folders there is no content, and the check below then stops before it
  // dereferences main.
  const auto content = main && folders ? engine::readFile(*main, engine::fileBounds().packageFile) : std::nullopt;
  auto gameFiles = std::make_shared<AttachedGameFiles>(content ? AttachedGameFiles::of(*folders) : AttachedGameFiles());
  const std::string refused = !content ? "it is missing" : gameFiles->refusal(*main, *content);
  if (!refused.empty()) {
    engine::log("LuaHelper::launch >>> game {} cannot run its main script {}: {}", game.id, game.main, refused);
    model->setRunningGameId(AttachedGameModel::NO_GAME);
    toast("游戏文件不完整，请重新下载");
    return false;
  }
  // The check holds a shared pointer to the file list, which keeps the list alive after launch
  // returns, until endRun removes the check.
  state_->setFileCheck([gameFiles](const fs::path& file, std::string_view bytes) {
    std::string why = gameFiles->refusal(file, bytes);
    if (!why.empty()) engine::log("LuaHelper: a script is refused: {}", why);
    return why;
  });

  model->setRunningGameId(game.id);
  model->setScriptPath((engine::files().dataFolder() / "smallgame" / *folder).string());
  models().getRemoteModel()->setConnectPattern(CONNECT_PATTERN::Hall);
  models().getOnlineModel()->createAttachedChannel();
  model->setSearchPath(model->getUpdateSearchPath(game.id));
  // The flag has to be up before the main script runs: leave and the receive functions do nothing
  // without it.
  model->setGameRunning(true);
  main_ = game.main;
  // If this run is number 5 and the main script leaves during its own call, endRun raises the
  // counter to 6. The comparisons below then fail, so the run is not ended twice and no scene
  // opens for a game that has gone.
  const int run = ++run_;
  if (executeScriptFile(game.main) != 0) {
    if (run_ == run && model->isGameRunning()) endRun();
    toast(FAILED);
    return false;
  }
  // The main script may have left already.
  if (run_ == run && model->isGameRunning()) changeScene(SCENE_TYPE::AttachedGame, ROOMTYPE::Offline, NO_ROOM);
  return true;
}

void LuaHelper::endRun() {
  AttachedGameModel* model = games();
  engine::scheduler().cancel(this, FORCED_END);
  // The flag drops first, so from here on the receive functions no longer call into the script.
  model->setGameRunning(false);
  models().getOnlineModel()->destroyAttachedChannel();
  if (state_) {
    state_->setFileCheck(nullptr);
    engine::log("LuaHelper unload main={}", main_);
    // The name goes to the state as a key, never into script text.
    state_->unload(main_);
    state_->releaseAll();
  }
  main_.clear();
  ++run_;
  // The pictures that the game still waits for are not put anywhere.
  WebImageDownloader::getInstance()->clear();
  model->resumeSearchPath();
}

// The balances are used only when updateMoney is true; the forced endings pass false with zeros
// and leave the player's money as it is. A second call finds no running game and does nothing.
void LuaHelper::leave(bool updateMoney, std::int64_t beans, std::uint64_t coins) {
  if (!games()->isGameRunning()) return;
  // Leaving is a stop: what the game's call would do after it reaches neither the program's nodes nor the network.
  if (state_) state_->halt();
  if (updateMoney) {
    models().getUserModel()->updateMyMoney(beans);
    models().getUserModel()->updateMyCoin(coins);
  }
  endRun();
  models().getRoomModel()->setCurSelectType(ROME_SELECT_TYPE::Attached);
  changeScene(SCENE_TYPE::Room, ROOMTYPE::Attached);
}

// The script is asked first and may leave within that very call, in which case no timer is set.
// Otherwise it has FORCED_END_SECONDS to leave by itself, and the captured run number keeps a late
// timer from ending a newer game.
void LuaHelper::closeGame() {
  if (!isRunning()) return;
  const int run = run_;
  receiveDestroyGame();
  if (run_ != run || !games()->isGameRunning()) return;
  engine::scheduler().schedule(this, FORCED_END, FORCED_END_SECONDS, engine::Repeat::Once, [this, run](float) {
    if (run_ != run || !games()->isGameRunning()) return;
    engine::logLine("LuaHelper: the game did not leave when it was ended; it is left for it");
    leave(false, 0, 0);
  });
}

int LuaHelper::executeScriptFile(const std::string& path) {
  engine::log("LuaHelper executeScriptFile sScriptMain={}", path);
  // Without a state the result is -1, which launch treats like any other failure, as only 0 counts
  // as success.
  const int result = state_ ? state_->runFile(path) : -1;
  engine::log("nRet={}", result);
  return result;
}

int LuaHelper::executeLuaScript(const std::string& text) {
  engine::log("LuaHelper executeLuaScript sScript={}", text);
  const int result = state_ ? state_->runText(text, "script") : -1;
  engine::log("nRet={}", result);
  return result;
}

// Messages that arrive while no game runs are dropped, not kept for the next one.
void LuaHelper::receiveTcpMsg(const std::vector<std::string>& types, const std::vector<std::string>& values) {
  if (isRunning()) getLuaDataHelper_->CallLuaFuncPar("ReceiveTcpMsg", values, types);
}

void LuaHelper::receiveDestroyGame() {
  if (isRunning()) getLuaDataHelper_->CallLuaFuncPar("ReceiveDestroyGame", {}, {});
}

void LuaHelper::receiveOnEnterBackGround() {
  if (isRunning()) getLuaDataHelper_->CallLuaFuncPar("ReceiveOnEnterBackGround", {}, {});
}

void LuaHelper::receiveOnEnterForeGround() {
  if (isRunning()) getLuaDataHelper_->CallLuaFuncPar("ReceiveOnEnterForeGround", {}, {});
}

void LuaHelper::receiveMoneyChange() {
  if (!isRunning()) return;
  const UserModel* users = models().getUserModel();
  // The amounts travel as text and are turned back into numbers by pushVal, so the two lists must
  // stay equal in length and order.
  getLuaDataHelper_->CallLuaFuncPar(
      "ReceiveMoneyChange", {std::to_string(users->getMyGameInfo().money), std::to_string(users->getMyUserInfo().coin)},
      {"llu", "llu"});
}

void GetLuaDataHelper::CallLuaFuncPar(const std::string& name, const std::vector<std::string>& values,
                                      const std::vector<std::string>& types) {
  if (!state_) return;
  if (state_->callGlobal(name, pushVal(values, types)) == engine::script::CallResult::Missing)
    engine::log("[LUA ERROR] name '{}' does not represent a Lua function", name);
}

std::vector<ScriptArg> GetLuaDataHelper::pushVal(const std::vector<std::string>& values,
                                                 const std::vector<std::string>& types) {
  std::vector<ScriptArg> args;
  // Two values with one type give no arguments at all, yet CallLuaFuncPar still calls the
  // function.
  if (values.empty() || values.size() != types.size()) return args;
  for (std::size_t at = 0; at < values.size(); ++at) {
    const std::string& value = values[at];
    const std::string& type = types[at];
    if (type == "string") {
      args.push_back(ScriptArg::of(value));
    } else if (type == "int") {
      // Numbers reach the script as doubles, which hold whole numbers exactly up to
      // 9007199254740992. Text that does not start with a number becomes 0.
      args.push_back(ScriptArg::of(static_cast<double>(std::strtoll(value.c_str(), nullptr, 10))));
    } else if (type == "llu") {
      args.push_back(ScriptArg::of(static_cast<double>(std::strtoull(value.c_str(), nullptr, 10))));
    } else if (type == "bool") {
      args.push_back(ScriptArg::of(value == "true"));
    }
  }
  return args;
}

}  // namespace luahelper
