// Leaving an offline table in the middle of a hand, by taps, and sitting down again.
#include "Core/AppView.h"
#include "Core/Mediator.h"
#include "Journeys/OfflineJourney.h"
#include "Records/Events/HandEvents.h"
#include "Table/Layers/GameLayer.h"

namespace {

class OfflineLeave : public OfflineJourney {
 protected:
  static std::size_t tablesHearing() {
    return engine::events().listenerCount(NTF_PLAY.name) + engine::events().listenerCount(NTF_FOLLOW.name) +
           engine::events().listenerCount(NTF_DEAL_BEGIN.name);
  }

  /// Plays by taps until a few tricks have been played, so that every timer of the table has run.
  void playIntoTheHand() {
    player->playUntil([this] { return player->tally.plays >= 3; }, "three plays of the player");
    wait(1);
  }

  void leaveByTheMenu() {
    tapWhenThere("common/btn_cross.png");
    tapWhenThere("common/btn_common_back_new.png");
    tapWhenThere("确 定");
  }
};

TEST_F(OfflineLeave, TheTableLeftInMidHandIsFreedAndOnlyTheNewOneAnswers) {
  startHand(CLASSIC);
  playIntoTheHand();
  const std::size_t hearing = tablesHearing();
  ASSERT_GT(hearing, 0u);
  const WeakRef<GameLayer> oldTable = top<GameLayer>();
  const WeakRef<Mediator> oldMediator = AppView::getInstance()->getMediator("OfflineGameMediator");
  ASSERT_TRUE(oldTable && oldMediator);

  leaveByTheMenu();
  player.reset();
  until(CLASSIC);
  wait(1);
  EXPECT_TRUE(oldTable.isFreed());
  EXPECT_TRUE(oldMediator.isFreed());

  sitDown(CLASSIC);
  tap("开始游戏");
  playIntoTheHand();
  EXPECT_EQ(all<GameLayer>().size(), 1u);
  EXPECT_EQ(tablesHearing(), hearing);
  player->playHand();
  until("继 续");
}

}  // namespace
