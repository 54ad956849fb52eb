// The player's own bar along the bottom of a table (avatar, name, beans) comes in anew as each hand starts: from
// nothing it waits a second and fades in over the next, sampled frame by frame.
#include <optional>

#include "Journeys/OnlineJourney.h"
#include "Table/Widgets/Panels/RoleBar.h"

using namespace support;

namespace {

class OwnBar : public OnlineJourney {
 protected:
  OwnBar() {
    everyFrame([this](float seconds) {
      if (watching_) sampleTheBar(seconds);
    });
  }

  /// From the tap until the deal has run for three seconds: how long the bar took from nothing to full sight.
  std::optional<float> watchTheBarAsTheHandStarts(std::string_view start) {
    gone_.reset();
    back_.reset();
    clock_ = 0;
    watching_ = true;
    tap(start);
    until([&] { return hand().getProcess() == PROCESS::Main; }, "the deal");
    wait(3);
    watching_ = false;
    if (!gone_ || !back_) return std::nullopt;
    return *back_ - *gone_;
  }

 private:
  void sampleTheBar(float seconds) {
    clock_ += seconds;
    const RoleBar* bar = top<RoleBar>();
    if (!bar || !bar->isVisible()) return;
    if (!gone_ && bar->opacity() == 0) gone_ = clock_;
    if (gone_ && !back_ && bar->opacity() == 255) back_ = clock_;
  }

  bool watching_ = false;
  float clock_ = 0;
  std::optional<float> gone_, back_;
};

TEST_F(OwnBar, ComesInFromNothingAsTheFirstAndTheNextHandStart) {
  sitDown(CLASSIC);
  EXPECT_TRUE(shows("柚子同学"));
  const std::optional<float> first = watchTheBarAsTheHandStarts("准 备");
  ASSERT_TRUE(first) << "as the first hand starts";
  EXPECT_NEAR(*first, 2, 0.15) << "as the first hand starts";

  player->playHand();
  until("继 续");
  wait(1);
  const std::optional<float> next = watchTheBarAsTheHandStarts("继 续");
  ASSERT_TRUE(next) << "as the next hand starts";
  EXPECT_NEAR(*next, 2, 0.15) << "as the next hand starts";
}

}  // namespace
