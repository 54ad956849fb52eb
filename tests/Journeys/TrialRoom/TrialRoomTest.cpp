// A new room type is a folder and one line: the trial room's row alone leads the player from the home to its room
// and its table, by taps.
#include "Core/AppView.h"
#include "Core/Registry.h"
#include "Features/Hall/Settings/SettingLayer.h"
#include "Journeys/OfflineJourney.h"
#include "Journeys/TrialRoom/TrialRoom.h"
#include "Models/AppModel.h"

namespace {

using TrialRoomJourney = OfflineJourney;

TEST_F(TrialRoomJourney, ARoomTypeOfItsOwnIsEnteredFromTheHomeWithItsCaptionAndItsTable) {
  launchToHome();
  trial::installTrialRoom(registry());
  tapWhenThere("home/btn_more_plays.png");
  tapWhenThere("home/btn_room_single_big.png");
  until(trial::CAPTION);
  EXPECT_EQ(models().getRoomType(), trial::ROOM);
  EXPECT_EQ(models().getSceneType(), SCENE_TYPE::Room);
  wait(1);
  gallery("trial_room");

  tapWhenThere(trial::SIT_DOWN);
  until("开始游戏");
  EXPECT_EQ(models().getSceneType(), SCENE_TYPE::Game);
  EXPECT_EQ(models().getTableMode().exitText, trial::QUESTION);
  EXPECT_TRUE(models().getTableMode().local);
  tapWhenThere("common/btn_cross.png");
  tapWhenThere("common/btn_common_back_new.png");
  until(trial::QUESTION);
}

TEST_F(TrialRoomJourney, ItsTableHasWhatEveryTableHasWithoutALineOfItsOwn) {
  launchToHome();
  trial::installTrialRoom(registry());
  tapWhenThere("home/btn_more_plays.png");
  tapWhenThere("home/btn_room_single_big.png");
  tapWhenThere(trial::SIT_DOWN);
  until("开始游戏");
  for (const char* name : {"SettingMediator", "PlayIntroductionMediator", "ExitGameMediator"}) {
    EXPECT_TRUE(AppView::getInstance()->getMediator(name)) << name;
  }
  // No game server deals its hands, and nothing there is bought.
  for (const char* name : {"GameServerMediator", "OpenVipMediator", "MoneyNotEnoughMediator"}) {
    EXPECT_FALSE(AppView::getInstance()->getMediator(name)) << name;
  }
  tap("common/btn_cross.png");
  tapWhenThere("common/btn_icon_set_new.png");
  until([this] { return top<SettingLayer>() != nullptr; }, "the settings");
  EXPECT_EQ(top<SettingLayer>()->type(), SettingLayer::SHOWTYPE::Table);
}

}  // namespace
