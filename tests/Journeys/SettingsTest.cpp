#include <gmock/gmock.h>

#include "Core/Preferences/MusicUtil.h"
#include "Core/Preferences/TablePreferences.h"
#include "Features/Hall/Settings/SettingLayer.h"
#include "Journeys/OfflineJourney.h"
#include "LocalStorage/ReaderWriter.h"
#include "Models/Config/GameConfig.h"
#include "Models/UserModel.h"
#include "Platform/Engine/Storage/KeyValueFile.h"
#include "Platform/Engine/Widgets/Menu.h"
#include "Records/Events/SeatEvents.h"
#include "Records/TableMenu.h"
#include "Support/FileReplacements.h"

namespace {

using SWITCH = SettingLayer::SWITCH;

class Settings : public OfflineJourney {
 protected:
  SettingLayer* settings() const { return top<SettingLayer>(); }
  void openSettings() {
    tap("common/btn_icon_set.png");
    until([this] { return settings() != nullptr; }, "the settings");
    wait(0.5);
  }
};

TEST_F(Settings, MusicOffAndAnotherClothHoldAfterARestart) {
  launchToHome();
  wait(2);
  openSettings();
  EXPECT_EQ(settings()->type(), SettingLayer::SHOWTYPE::Hall);
  gallery("settings_hall");
  tap(settings()->toggle(SWITCH::Music));
  EXPECT_FALSE(util::MusicUtil::is_bg_music_on()) << "at once";
  back();
  untilGone("游戏音乐");

  goToRoom();
  sitDown(CLASSIC);
  const int before = util::NewTableUtil::game_local_table_id();
  ASSERT_GE(before, 0) << "the table has chosen one";
  const auto cloths = game::getTableClothCfg();
  const ZZTABLECLOTHINFO& other = cloths[before == cloths[0].id ? 1 : 0];
  EXPECT_FALSE(shows(other.background));
  models().getUserModel()->setMyCardAge(4);  // the cloth page is for seasoned players
  dispatchEvent(VIEW_GAME_MENU, BUTTON_TYPE::Setting);
  until("牌桌");
  EXPECT_EQ(settings()->type(), SettingLayer::SHOWTYPE::Table);
  EXPECT_TRUE(shows("游戏弹幕"));
  tap("牌桌");
  wait(0.5);
  EXPECT_EQ(settings()->markedCloth(), before);
  tap(other.smallIcon);
  EXPECT_EQ(settings()->markedCloth(), other.id);
  for (const ZZTABLECLOTHINFO& cloth : cloths) {
    const auto item = find(cloth.smallIcon);
    ASSERT_TRUE(item) << cloth.name;
    EXPECT_EQ(item->box.width, item->node->worldBox().width) << cloth.name << " is cut off by the row";
  }
  gallery("settings_table_cloth");
  EXPECT_TRUE(shows(other.background)) << "the table changes at once";

  restart();
  EXPECT_FALSE(util::MusicUtil::is_bg_music_on());
  EXPECT_EQ(util::NewTableUtil::game_local_table_id(), other.id);
  wait(2);
  openSettings();
  EXPECT_EQ(settings()->toggle(SWITCH::Music)->index(), 1) << "shown off";
  EXPECT_EQ(settings()->toggle(SWITCH::Effects)->index(), 0);
}

// What the start sets goes to the disk in one write, and so do the switches when the settings close.
TEST_F(Settings, TheStartAndTheClosingOfTheSettingsEachWriteTheStoreOnce) {
  std::optional<support::FileReplacements> writes;
  launch({.prepare = [&] { writes.emplace(engine::keyValueFile().path()); }});
  EXPECT_EQ(writes->take(), 1);
  EXPECT_FALSE(util::ReaderWriter::LoadStringFromXML("DeviceID").empty());
  until([] { return models().getSceneType() == SCENE_TYPE::Home; }, "the home scene");
  wait(2);

  openSettings();
  for (SWITCH each : {SWITCH::Vibration, SWITCH::Music, SWITCH::Effects}) tap(settings()->toggle(each));
  writes->take();
  back();
  untilGone("游戏音乐");
  EXPECT_EQ(writes->take(), 1);
  restart();
  EXPECT_FALSE(util::MusicUtil::is_effect_shake_on());
  EXPECT_FALSE(util::MusicUtil::is_bg_music_on());
  EXPECT_FALSE(util::MusicUtil::is_effect_music_on());
}

TEST_F(Settings, TheHallFormOpensTheHelpAndTheQuestions) {
  launchToHome();
  wait(2);
  openSettings();
  tap("button/btn_rule_help.png");
  until("规则介绍");
  EXPECT_FALSE(settings());
  back();
  untilGone("规则介绍");
  openSettings();
  tap("button/btn_common_question.png");
  until("常见问题");
  EXPECT_FALSE(settings());
}

}  // namespace
