// A table mode that only this test brings: one row in the registry, and the table that the player reaches by taps
// follows it.
#include "Core/Registry.h"
#include "Journeys/OfflineJourney.h"
#include "Models/AppModel.h"
#include "Models/RoomModel.h"
#include "Support/TableModes.h"
#include "Table/Layers/GameLayer.h"

namespace {

constexpr char TRIAL_QUESTION[] = "这是试玩桌，确认离开吗？";

/// A table against the computer that asks its own question before the player leaves, and shows its marks slowly.
TableMode trialTable() {
  TableMode mode = support::tableModeOf(ROOMTYPE::Offline);
  mode.exitText = TRIAL_QUESTION;
  mode.bankerMarkDelay = 1.5f;
  mode.mainSuitTipDelay = TableMode{}.mainSuitTipDelay;
  return mode;
}

using TableModeJourney = OfflineJourney;

TEST_F(TableModeJourney, ATableModeOfItsOwnIsReachedByTapsAndLeftAsAnyOther) {
  launchToHome();
  registry().tableMode(ROOMTYPE::Offline, trialTable);
  goToRoom();
  sitDown(CLASSIC);
  EXPECT_EQ(models().getTableMode().exitText, TRIAL_QUESTION);
  tap("开始游戏");
  player->playUntil([this] { return player->tally.plays >= 1; }, "a play of the player");
  const WeakRef<GameLayer> table = top<GameLayer>();

  tapWhenThere("common/btn_cross.png");
  tapWhenThere("common/btn_common_back_new.png");
  until(TRIAL_QUESTION);
  gallery("table_mode_trial_leave");
  tapWhenThere("确 定");
  player.reset();
  until(CLASSIC);
  wait(1);
  EXPECT_TRUE(table.isFreed());
}

TEST(TableModes, OnlyAPracticeRoomsTablesStakeNoBeans) {
  models().initialize();
  models().getRoomModel()->setCurrentPrivyRoom({.roomid = 501, .roomtype = 2, .costmode = PKROOM::PracticeCostMode});
  EXPECT_FALSE(support::tableModeOf(ROOMTYPE::Privy).staked);
  // The practice room is the last one entered, and the next table stands elsewhere.
  for (ROOMTYPE other : {ROOMTYPE::Offline, ROOMTYPE::NewUserGuide, ROOMTYPE::GreenHand})
    EXPECT_TRUE(support::tableModeOf(other).staked) << static_cast<int>(other);
}

}  // namespace
