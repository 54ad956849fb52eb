#include "Features/SideGames/Attached/AttachedGameController.h"

#include "Core/ScreenRequests.h"
#include "Core/Util/WebVariables.h"
#include "Features/SideGames/Scripts/LuaHelper.h"
#include "Models/AppModel.h"
#include "Models/RemoteModel.h"
#include "Models/RoomModel.h"
#include "Models/SideGames/AttachedGameModel.h"
#include "Net/Web/Request/Json.h"
#include "Net/Web/WebManager.h"
#include "Net/Web/X5/X5WebViewUtil.h"
#include "Platform/Engine/Base/Files.h"
#include "Platform/Engine/Base/Log.h"
#include "Platform/Engine/Base/Scheduler.h"
#include "Platform/Engine/Base/Value.h"
#include "Platform/Engine/Http/HttpClient.h"
#include "Platform/Engine/Updates/Origin.h"
#include "Platform/Engine/Updates/Zip.h"
#include "Platform/Settings/Settings.h"
#include "Records/Edition.h"
#include "Records/Events/AccountEvents.h"
#include "Records/Events/ConnectionEvents.h"
#include "Records/Events/HandEvents.h"
#include "Records/Events/HornEvents.h"
#include "Records/Events/SideGameEvents.h"
#include "Records/Web/SideGames.h"
#include "UI/Messages/PromptText.h"
#include "UI/WebRequest.h"

namespace {

namespace fs = std::filesystem;
using engine::updates::Manifest;
using engine::updates::ManifestUpdater;
using engine::updates::UpdateEvent;

constexpr int OFFLINE_NOTICE = 0;
constexpr float WAITING_TICK = 1.0f;
/// Failed passes of one check before it gives up.
constexpr int MOST_FAILED_PASSES = 5;
constexpr char CHECKING[] = "检查更新";
constexpr char WAITING[] = "等待更新";
constexpr char UPDATING[] = "更新资源";
constexpr char PROJECT[] = "project.manifest";
constexpr char VERSION[] = "version.manifest";
constexpr char TEMPORARY[] = "project.manifest.temp";

AttachedGameModel* games() { return models().getAttachedGameModel(); }

/// Tells the offline player so.
bool isOnlineState() {
  if (models().getRemoteModel()->isOnline()) return true;
  dispatchEvent(NTF_SHOW_FEEDBACK_DIALOG, OFFLINE_NOTICE);
  return false;
}

void reportResult(int id, int code) { dispatchEvent(NTF_DOWNLOAD_RESULT, {.gameId = id, .code = code}); }

/// A game is being launched or runs: the results of checks are not toasted over it.
bool gameUnderWay() { return games()->isValidGameId(games()->getRunningGameId()) || games()->isGameRunning(); }

engine::updates::OriginRule origins() { return engine::updates::OriginRule(settings().attachedGameHosts); }

/// A manifest that is there but cannot be used goes, so that the next check starts clean.
std::optional<Manifest> readOrDelete(const std::string& path, bool& missing) {
  const auto text = engine::readFile(path, engine::fileBounds().packageFile);
  missing = !text || text->empty();
  if (missing) return std::nullopt;
  auto manifest = Manifest::parse(*text);
  if (!manifest) {
    std::error_code ignored;
    fs::remove(path, ignored);
  }
  return manifest;
}

void addSearchPaths(int id, const std::string& root, const Manifest& manifest) {
  std::vector<std::string> folders;
  for (const std::string& folder : manifest.searchPaths()) folders.push_back(root + folder);
  games()->setUpdateSearchPath(id, folders);
}

}  // namespace

AttachedGameController::AttachedGameController() : Controller("AttachedGameController") {
  route(EVT_ATTACHED_GAME_CONFIG,
        [this](int withScene) { withScene != 0 ? doAttachedGameConfig() : doSilentAttachedGameConfig(); });
  route(EVT_GET_UPDATE_CONFIG, &AttachedGameController::onStartRequest);
  route(EVT_ATTACHED_GAME_DOWNLOAD, &AttachedGameController::onDownload);
  route(EVT_ATTACHED_H5_LAUNCH, [](const std::string& id) {
    engine::log("AttachedGameController::openAttachedH5 >>> id={}", id);
    X5WebViewUtil::getInstance()->login(id);
  });
  route(NTF_CLOSE_ATTACHED_GAME, [](const std::string& reason) {
    luahelper::LuaHelper::getInstance()->closeGame();
    if (!reason.empty()) toast(reason);
  });
  route(NTF_MY_INFO_UPDATE, [] { luahelper::LuaHelper::getInstance()->receiveMoneyChange(); });
}

std::optional<std::string> AttachedGameController::packageFolder(const std::string& packageName) {
  std::string name = packageName;
  if (name.ends_with('/')) name.pop_back();
  if (!engine::updates::isPlainName(name)) return std::nullopt;
  return name;
}

std::optional<AttachedGameFolders> AttachedGameController::foldersOf(const ZZATTACHEDGAMEINFO& game) {
  const auto name = packageFolder(game.package_name);
  if (!name || !engine::updates::isSafeRelativePath(game.main)) return std::nullopt;
  const std::string data = engine::files().dataFolder().string() + "/";
  const std::string local = data + "smallgame/" + *name + "/";
  return AttachedGameFolders{local, local + "src/manifest/" + PROJECT, data + *name + "Update/"};
}

void AttachedGameController::doAttachedGameConfig() {
  engine::logLine("AttachedGameController::doAttachedGameConfig >>> ");
  webManager().doAttachedGameConfig(request({.overlay = true}, [this](const AttachedGameResult& result) {
    engine::log("AttachedGameController::onAttachedGameConfigComplete >>> code={}", result.code);
    storeConfig(result);
    models().getRoomModel()->setCurSelectType(ROME_SELECT_TYPE::Attached);
    changeScene(SCENE_TYPE::Room, ROOMTYPE::Attached);
    onEnterAttachedGame();
  }));
}

void AttachedGameController::doSilentAttachedGameConfig() {
  engine::logLine("AttachedGameController::doSilentAttachedGameConfig >>> ");
  webManager().doAttachedGameConfig(request({.silent = true}, [this](const AttachedGameResult& result) {
    storeConfig(result);
    dispatchEvent(NTF_ATTACHED_GAME_STATE);
  }));
}

void AttachedGameController::storeConfig(const AttachedGameResult& result) {
  AttachedGameModel* model = games();
  // A reset would take the running game's session and search paths, or the check's place, with it.
  const bool busy = model->isGameRunning() || model->getRunningGameId() != AttachedGameModel::NO_GAME ||
                    model->getUpdateGameId() != AttachedGameModel::NO_GAME;
  if (!busy) model->reset();
  model->setAttachedGameConfig(result.smallgame);
  model->setAttachedH5Config(result.h5);
  model->setH5ShowInHall(result.whitelist);
}

void AttachedGameController::onEnterAttachedGame() {
  const ZZATTACHEDH5DATA pending = games()->getCurAttachedH5Data();
  if (pending.isSet && !pending.isH5) dispatchEvent(EVT_GET_UPDATE_CONFIG, pending.gameId);
  games()->resetCurAttachedH5Data();
}

void AttachedGameController::onDownload(const AttachedDownload& download) {
  if (!isOnlineState()) return reportResult(download.gameId, -1);
  downloadGame(download.gameId, download.url);
}

void AttachedGameController::downloadGame(int id, const std::string& url) {
  if (!games()->isValidGameId(id) || downloaders_.contains(id)) return;
  const auto folder = packageFolder(games()->getAttachedGameInfo(id).package_name);
  if (!folder) {
    toast("无效的游戏id");
    return reportResult(id, -1);
  }
  auto downloader = create<AssetsDownloader>();
  downloader->setTag(id);
  downloader->setPackageFolder(*folder);
  downloader->setProgressCallback([this](double total, double now, int tag) { onDownloadProgress(total, now, tag); });
  downloader->setSuccessCallback([this](int tag) { onDownloadSuccess(tag); });
  downloader->setErrorCallback([this](AssetsDownloader::ErrorCode code, int tag) { onDownloadError(code, tag); });
  downloaders_[id] = downloader;
  downloader->downloadAsync(url);
}

void AttachedGameController::onDownloadProgress(double total, double now, int id) {
  const int percent = total == 0 ? 0 : static_cast<int>(now / total * 100);
  dispatchEvent(NTF_DOWNLOAD_PROGRESS, {.gameId = id, .percent = percent, .text = ""});
}

void AttachedGameController::onDownloadSuccess(int id) {
  releaseDownloader(id);
  if (!games()->isValidGameId(id)) return;
  toast("下载成功，点击开始游戏吧");
  reportResult(id, 0);
}

void AttachedGameController::onDownloadError(AssetsDownloader::ErrorCode code, int id) {
  toast(code == AssetsDownloader::ErrorCode::NETWORK ? "下载失败，请重新下载" : "解压失败，请重新下载");
  reportResult(id, -1);
  releaseDownloader(id);
}

void AttachedGameController::releaseDownloader(int id) {
  auto entry = downloaders_.find(id);
  if (entry == downloaders_.end()) return;
  // The downloader is still calling; it goes in the next frame.
  engine::scheduler().post([held = std::move(entry->second)] {});
  downloaders_.erase(entry);
}

void AttachedGameController::onStartRequest(int id) {
  if (downloaders_.contains(id)) return toast("正在下载游戏，请稍后...");
  if (id == games()->getUpdateGameId()) return toast("正在检查更新，请稍后...");
  getUpdateManifest(id);
}

void AttachedGameController::getUpdateManifest(int id) {
  // Nothing would hide the overlay for a game that is not on offer.
  if (!games()->isValidGameId(id) || !foldersOf(games()->getAttachedGameInfo(id))) return toast("无效的游戏id");
  const std::string url =
      games()->getAttachedGameInfo(id).update_url + "?" +
      WebVariables{{"env_version", ATTACHED_GAME_ENV_VERSION}, {"zemlo_gameid", ZEMLO_GAME_ID}}.toURLEncodedString();
  if (!origins().allows(url)) {
    engine::log("AttachedGameController::getUpdateManifest >>> refused: {}", url);
    return toast("获取游戏配置失败, 请求失败！");
  }
  showWaiting();
  // An answer as large as its bound allows takes longer than a frame to read: it is read as it arrives.
  engine::http().sendImmediate(engine::HttpKind::UpdateAnswer,
                               {.url = url, .followRedirects = false, .digest = parseOnArrival},
                               [this, id](const engine::HttpResponse& response) {
                                 hideWaiting();
                                 onUpdateManifestResponse(id, response);
                               });
}

void AttachedGameController::onUpdateManifestResponse(int id, const engine::HttpResponse& response) {
  if (!response.succeeded) return toast("获取游戏配置失败, 请求失败！");
  if (response.body.empty()) return toast("获取游戏配置失败, 响应数据为空！");
  // Read as every web reply is, within the bounds of one.
  const ParsedReply parsed = replyOf(response);
  if (!*parsed || !(*parsed)->isMap()) return toast("获取游戏配置失败, 数据解析错误！");
  const engine::Value& answer = **parsed;
  const engine::Value& code = answer["code"];
  const int result = code.isInteger() ? code.asInt() : -1;
  if (result == 2) return toast("您的游戏版本太低，请去应用商店重新下载游戏");
  if (result != 0) return toast(fmt::format("获取游戏配置失败, 错误 id ={}", result));
  if (!games()->isValidGameId(id)) return toast("获取游戏配置失败, 无效的请求");
  const engine::Value& info = answer["update_info"];
  if (!info.isMap()) return toast("获取更新配置失败！");
  const auto folders = foldersOf(games()->getAttachedGameInfo(id));
  if (!folders) return toast("无效的游戏id");

  const std::string packUrl = answer["pack_url"].isString() ? answer["pack_url"].asString() : "";
  const bool updateEnabled = answer["update_enable"].isBool() && answer["update_enable"].asBool();
  auto text = [&](const char* key) { return info[key].isString() ? info[key].asString() : std::string(); };
  const std::string remoteVersion = text("version"), remoteMinimum = text("minUpdateVersion");
  const auto download = [&] { dispatchEvent(EVT_ATTACHED_GAME_DOWNLOAD, {.gameId = id, .url = packUrl}); };

  bool missing = false;
  auto local = readOrDelete(folders->manifest, missing);
  // A copy without a usable manifest counts as not installed.
  if (!local) return download();
  addSearchPaths(id, folders->local, *local);
  if (local->version() == remoteVersion || local->minUpdateVersion() < remoteMinimum) return startGame(id);
  if (!updateEnabled) return download();

  const ZZATTACHEDGAMEMANIFEST remote{.packageUrl = text("packageUrl"),
                                      .remoteVersionUrl = text("remoteVersionUrl"),
                                      .remoteManifestUrl = text("remoteManifestUrl"),
                                      .version = remoteVersion,
                                      .minUpdateVersion = remoteMinimum};
  bool needCheck = false;
  if (!prepareUpdate(id, *folders, remote, needCheck)) return;
  local->setAddresses(remote.packageUrl, remote.remoteVersionUrl, remote.remoteManifestUrl);
  if (!local->write(folders->manifest)) {
    std::error_code ignored;
    fs::remove(folders->manifest, ignored);
    needCheck = true;
  }
  needCheck ? checkUpdate(id) : startGame(id);
}

bool AttachedGameController::prepareUpdate(int id, const AttachedGameFolders& folders,
                                           const ZZATTACHEDGAMEMANIFEST& remote, bool& needCheck) {
  std::error_code ignored;
  if (fs::remove(folders.update + TEMPORARY, ignored)) needCheck = true;
  const auto readdressed = [&](Manifest& manifest, const std::string& path) {
    manifest.setAddresses(remote.packageUrl, remote.remoteVersionUrl, remote.remoteManifestUrl);
    return manifest.write(path);
  };

  bool missing = false;
  if (auto project = readOrDelete(folders.update + PROJECT, missing)) {
    addSearchPaths(id, folders.update, *project);
    if (project->version() != remote.version) needCheck = true;
    if (!readdressed(*project, folders.update + PROJECT)) needCheck = true;
  } else if (missing) {
    needCheck = true;
  } else {
    toast("解析缓存配置文件失败！");
    return false;
  }

  if (auto version = readOrDelete(folders.update + VERSION, missing)) {
    if (version->version() != remote.version) needCheck = true;
    if (!readdressed(*version, folders.update + VERSION)) {
      fs::remove(folders.update + VERSION, ignored);
      return false;
    }
  } else if (missing) {
    needCheck = true;
  } else {
    toast("解析缓存版本文件失败！");
    return false;
  }
  return true;
}

void AttachedGameController::checkUpdate(int id) {
  AttachedGameModel* model = games();
  if (!model->isValidGameId(id)) return;
  if (model->isValidGameId(model->getUpdateGameId())) {
    if (model->appendWaitingUpdateGame(id)) {
      dispatchEvent(NTF_ATTACHED_WAITING_UPDATE, {.gameId = id, .text = WAITING});
      unTick(&AttachedGameController::updateWaiting, this);
      tick(&AttachedGameController::updateWaiting, this, WAITING_TICK);
    }
    return;
  }
  const auto folders = foldersOf(model->getAttachedGameInfo(id));
  if (!folders) return toast("无效的游戏id");
  model->setUpdateGameId(id);
  // Each check has its own passes.
  failedPasses_ = 0;
  updater_ = create<ManifestUpdater>(folders->manifest, folders->update);
  updater_->setTransferOptions(
      {.origins = origins(), .trustedCertificates = engine::http().options().trustedCertificates});
  updater_->setLimits(AssetsDownloader::limits());
  dispatchEvent(NTF_ATTACHED_WAITING_UPDATE, {.gameId = id, .text = CHECKING});
  if (!updater_->isLocalManifestLoaded()) return updateOver(id, UpdateEvent::ERROR_NO_LOCAL_MANIFEST);
  updater_->setListener([this, id](const UpdateEvent& event) { onUpdateEvent(id, event); });
  updater_->update();
}

void AttachedGameController::updateWaiting() {
  AttachedGameModel* model = games();
  if (model->isValidGameId(model->getUpdateGameId())) return;
  const std::vector<int> queue = model->getWaitingUpdateGameList();
  if (queue.empty()) return unTick(&AttachedGameController::updateWaiting, this);
  model->removeWaitingUpdateGame(queue.front());
  checkUpdate(queue.front());
}

void AttachedGameController::onUpdateEvent(int id, const UpdateEvent& event) {
  switch (event.code) {
    case UpdateEvent::ERROR_NO_LOCAL_MANIFEST:
    case UpdateEvent::ERROR_DOWNLOAD_MANIFEST:
    case UpdateEvent::ERROR_PARSE_MANIFEST:
    case UpdateEvent::ALREADY_UP_TO_DATE:
    case UpdateEvent::UPDATE_FINISHED:
      return updateOver(id, event.code);
    case UpdateEvent::UPDATE_PROGRESSION:
      if (event.assetId == ManifestUpdater::VERSION_ID || event.assetId == ManifestUpdater::MANIFEST_ID)
        return engine::log("AttachedGameController::onUpdateEvent >>> {} fetched", event.assetId);
      return dispatchEvent(NTF_DOWNLOAD_PROGRESS,
                           {.gameId = id, .percent = static_cast<int>(event.percent), .text = UPDATING});
    case UpdateEvent::UPDATE_FAILED:
      if (++failedPasses_ < MOST_FAILED_PASSES) return updater_->downloadFailedAssets();
      failedPasses_ = 0;
      return updateOver(id, event.code);
    default:
      if (!event.message.empty())
        engine::log("AttachedGameController::onUpdateEvent >>> {} {}: {}", static_cast<int>(event.code), event.assetId,
                    event.message);
  }
}

void AttachedGameController::updateOver(int id, int code) {
  if (updater_) updater_->setListener(nullptr);
  updater_ = nullptr;
  games()->setUpdateGameId(AttachedGameModel::NO_GAME);
  int result = -1;
  if (code == UpdateEvent::UPDATE_FINISHED) {
    if (!gameUnderWay()) toast("更新成功，开始游戏吧！");
    result = 0;
    if (const auto folders = foldersOf(games()->getAttachedGameInfo(id))) {
      bool missing = false;
      if (auto project = readOrDelete(folders->update + PROJECT, missing)) {
        addSearchPaths(id, folders->update, *project);
      } else if (!missing) {
        toast("解析缓存配置文件失败！");
        result = -1;
      }
    }
  } else if (code == UpdateEvent::ALREADY_UP_TO_DATE) {
    result = 0;
    startGame(id);
  } else if (!gameUnderWay()) {
    toast(code == UpdateEvent::ERROR_NO_LOCAL_MANIFEST   ? "获取本地配置文件失败！"
          : code == UpdateEvent::ERROR_DOWNLOAD_MANIFEST ? "获取更新配置文件失败！"
          : code == UpdateEvent::ERROR_PARSE_MANIFEST    ? "解析配置文件失败！"
                                                         : "更新失败，可能是因为网络原因！");
  }
  reportResult(id, result);
}

void AttachedGameController::startGame(int id) {
  // The saved search paths belong to the game under way.
  if (gameUnderWay()) return engine::log("AttachedGameController::startGame >>> a game is under way, {} waits", id);
  doAttachedGameAccess(id);
}

void AttachedGameController::doAttachedGameAccess(int id) {
  engine::log("AttachedGameController::doAttachedGameAccess >>> nGameID = {}", id);
  games()->setRunningGameId(id);
  const auto resetRunning = [](const WebResult&) { games()->setRunningGameId(AttachedGameModel::NO_GAME); };
  webManager().doGetAttachedGameAccess(
      id, request({.overlay = true, .onFailure = resetRunning}, [](const AttachedGameAccessResult& result) {
        engine::log("AttachedGameController::onAttachedGameAccess >>> code={}", result.code);
        AttachedGameModel* model = games();
        model->setAttachedGameSession(result.accesstoken);
        const int running = model->getRunningGameId();
        if (!model->isValidGameId(running)) {
          model->setRunningGameId(AttachedGameModel::NO_GAME);
          return toast("无效的游戏id");
        }
        // A launch that fails undoes itself and stays on the list.
        luahelper::LuaHelper::getInstance()->launch(model->getAttachedGameInfo(running));
      }));
}
