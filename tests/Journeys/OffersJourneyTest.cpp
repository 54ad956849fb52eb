#include "Features/Rewards/Offers/RewardPurchaseItem.h"
#include "Features/Rewards/Offers/RewardPurchaseLayer.h"
#include "Journeys/OnlineJourney.h"
#include "UI/Buttons/TintButton.h"

namespace {

using engine::Value;
using engine::ValueList;
using enum REWARDPURCHASE_TYPE;

class OffersJourney : public OnlineJourney {
 protected:
  // Null while no dialog is up, which the waits and the check after closing rely on.
  RewardPurchaseLayer* dialog() const { return top<RewardPurchaseLayer>(); }
  RewardPurchaseItem* button() const { return top<RewardPurchaseItem>(); }
};

TEST_F(OffersJourney, TheTablesButtonCountsDownItsOfferAndAHandEndsWithTheOfferOpeningByItself) {
  // Any run of wins reaches this offer's threshold.
  const auto offer = [](int type, int seconds, const char* product) {
    return Value{{"type", type},   {"timeleft", seconds},
                 {"streakwin", 0}, {"productid", product},
                 {"price", 3000},  {"reward", ValueList{Value{{"propid", 800}, {"num", 60000}}}}};
  };
  webServer.amend("/rewardpurchase/info",
                  Value{{"dictInfo", ValueList{offer(1, 3600, "pelmarhd_dou5"), offer(2, 1800, "pelmarhd_dou10")}}});
  // The account holds the same two types and times as the web answer above, 3600 and 1800 seconds,
  // before the table is entered.
  account.change([](support::Person& player) { player.offers = {{1, 3600}, {2, 1800}}; });
  sitDown(CLASSIC);
  // Stops the test here if there is no button, since the lines below dereference it.
  ASSERT_TRUE(button());
  EXPECT_TRUE(button()->isVisible());
  EXPECT_EQ(button()->tappedType(), WinStreak) << "the later of the two";
  const std::string shown = button()->countdownText();
  wait(2);
  EXPECT_NE(button()->countdownText(), shown) << "it counts down";
  gallery("offer_button_table");

  tap(button()->button());
  until([this] { return dialog() != nullptr; }, "the offer's dialog");
  EXPECT_EQ(dialog()->type(), WinStreak);
  wait(0.5);
  tap(dialog()->closeButton());
  wait(0.5);
  // The first dialog has to be gone, or the wait after the hand would be met at once by the old
  // one.
  EXPECT_FALSE(dialog());

  tap("准 备");
  player->playHand();
  until([&] { return gameServer.handsFinished() == 1; }, "the server's result");
  until([this] { return dialog() != nullptr; }, "the offer after the hand");
  const REWARDPURCHASE_TYPE opened = dialog()->type();
  EXPECT_TRUE(opened == WinStreak || opened == LevelUp) << "a level rise comes first, else the run of wins";
}

}  // namespace
