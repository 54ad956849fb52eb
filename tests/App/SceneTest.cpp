#include <gmock/gmock.h>

#include "App/Scenes/SceneMediator.h"
#include "Core/Preferences/TablePreferences.h"
#include "Core/Registry.h"
#include "Core/ScreenRequests.h"
#include "Models/AppModel.h"
#include "Platform/Engine/Audio/Audio.h"
#include "Platform/Engine/Views.h"
#include "Records/Events/SceneEvents.h"
#include "Support/Harness/ScreenTest.h"

namespace {

using namespace engine;

/// Shows its own name as a button that leads to the offline table.
class NamedButton : public Mediator {
  void onRegister() override {
    // Uses this after changeScene, so the mediator object has to outlive its own removal until the
    // handler returns; by then its view is already gone.
    auto toTable = [this] {
      changeScene(SCENE_TYPE::Game);
      EXPECT_FALSE(view_) << getName();  // The handler runs on after its mediator is removed.
    };
    place(create<Button>(label(getName(), 30), nullptr, toTable)).at(640, 360).inMenuOf(view_.open<Layer>());
  }

  WindowSlot<> view_{this, LAYER_SCENE};
};

struct Dialog : Label {
  Dialog() : Label("dialog", 30) { setPosition(200, 200); }
};

class Scenes : public support::ScreenTest {
 protected:
  Scenes() {
    models().initialize();
    // RoomLevelMediator has two rows, one for each room type, so one name is registered twice and
    // has to serve both.
    const std::pair<const char*, CompanionPlace> companions[] = {
        {"RoomSelectMediator", CompanionPlace::inScene(SCENE_TYPE::Home)},
        {"RoomLevelMediator", CompanionPlace::inScene(SCENE_TYPE::Room, ROOMTYPE::Online)},
        {"RoomLevelMediator", CompanionPlace::inScene(SCENE_TYPE::Room, ROOMTYPE::Attached)},
        {"OfflineGameMediator", CompanionPlace::inScene(SCENE_TYPE::Game, ROOMTYPE::Offline)},
        {"VideoGameMediator", CompanionPlace::inScene(SCENE_TYPE::Replay)}};
    for (const auto& [name, place] : companions) {
      registry().mediator<NamedButton>(name);
      registry().companion(name, place);
    }
    // The tournaments' room scene has the hall's title board, as their row says.
    registry().room({.room = ROOMTYPE::Match, .titleBoard = RoomRow::TitleBoard{"比赛场", PLAYERTYPE::Match}});
    registry().globalWindow<Dialog>("Global");
    registry().window<Dialog>("UpdateMediator");
    registry().companion("UpdateMediator", CompanionPlace::inScene(SCENE_TYPE::Home));
    AppView::getInstance()->initialize(scene);
    AppView::getInstance()->registerMediator("SceneMediator", create<SceneMediator>());
    // Comes last: the rows, the view and its mediator must be in place before the first scene is
    // built from them.
    changeScene(SCENE_TYPE::Home);
  }
};

TEST_F(Scenes, AButtonCanRemoveItsOwnScene) {
  tap("RoomSelectMediator");
  EXPECT_FALSE(shows("RoomSelectMediator"));
  EXPECT_TRUE(shows("OfflineGameMediator"));
  EXPECT_EQ(audio().music(), "music/bgm_game.mp3");

  changeScene(SCENE_TYPE::Home);
  EXPECT_TRUE(shows("凯岚定制2.5.3版"));
  EXPECT_FALSE(audio().isMusicPlaying());
}

TEST_F(Scenes, LeavingTheHallWaitsAndALaterRequestReplacesAnEarlier) {
  changeScene(SCENE_TYPE::Room, ROOMTYPE::Online);
  wait(0.4);
  // Sent 0.4 s into the wait of the first request. Home is still up at 0.8 s, and at 1.0 s the
  // replay is there.
  changeScene(SCENE_TYPE::Replay);
  wait(0.4);
  EXPECT_TRUE(shows("RoomSelectMediator"));
  wait(0.2);
  EXPECT_TRUE(shows("VideoGameMediator"));
}

TEST_F(Scenes, TheAttachedGamesRoomIsBuiltAsARoomButKeepsItsType) {
  changeScene(SCENE_TYPE::AttachedRoom, ROOMTYPE::Attached, 17);
  until("RoomLevelMediator");
  EXPECT_EQ(models().getSceneType(), SCENE_TYPE::AttachedRoom);
  EXPECT_EQ(models().getRoomType(), ROOMTYPE::Attached);
  EXPECT_EQ(models().getRoomId(), 17);
}

TEST_F(Scenes, AWindowIsOpenOnceAndLastsAsLongAsItsMediator) {
  // Four requests make two dialogs: the second "Global" is already open, and "Nobody" has no row.
  for (auto name : {"Global", "Global", "UpdateMediator", "Nobody"}) openWindow(name);
  EXPECT_EQ(all<Dialog>().size(), 2);

  changeScene(SCENE_TYPE::Game);
  // Outside Home the mediator of this window is gone, so the request opens nothing and "Global" is
  // the one dialog left.
  openWindow("UpdateMediator");
  EXPECT_EQ(all<Dialog>().size(), 1);
  closeWindow("Global");
  EXPECT_FALSE(shows("dialog"));
}

TEST_F(Scenes, TheFirstClothIsTheLoginsAndThePlayerCanChangeIt) {
  util::NewTableUtil::set_default_table_id(0);
  changeScene(SCENE_TYPE::Game);
  EXPECT_TRUE(shows("game/bg_game_common.jpg"));

  util::NewTableUtil::set_local_table_id(1);
  dispatchEvent(VIEW_SWITCH_TABLE_BACKGAROUND);
  EXPECT_TRUE(shows("game/bg_game_beach.jpg"));
  EXPECT_FALSE(shows("game/bg_game_common.jpg"));
}

TEST_F(Scenes, TheTournamentBoardSlidesInOpensTheSelectionAndSlidesOut) {
  // Left empty until the event comes, so a missing event cannot pass for an entry type.
  std::optional<PLAYERTYPE> asked;
  EventWrapper ears;
  ears.addEventListener(NTF_ROOM_SELECT_LAYER, [&](PLAYERTYPE entry) { asked = entry; });
  changeScene(SCENE_TYPE::Room, ROOMTYPE::Match);
  wait(1.1);
  gallery("tournament-backdrop");
  tap("比赛场");
  EXPECT_EQ(asked, PLAYERTYPE::Match);

  changeScene(SCENE_TYPE::Home);
  wait(0.47);
  EXPECT_FALSE(shows("比赛场"));
}

}  // namespace
