/*
 * Drives the settings window by taps and checks that what it changes takes effect at once, reaches
 * the disk and holds after a restart. The window has two forms, one opened from the hall and one
 * from the table's menu, and the tests tell them apart by its type. Results are read both from the
 * window and from the stored preferences behind it. Two tests use the prepare hook of the launch,
 * because their files and their write counter must be in place before the game touches its store.
 */
#include <gmock/gmock.h>

#include <chrono>

#include "Core/Preferences/MusicUtil.h"
#include "Core/Preferences/TablePreferences.h"
#include "Features/Hall/Settings/SettingLayer.h"
#include "Journeys/OfflineJourney.h"
#include "LocalStorage/ReaderWriter.h"
#include "Models/Config/GameConfig.h"
#include "Models/UserModel.h"
#include "Platform/Engine/Base/Files.h"
#include "Platform/Engine/Storage/KeyValueFile.h"
#include "Platform/Engine/Widgets/Menu.h"
#include "Records/Events/SeatEvents.h"
#include "Records/TableMenu.h"
#include "Support/FileReplacements.h"
#include "Support/Hostile.h"

namespace {

using SWITCH = SettingLayer::SWITCH;

class Settings : public OfflineJourney {
 protected:
  // Null unless the settings are the top layer, so a test can also use it to see that another page
  // has taken their place.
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
  // Picks a cloth other than the current one: the second if the first is in use, otherwise the
  // first. Its background must not be on show yet, or seeing it after the tap would prove nothing.
  const ZZTABLECLOTHINFO& other = cloths[before == cloths[0].id ? 1 : 0];
  EXPECT_FALSE(shows(other.background));
  models().getUserModel()->setMyCardAge(4);  // the cloth page is for seasoned players
  // Opens the table's form by sending the menu's event directly, without tapping through the menu.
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
    // Compares the visible part of the icon with its full width; they are equal only when the row
    // does not clip it.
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
  // Index 1 of a toggle is off and 0 is on. The effects switch was never touched, so it must still
  // be on.
  EXPECT_EQ(settings()->toggle(SWITCH::Music)->index(), 1) << "shown off";
  EXPECT_EQ(settings()->toggle(SWITCH::Effects)->index(), 0);
}

// A store and a guest's id of gigabytes each, as a damaged disk may leave them, are not read: the game starts at once
// on a fresh store with a new id, keeps both files aside as they were, and its hall answers taps.
TEST_F(Settings, AStoreAndAnIdOfGigabytesAreKeptAsideAndTheHallAnswers) {
  // 3 GiB, or 3221225472 bytes. The files are sparse, so they have this size without filling the
  // disk.
  constexpr std::uint64_t GIGABYTES = 3ull << 30;
  std::filesystem::path folder;
  // Created before the launch, like the start time, so that both cover the reading of the damaged
  // files.
  const support::MemoryPeak peak;
  const auto started = std::chrono::steady_clock::now();
  launchToHome({.prepare = [&] {
    folder = engine::files().dataFolder();
    engine::makeFolder(folder);
    ASSERT_TRUE(support::makeSparseFile(folder / "store.txt", GIGABYTES, "[values]\nDeviceID=kept\n"));
    ASSERT_TRUE(support::makeSparseFile(folder / "device-id", GIGABYTES, "0123456789abcdef"));
  }});
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - started;
  for (const char* name : {"store.txt.damaged1", "device-id.damaged1"})
    EXPECT_EQ(std::filesystem::file_size(folder / name), GIGABYTES) << name << " is kept aside as it was";
  const std::string id = util::ReaderWriter::LoadStringFromXML("DeviceID");
  // The damaged store says "kept", 4 characters, and the damaged id file begins with 16. An id of
  // 32 can come from neither.
  EXPECT_EQ(id.size(), 32u) << "a new id: " << id.substr(0, 64);
  EXPECT_LT(std::filesystem::file_size(folder / "store.txt"), 1u << 20);
  EXPECT_LT(std::filesystem::file_size(folder / "device-id"), 64u);
  openSettings();
  EXPECT_TRUE(shows("游戏音乐"));
  EXPECT_LT(took.count(), 10.0 * support::SANITIZED_TIME) << "the start took " << took.count() << " s";
  // Reading either file whole would take 3 GiB, six times this bound of 512 MiB. Both bounds are
  // widened for sanitized builds.
  EXPECT_LT(peak.grownBytes(), (512ull << 20) * support::SANITIZED_MEMORY) << "it grew by " << peak.grownBytes();
}

// What the start sets goes to the disk in one write, and so do the switches when the settings close.
TEST_F(Settings, TheStartAndTheClosingOfTheSettingsEachWriteTheStoreOnce) {
  // Optional because the store's path is asked for only inside the prepare hook, where the counter
  // starts, ahead of the game's first write.
  std::optional<support::FileReplacements> writes;
  launch({.prepare = [&] { writes.emplace(engine::keyValueFile().path()); }});
  EXPECT_EQ(writes->take(), 1);
  EXPECT_FALSE(util::ReaderWriter::LoadStringFromXML("DeviceID").empty());
  until([] { return models().getSceneType() == SCENE_TYPE::Home; }, "the home scene");
  wait(2);

  openSettings();
  for (SWITCH each : {SWITCH::Vibration, SWITCH::Music, SWITCH::Effects}) tap(settings()->toggle(each));
  // Clears the count after the taps, so that the one write expected below is that of the closing.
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
  // The help has replaced the settings, which is why they are opened afresh for the second button.
  EXPECT_FALSE(settings());
  back();
  untilGone("规则介绍");
  openSettings();
  tap("button/btn_common_question.png");
  until("常见问题");
  EXPECT_FALSE(settings());
}

}  // namespace
