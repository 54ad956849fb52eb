// Replays: the list of the player's recorded hands, another player's by its id, and the table that plays one back.
#include "Features/Replay/Install.h"

#include "Core/Registry.h"
#include "Features/Replay/GameVideoController.h"
#include "Features/Replay/List/VideoLayerMediator.h"
#include "Features/Replay/Table/VideoGameMediator.h"
#include "Records/Events/HallEvents.h"

namespace {

constexpr int REPORT_REPLAYS = 2210;

}  // namespace

void installReplay(Registry& registry) {
  registry.controller<GameVideoController>();
  registry.mediator<VideoLayerMediator>(VideoLayerMediator::NAME);
  registry.companion(VideoLayerMediator::NAME, CompanionPlace::withNavigation());
  registry.mediator<VideoGameMediator>(VideoGameMediator::NAME);
  registry.companion(VideoGameMediator::NAME, CompanionPlace::inScene(SCENE_TYPE::Replay));
  registry.hallEntry(
      {.cell = NavigateCellType::Replays, .report = REPORT_REPLAYS, .analytics = "hall_video", .action = [] {
         dispatchEvent(EVT_GET_GAME_VIDEO_LIST);
       }});
}
