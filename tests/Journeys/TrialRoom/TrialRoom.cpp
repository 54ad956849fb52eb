/*
 * Adds a room type to the game purely through rows in the registry. The home's card dispatches
 * EVT_SELECT_ROOMTYPE with ROOM, the room's row changes to the room scene, and the button that
 * TrialRoomMediator places there changes to the game scene with the same ROOM. The table's mode
 * comes from trialTable, which starts from the local table and alters a few fields.
 */
#include "Journeys/TrialRoom/TrialRoom.h"

#include "Core/Mediator.h"
#include "Core/Registry.h"
#include "Core/ScreenRequests.h"
#include "Game/TableModes.h"
#include "Models/AppModel.h"
#include "Models/OfflineModel.h"
#include "Platform/Engine/Views.h"
#include "Records/Events/RoomEvents.h"

namespace trial {

namespace {

/// The room scene's one button, which sits the player down at the trial table.
class TrialRoomMediator : public Mediator {
  void onRegister() override {
    place(create<engine::Button>(engine::label(SIT_DOWN, 30), nullptr, [] { changeScene(SCENE_TYPE::Game, ROOM); }))
        .at(640, 300)
        .inMenuOf(view_.open<engine::Layer>());
  }

  WindowSlot<> view_{this, LAYER_SCENE};
};

TableMode trialTable() {
  TableMode mode = localTableMode(QUESTION);
  mode.seating = Seating::Open;
  mode.exit = TableExit::EndLocalHand;
  // The cloth is the offline game's.
  mode.title = [](const PKROOM&) {
    // Looked up whenever the title is asked for. The way through this room never picks a play, so
    // None can occur and falls back to Classic.
    const PLAYTYPE chosen = models().getOfflineModel()->getOfflinePlayType();
    return playTitle(chosen == PLAYTYPE::None ? PLAYTYPE::Classic : chosen);
  };
  mode.badge = [](const PKROOM&) { return std::string(RUN_BADGE); };
  return mode;
}

}  // namespace

void installTrialRoom(Registry& registry) {
  registry.room({.room = ROOM,
                 .enter = [] { changeScene(SCENE_TYPE::Room, ROOM); },
                 .table = trialTable,
                 .hallScenery = true,
                 .titleBoard = RoomRow::TitleBoard{CAPTION, PLAYERTYPE::Single}});
  registry.hallEntry(
      {.play = PLAYERTYPE::Single, .withoutLogin = true, .action = [] { dispatchEvent(EVT_SELECT_ROOMTYPE, ROOM); }});
  registry.mediator<TrialRoomMediator>("TrialRoomMediator");
  registry.companion("TrialRoomMediator", CompanionPlace::inScene(SCENE_TYPE::Room, ROOM));
  // Brings the offline game's own mediator to this table by its name; only the room's mediator is
  // registered here.
  registry.companion("OfflineGameMediator", CompanionPlace::inScene(SCENE_TYPE::Game, ROOM));
}

}  // namespace trial
