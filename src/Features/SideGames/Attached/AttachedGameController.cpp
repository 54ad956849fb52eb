#include "Features/SideGames/Attached/AttachedGameController.h"

#include "Core/ScreenRequests.h"
#include "Features/SideGames/Scripts/LuaHelper.h"
#include "Models/AppModel.h"
#include "Models/RemoteModel.h"
#include "Models/RoomModel.h"
#include "Models/SideGames/AttachedGameModel.h"
#include "Net/Web/WebManager.h"
#include "Net/Web/X5/X5WebViewUtil.h"
#include "Platform/Engine/Base/Log.h"
#include "Platform/Engine/Base/Scheduler.h"
#include "Platform/Engine/Updates/Zip.h"
#include "Records/Events/AccountEvents.h"
#include "Records/Events/ConnectionEvents.h"
#include "Records/Events/HandEvents.h"
#include "Records/Events/HornEvents.h"
#include "Records/Events/SideGameEvents.h"
#include "Records/Web/SideGames.h"
#include "UI/Messages/PromptText.h"
#include "UI/WebRequest.h"

namespace {

constexpr int OFFLINE_NOTICE = 0;

AttachedGameModel* games() { return models().getAttachedGameModel(); }

/// Tells the offline player so.
bool isOnlineState() {
  if (models().getRemoteModel()->isOnline()) return true;
  dispatchEvent(NTF_SHOW_FEEDBACK_DIALOG, OFFLINE_NOTICE);
  return false;
}

void reportResult(int id, int code) { dispatchEvent(NTF_DOWNLOAD_RESULT, {.gameId = id, .code = code}); }

}  // namespace

AttachedGameController::AttachedGameController() : Controller("AttachedGameController") {
  route(EVT_ATTACHED_GAME_CONFIG,
        [this](int withScene) { withScene != 0 ? doAttachedGameConfig() : doSilentAttachedGameConfig(); });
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
