/*
 * Registers the group menu's controller and the lack suit's controller with the registry it is
 * given.
 */
#include "Table/Widgets/Install.h"

#include "Core/Registry.h"
#include "Table/Widgets/Menus/GameGroupMenuController.h"
#include "Table/Widgets/PlayerCard/LackSuitController.h"

void installTableWidgets(Registry& registry) {
  registry.controller<GameGroupMenuController>();
  registry.controller<LackSuitController>();
}
