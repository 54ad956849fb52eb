#include "UI/System/ExitAppMediator.h"

#include "Platform/Engine/Host/Director.h"
#include "Records/Events/WidgetEvents.h"

namespace {

const DialogMessage ExitAppDialog{"真的要退出游戏吗？", {{"确 定", LabelButtonStyle::BlueMNew}, {"取 消"}}};

}  // namespace

void ExitAppMediator::addObserver() {
  addEventListener(VIEW_EXIT_APP, [] { engine::director().quit(); });
}

void ExitAppMediator::onOpen() {
  dialog_.open(ExitAppDialog, [name = getName()](BTN_TYPE answer) {
    answer == BTN_TYPE::First ? dispatchEvent(VIEW_EXIT_APP) : closeWindow(name);
  });
}
