// A page over the hall that goes back to it with the Back key: the hall's buttons answer the very next tap.
#include <gmock/gmock.h>

#include "Features/Hall/Navigate/HallButtons.h"
#include "Features/Hall/Settings/SettingLayer.h"
#include "Features/Social/Rankings/RankLayer.h"
#include "Journeys/OnlineJourney.h"

namespace {

constexpr char SETTINGS[] = "common/btn_icon_set.png";

class BackToTheHall : public OnlineJourney {
 protected:
  engine::Point rankings() const {
    for (const NavigateModuleCell* cell : all<NavigateModuleCell>())
      if (cell->type() == NavigateCellType::Rankings) return cell->worldBox().center();
    throw support::Failure("no rankings in the bar");
  }
  void openRankings(engine::Point at) {
    tap(at);
    until([this] { return top<RankLayer>() != nullptr; }, "the rankings");
    wait(1);
  }
};

// The bar's button and the banner's, each tapped in the frame after the key, where they stood before the page.
TEST_F(BackToTheHall, TheBarAndTheBannerTakeTheFirstTapAfterTheRankingsGo) {
  launchLoggedIn();
  wait(5);
  const engine::Point bar = rankings(), banner = find(SETTINGS)->box.center();
  openRankings(bar);
  back();
  step();
  EXPECT_EQ(top<RankLayer>(), nullptr) << "the key closes the page";
  tap(bar);
  step();
  EXPECT_NE(top<RankLayer>(), nullptr) << "the rankings open again at once";
  wait(1);
  back();
  step();
  tap(banner);
  until([this] { return top<SettingLayer>() != nullptr; }, "the settings from the first tap", 1);
}

}  // namespace
