#include "UI/System/ConnectBadMediator.h"

#include "Models/AppModel.h"
#include "Models/RemoteModel.h"
#include "Records/Events/AccountEvents.h"
#include "Records/Events/ConnectionEvents.h"
#include "Records/Events/CoreEvents.h"
#include "Records/Events/HandEvents.h"
#include "UI/Messages/WaitingLayer.h"

namespace {

const DialogMessage ConnectBadDialog{.content = "你目前的网络状况令人堪忧，请重新登录试试吧",
                                     .buttons = {{"重新登录"}},
                                     .closeButton = false,
                                     .sound = ERROR_SOUND};
const DialogMessage CommonMultipleLoginDialog{.content = "报告：你的账号刚刚在别的设备游戏，快去看看吧。",
                                              .buttons = {{"确 认", LabelButtonStyle::BlueMNew}, {"我要登录"}},
                                              .icon = "commontip/icon_salute.png",
                                              .closeButton = false,
                                              .sound = ERROR_SOUND};

void logInAgain() {
  dispatchEvent(EVT_AUTO_LOGIN);
  dispatchEvent(EVT_ENTER_HOME);
}

void goHomeOffline() {
  models().getRemoteModel()->setOnline(false);
  changeScene(SCENE_TYPE::Home);
}

}  // namespace

void ConnectBadMediator::addObserver() {
  addEventListener(NTF_CONNECT_TIMEOUT, [this] { show(ConnectBadDialog); });
  addEventListener(NTF_MULTIPLE_LOGIN, [this] { show(CommonMultipleLoginDialog); });
}

void ConnectBadMediator::show(const DialogMessage& message) {
  hideWaiting();
  // The dialog stays until the answer has run: then the close notice takes it away, and whatever else waits for it.
  dialog_.open(message, [this](BTN_TYPE answer) {
    const RefPtr<BaseDialog> held = dialog_.get();
    answer == BTN_TYPE::Second ? logInAgain() : goHomeOffline();
    dispatchEvent(NTF_CLOSE_WINDOW, getName());
  });
}
