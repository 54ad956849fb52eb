// The private rooms: their controller, their table and the rows that lead into them.
#include "Core/Registry.h"
#include "Features/Privy/Hall/CreatePrivyMediator.h"
#include "Features/Privy/Hall/PrivyJoinDialog.h"
#include "Features/Privy/PrivyController.h"
#include "Features/Privy/Table/FriendPanel.h"
#include "Features/Privy/Table/PrivyGameMediator.h"
#include "Features/Privy/Table/PrivyNoticeDialog.h"
#include "Table/Widgets/Dialogs/TableDialogs.h"

void installPrivy(Registry& registry) {
  registry.controller<PrivyController>();
  registry.mediator<CreatePrivyMediator>(CreatePrivyMediator::NAME);
  registry.companion(CreatePrivyMediator::NAME, CompanionPlace::inScene(SCENE_TYPE::Room, ROOMTYPE::Privy));
  registry.globalMediator<PrivyJoinMediator>(PrivyJoinMediator::NAME);
  registry.mediator<PrivyGameMediator>(PrivyGameMediator::NAME);
  registry.addOn<GameMenuFriend>("GameMenuFriend");
  // For the notice mediator, which opens it from the table's horn button.
  registry.addOn<PrivyNoticeDialog>("PrivyNoticeDialog");
  registry.companion(PrivyGameMediator::NAME, CompanionPlace::inScene(SCENE_TYPE::Game, ROOMTYPE::Privy));
  // What opens over the table: the questions on leaving and the game server's dialogs.
  for (const char* name : {EXIT_GAME_WINDOW, ESCAPE_FIRST_WINDOW, ESCAPE_SECOND_WINDOW, "GameServerMediator"})
    registry.companion(name, CompanionPlace::atTable(ROOMTYPE::Privy));
}
