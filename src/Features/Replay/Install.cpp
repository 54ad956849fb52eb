// Replays: the list of the player's recorded hands, another player's by its id, and the table that plays one back.
#include "Features/Replay/Install.h"

#include "Core/Registry.h"
#include "Features/Replay/GameVideoController.h"
#include "Features/Replay/List/VideoLayerMediator.h"
#include "Features/Replay/Table/VideoGameMediator.h"
#include "Models/AppModel.h"
#include "Models/Replay/GameVideoModel.h"
#include "Records/Events/HallEvents.h"

namespace {

constexpr int REPORT_REPLAYS = 2210;

/// A record played back: its players, bars and card rows come from the record and offer nothing, and another
/// player's record leaves the players unnamed. The cloth names the recorded room as its own tables do, with the
/// number of the table it was played at.
TableMode replayTable() {
  const GameVideoModel* video = models().getGameVideoModel();
  TableMode mode;
  mode.replay = true;
  mode.namesHidden = video->getOtherVideo();
  mode.countsTrickPoints = false;
  mode.startButton = mode.dealAgain = mode.viewCards = mode.attachedGames = mode.guessing = false;
  mode.changesTable = mode.rewardPurchase = mode.kick = mode.memberTools = false;
  const RoomRow* recorded = registry().room(static_cast<ROOMTYPE>(video->getCurPlayBack().roominfo.roomtype));
  if (recorded && recorded->table) {
    const TableMode room = recorded->table();
    mode.title = room.title;
    mode.caption = room.caption;
  }
  mode.roomNumber = [] { return models().getGameVideoModel()->getCurPlayBack().tableid; };
  return mode;
}

}  // namespace

void installReplay(Registry& registry) {
  registry.controller<GameVideoController>();
  registry.mediator<VideoLayerMediator>(VideoLayerMediator::NAME);
  registry.companion(VideoLayerMediator::NAME, CompanionPlace::withNavigation());
  registry.mediator<VideoGameMediator>(VideoGameMediator::NAME, &replayTable);
  registry.companion(VideoGameMediator::NAME, CompanionPlace::inScene(SCENE_TYPE::Replay));
  registry.hallEntry(
      {.cell = NavigateCellType::Replays, .report = REPORT_REPLAYS, .analytics = "hall_video", .action = [] {
         dispatchEvent(EVT_GET_GAME_VIDEO_LIST);
       }});
}
