/*
 * Fills the registry during launch: each area enters its own parts through its install function,
 * and installApp adds those of the application itself. AppDelegate runs it before it initializes
 * the controller manager. Order matters where one area replaces the rows of another, so the one
 * that replaces must be called later.
 */
#include "App/Areas.h"

#include "App/ReportActionController.h"
#include "App/Scenes/PreloadController.h"
#include "App/Scenes/SplashLayer.h"
#include "Core/Registry.h"
#include "Features/Account/Install.h"
#include "Features/Exchange/Install.h"
#include "Features/Hall/Install.h"
#include "Features/Match/Install.h"
#include "Features/Novice/Install.h"
#include "Features/Privy/Install.h"
#include "Features/Replay/Install.h"
#include "Features/Rewards/Install.h"
#include "Features/SideGames/Install.h"
#include "Features/Social/Install.h"
#include "Features/Store/Install.h"
#include "Game/Cue/Install.h"
#include "Game/Offline/Install.h"
#include "Game/Online/Install.h"
#include "Table/Widgets/Dialogs/Install.h"
#include "Table/Widgets/Install.h"
#include "UI/Install.h"

namespace {

// SceneMediator registers the two companions when it builds the Logo scene. UpdateMediator is only
// named as a companion here, while SplashMediator is also entered as a mediator.
void installApp(Registry& registry) {
  registry.controller<PreloadController>();
  registry.controller<ReportActionController>();
  registry.mediator<SplashMediator>("SplashMediator");
  // The start screen, which hears of a newer version too.
  for (auto name : {"SplashMediator", "UpdateMediator"})
    registry.companion(name, CompanionPlace::inScene(SCENE_TYPE::Logo));
}

}  // namespace

void installAreas(Registry& registry) {
  installAccount(registry);
  installCue(registry);
  installHall(registry);
  installExchange(registry);  // after the hall, whose stand-in rows it replaces
  installMatch(registry);
  installNovice(registry);
  installSocial(registry);
  installReplay(registry);
  installSideGames(registry);
  installOffline(registry);
  installOnlineTable(registry);
  installPrivy(registry);
  installRewards(registry);
  installStore(registry);
  installTableDialogs(registry);
  installTableWidgets(registry);
  installUI(registry);
  installApp(registry);
}
