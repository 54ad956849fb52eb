// The hall's controllers and mediators.
#include "Features/Hall/Install.h"

#include "Core/Registry.h"
#include "Features/Hall/Entry/HomeController.h"
#include "Features/Hall/Entry/RoomController.h"
#include "Features/Hall/Help/FAQLayer.h"
#include "Features/Hall/Help/HelpMediator.h"
#include "Features/Hall/Help/PlayIntroductionMediator.h"
#include "Features/Hall/Home/RoomSelectMediator.h"
#include "Features/Hall/Links/InnerLinkController.h"
#include "Features/Hall/MoreGames/MoreGameController.h"
#include "Features/Hall/MoreGames/MoreGameMediator.h"
#include "Features/Hall/Navigate/HallEntries.h"
#include "Features/Hall/Navigate/NavigateMediator.h"
#include "Features/Hall/Refresh/AutoStartController.h"
#include "Features/Hall/Refresh/OnlineCountController.h"
#include "Features/Hall/Refresh/RefreshDataController.h"
#include "Features/Hall/Rooms/RoomLevelMediator.h"
#include "Features/Hall/Settings/SettingMediator.h"

// Registers the controllers first, then the mediators by name, then the scenes and tables that
// those names accompany. The companion rows refer to a mediator by its string alone, so a name
// changed in one half must change in the other as well; the compiler does not notice a mismatch in
// the two that are written out as literals.
void installHall(Registry& registry) {
  registry.controller<HomeController>();
  registry.controller<RoomController>();
  registry.controller<OnlineCountController>();
  registry.controller<RefreshDataController>();
  registry.controller<AutoStartController>();
  registry.controller<MoreGameController>();
  registry.controller<InnerLinkController>();
  registry.mediator<RoomSelectMediator>("RoomSelectMediator");
  registry.mediator<RoomLevelMediator>("RoomLevelMediator");
  registry.mediator<NavigateMediator>(NavigateMediator::NAME);
  registry.mediator<SettingMediator>(SettingLayer::MEDIATOR);
  registry.mediator<HelpMediator>(HelpLayer::MEDIATOR);
  // The questions window is registered by its layer class, with its place and report number given
  // here, instead of through a mediator class as its neighbours are.
  registry.window<FAQLayer>(FAQLayer::MEDIATOR, LAYER_WINDOW, FAQLayer::REPORT_OPEN);
  registry.mediator<PlayIntroductionMediator>(PlayIntroductionLayer::MEDIATOR);
  registry.mediator<MoreGameMediator>(MoreGameLayer::MEDIATOR);
  // The buttons, cells and links are registered beside the functions they run.
  installHallEntries(registry);
  installHallLinks(registry);

  registry.companion(NavigateMediator::NAME, CompanionPlace::inScene(SCENE_TYPE::Home));
  // Match rooms get the navigation but no level list; the loop below gives that to online and
  // attached rooms.
  registry.companion(NavigateMediator::NAME, CompanionPlace::inScene(SCENE_TYPE::Room, ROOMTYPE::Match));
  registry.companion("RoomSelectMediator", CompanionPlace::inScene(SCENE_TYPE::Home));
  for (ROOMTYPE room : {ROOMTYPE::Online, ROOMTYPE::Attached}) {
    registry.companion("RoomLevelMediator", CompanionPlace::inScene(SCENE_TYPE::Room, room));
  }
  for (const char* name : {SettingLayer::MEDIATOR, FAQLayer::MEDIATOR, MoreGameLayer::MEDIATOR}) {
    registry.companion(name, CompanionPlace::withNavigation());
  }
  // Every table's corner menu has the settings, and its rule banner the rules.
  for (const char* name : {SettingLayer::MEDIATOR, PlayIntroductionLayer::MEDIATOR}) {
    // The settings are in both loops, so they come with the navigation and with the tables.
    registry.companion(name, CompanionPlace::atEveryTable());
  }
}
