/*
 * Answers two hall events with web requests. The list of other games goes into its model before
 * the window opens, and the group link is opened as a URL. A flag in the remote model lets one
 * group request run at a time.
 */
#include "Features/Hall/MoreGames/MoreGameController.h"

#include "Core/Bridge/PlatformFunction.h"
#include "Core/CommonWindowMediator.h"
#include "Core/ScreenRequests.h"
#include "Features/Hall/MoreGames/MoreGameLayer.h"
#include "Models/AppModel.h"
#include "Models/Hall/MoreGameModel.h"
#include "Models/RemoteModel.h"
#include "Net/Web/WebManager.h"
#include "Platform/Engine/Base/Log.h"
#include "Records/Events/HallEvents.h"
#include "UI/WebRequest.h"

MoreGameController::MoreGameController() : Controller("MoreGameController") {
  route(EVT_GET_MORE_GAME, &MoreGameController::doGetMoreGameInfos);
  route(EVT_JOIN_QQGROUP, &MoreGameController::doGetJoinQQGroupInfo);
}

void MoreGameController::doGetMoreGameInfos() {
  engine::log("MoreGameController >>> 获取更多游戏");
  const RequestOptions options{.overlay = true, .begin = NTF_GET_MORE_GAME_BEGIN, .onRefusal = [](const WebResult&) {
                                 showToast("获取更多游戏信息失败", 3);
                               }};
  webManager().doGetMoreGame(request(options, [](const MoreGameResult& result) {
    engine::log("MoreGameController >>> 获取更多游戏[code={}]", result.code);
    // Must come before the window opens, because MoreGameLayer copies its games from this model in
    // its constructor.
    models().getMoreGameModel()->setGameInfo(result.games);
    openWindow(MoreGameLayer::MEDIATOR);
  }));
}

void MoreGameController::doGetJoinQQGroupInfo() {
  engine::log("MoreGameController >>> 获取一键加QQ群相关信息");
  RemoteModel* remote = models().getRemoteModel();
  // The flag is true while a tap may send a request. It is false from the sending until the
  // answer, so taps in between send nothing.
  if (remote->getJoinQQGroupCanTouch()) {
    // Shared by success and failure; without it on the failure path the flag would stay false and
    // later taps would do nothing.
    const auto answered = [](const WebResult& result) {
      engine::log("MoreGameController >>> 获取一键加QQ群相关信息[code={}]", result.code);
      models().getRemoteModel()->setJoinQQGroupCanTouch(true);
    };
    webManager().doGetJoinQQGroupInfo(
        request({.silent = true, .onFailure = answered}, [answered](const JoinQQGroupResult& result) {
          answered(result);
          PlatformFunction::openURL(result.info);
        }));
  }
  remote->setJoinQQGroupCanTouch(false);
}
