#include "Features/Novice/Guide/NewUserGuideController.h"

#include "Core/App.h"
#include "Core/CWorkQueue.h"
#include "Core/CommonWindowMediator.h"
#include "Core/ScreenRequests.h"
#include "Features/Novice/Hall/NewUserStartDialog.h"
#include "Models/AppModel.h"
#include "Models/GameModel.h"
#include "Models/RemoteModel.h"
#include "Models/TableModel.h"
#include "Models/UserModel.h"
#include "Net/Web/WebManager.h"
#include "Platform/Engine/Base/Log.h"
#include "Records/Award.h"
#include "Records/Events/ConnectionEvents.h"
#include "Records/Events/HallEvents.h"
#include "Records/Events/HandEvents.h"
#include "Records/Events/NoviceEvents.h"
#include "Records/Events/PopUpEvents.h"
#include "Records/Events/SeatEvents.h"
#include "Records/Events/StoreEvents.h"
#include "Records/Events/TableWidgetEvents.h"
#include "Records/Web/Novice.h"
#include "UI/WebRequest.h"

namespace {

constexpr int GUIDE_NOT_DONE = 0;
constexpr int INVITE = 0, START_AT_ONCE = 1;

/// The step that each tap on a guide dialog starts, in the order in which the dialogs come.
Event<> clickStep(int clicks) {
  static constexpr Event<> STEPS[] = {EVT_START_GUIDANCE, EVT_DEAL_END, EVT_COVER_BEGIN, EVT_COVER_END};
  return clicks <= std::ssize(STEPS) ? STEPS[clicks - 1] : EVT_ROUND_OVER;
}

}  // namespace

NewUserGuideController::NewUserGuideController() : Controller("NewUserGuideController") {
  route(EVT_GET_NEWUSER_GUIDE_CONFIG, &NewUserGuideController::doGetNewUserGuideConfig);
  route(EVT_CREARE_NEWUSERGUIDEGAME, &NewUserGuideController::onEnterNewUserGuideGame);
  route(EVT_NEW_USER_GUIDE_CLICK, &NewUserGuideController::doClickStep);
  route(EVT_HAS_CARD_SELECTED, &NewUserGuideController::doAutoUpStep);
  route(EVT_UPDATE_PARAMETERS, &NewUserGuideController::updateParameters);
  route(EVT_GET_NEWUSER_GUIDE_AWARD, &NewUserGuideController::doGetNewUserGuideAward);
  route(EVT_EXIT_NEWUSER_GAME, &NewUserGuideController::onExitNewUserGuideGame);
  route(EVT_DESTROY_NEWUSER_GUIDE_GAME, &NewUserGuideController::dropGame);
  addEventListener(EVT_QUICK_ENTER, [this](const int*) { gameAsked_ = true; });
}

/// The welcome gift asks for the guide once it is taken: where no invitation and no guide follow, the hall's other
/// windows of the entry go on, unless the player is on his way to a game meanwhile, as a gift may send him: they
/// would open over the table.
void NewUserGuideController::doGetNewUserGuideConfig() {
  gameAsked_ = false;
  const auto goOn = [this] {
    if (!gameAsked_) dispatchEvent(EVT_AUTO_START_VIEWS);
  };
  webManager().doGetNewUserGuideConfig(
      request({.silent = true, .onFailure = [goOn](const WebResult&) { goOn(); }},
              [goOn](const NewUserGuideConfigResult& result) {
                engine::log("NewUserGuideController::onGetNewUserGuideConfigComplete 获取新手引导配置信息 >>> code={}",
                            result.code);
                RemoteModel* remote = models().getRemoteModel();
                remote->setNewUserGuideType(result.guide_type);
                remote->setNewUserGuideStatus(result.guide_status);
                if (result.guide_status == GUIDE_NOT_DONE && result.guide_type == INVITE) {
                  openWindow(NewUserStartDialog::MEDIATOR);
                } else if (result.guide_status == GUIDE_NOT_DONE && result.guide_type == START_AT_ONCE) {
                  dispatchEvent(EVT_CREARE_NEWUSERGUIDEGAME);
                } else {
                  goOn();
                }
              }));
}

void NewUserGuideController::onEnterNewUserGuideGame() {
  dropGame();
  models().getGameModel()->reset();
  models().getTableModel()->reset();
  models().setRoomType(ROOMTYPE::NewUserGuide);
  changeScene(SCENE_TYPE::Game, ROOMTYPE::NewUserGuide);
  // The hand is made on a later frame, when the table is there to show it.
  app->workQueue->PushItem(this, [this, run = runs_] { createNewUserGuideGame(run); });
}

void NewUserGuideController::createNewUserGuideGame(int run) {
  if (run != runs_) return;
  game_ = create<NewUserGuideGame>();
  game_->start();
}

void NewUserGuideController::doClickStep() { dispatchEvent(clickStep(++clicks_)); }

void NewUserGuideController::doAutoUpStep() {
  dispatchEvent(EVT_DELETE_NEW_USER_DESCRIPTION);
  dispatchEvent(++raises_ == 1 ? EVT_CARD_AUTOUP_COVER : EVT_CARD_AUTOUP_PLAYANDFOLLOW);
  dispatchEvent(EVT_ADD_NEW_USER_DESCRIPTION);
}

void NewUserGuideController::updateParameters() {
  clicks_ = raises_ = 0;
  models().getRemoteModel()->setHasCardClickSend(false);
  models().getRemoteModel()->setClickGrabMain(false);
}

/// Silent whatever happens: the award is a gift, and the guide is over either way.
void NewUserGuideController::doGetNewUserGuideAward() {
  webManager().doNewUserGuideReward(request({.silent = true}, [](const NewUserGuideResult& result) {
    if (result.money <= 0) return;
    dispatchEvent(NTF_OPEN_CONGRADULATE_AWARD, KAWARDINFO{.money = result.money});
    UserModel* users = models().getUserModel();
    users->updateMyMoney(users->getMyGameInfo().money + result.money);
    dispatchEvent(NTF_MY_INFO_UPDATE);
  }));
}

void NewUserGuideController::onExitNewUserGuideGame() {
  dropGame();
  changeScene(SCENE_TYPE::Home, ROOMTYPE::Offline);
}

void NewUserGuideController::dropGame() {
  ++runs_;
  if (game_) game_->destory();
  game_.reset();
}
