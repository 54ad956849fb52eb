// Names the shared views' mediators: the toast and the waiting overlay, the system dialogs, and the horn marquee.
#include "UI/Install.h"

#include "Core/Registry.h"
#include "Platform/Engine/Host/Director.h"
#include "UI/Horn/ScrollNotice.h"
#include "UI/Messages/PromptText.h"
#include "UI/Messages/WaitingLayer.h"
#include "UI/System/CommonErrorMediator.h"
#include "UI/System/ConnectBadMediator.h"
#include "UI/System/ExitAppMediator.h"
#include "UI/System/SwitchNetMediator.h"
#include "UI/System/UpdateMediator.h"

namespace {

/// Shows the toast and the waiting overlay for code that cannot include them.
class CommonTipMediator : public Mediator {
  void addObserver() override {
    addEventListener(NTF_TIP_COMMON, [](const CommonTipInfo& tip) {
      PromptText(engine::director().scene(), tip.y, tip.text, static_cast<int>(tip.seconds), tip.x);
    });
    addEventListener(NTF_WAITING, [](bool waiting) {
      WaitingLayer* overlay = WaitingLayer::sharedInstance();
      waiting ? overlay->show({}) : overlay->hide();
    });
  }
};

}  // namespace

void installUI(Registry& registry) {
  registry.globalMediator<CommonTipMediator>("CommonTipMediator");
  registry.globalMediator<CommonErrorMediator>("CommonErrorMediator");
  registry.globalMediator<SwitchNetMediator>("SwitchNetMediator");
  registry.mediator<ExitAppMediator>("ExitAppMediator");
  registry.mediator<ConnectBadMediator>("ConnectBadMediator");
  registry.mediator<UpdateMediator>("UpdateMediator");
  // Back asks before quitting, and the hall hears of a lost connection and of a newer version.
  for (auto name : {"ExitAppMediator", "ConnectBadMediator", "UpdateMediator"}) {
    registry.companion(name, CompanionPlace::withNavigation());
  }
  for (ROOMTYPE room : {ROOMTYPE::Online, ROOMTYPE::Attached}) {
    registry.companion("ConnectBadMediator", CompanionPlace::inScene(SCENE_TYPE::Room, room));
  }
  registry.addOn("ScrollNotice", [](const Value& position) {
    return create<ScrollNotice>(static_cast<SCROLLNOTICEPOSITION>(position.asInt()));
  });
}
