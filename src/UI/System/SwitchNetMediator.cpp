#include "UI/System/SwitchNetMediator.h"

#include "Core/App.h"
#include "Core/CWorkQueue.h"
#include "Models/AppModel.h"
#include "Models/RemoteModel.h"
#include "Net/Web/WebManager.h"
#include "Records/Events/AccountEvents.h"
#include "Records/Events/WidgetEvents.h"

void SwitchNetMediator::addObserver() {
  addEventListener(NTF_OPEN_SWITCHNET_LAYER, [this] { layer_.open(); });
  addEventListener(VIEW_CLICK_BUTTON, &SwitchNetMediator::onClickButton);
}

void SwitchNetMediator::onClickButton(const ButtonClick& click) {
  if (click.name != SwitchNetLayer::NAME) return;
  switch (static_cast<SwitchNetLayer::BUTTON_TYPE>(click.type)) {
    using enum SwitchNetLayer::BUTTON_TYPE;
    case Confirm:
      return LoginByNewNet(click.net);
    case Restore:
      models().getRemoteModel()->clearNewNet();
      return layer_.close();
    case Close:
      return layer_.close();
  }
}

void SwitchNetMediator::LoginByNewNet(const std::string& host) {
  webManager().changeHost(host);
  app->workQueue->PushItem([] { dispatchEvent(EVT_AUTO_LOGIN); });
}
