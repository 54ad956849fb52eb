#include "App/Areas.h"

#include "App/ReportActionController.h"
#include "App/Scenes/PreloadController.h"
#include "App/Scenes/SplashLayer.h"
#include "Core/Registry.h"

// Each is defined in its area's Install.cpp.
void installAccount(Registry& registry);
void installCue(Registry& registry);
void installExchange(Registry& registry);
void installHall(Registry& registry);
void installMatch(Registry& registry);
void installNovice(Registry& registry);
void installOffline(Registry& registry);
void installOnlineTable(Registry& registry);
void installReplay(Registry& registry);
void installPrivy(Registry& registry);
void installSocial(Registry& registry);
void installSideGames(Registry& registry);
void installRewards(Registry& registry);
void installStore(Registry& registry);
void installTableDialogs(Registry& registry);
void installTableWidgets(Registry& registry);
void installUI(Registry& registry);

namespace {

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
