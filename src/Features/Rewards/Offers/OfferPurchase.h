// What every window of a reward offer shares: the countdown to the offer's end, and paying for the offer.
#pragma once

#include <cstdint>

#include "Records/Web/Offers.h"

namespace offer {

/// Pays for the offer as the model has it now, and nothing when it has none. `chooseWay` lets the player pick
/// how to pay; otherwise the way used last is taken where there is one.
void buy(REWARDPURCHASE_TYPE type, bool chooseWay = false);

/// Whether the edition lets the player pick how to pay and a way has been used before.
bool offersOtherWays();

}  // namespace offer

/// Counts down to an offer's end, changing once a wall-clock second: what it shows is what was left at the
/// previous change.
class OfferCountdown {
 public:
  enum class Step { Same, Changed, Ended };

  /// `end` in seconds since the epoch.
  explicit OfferCountdown(std::int64_t end = 0);

  /// Each frame. Once it has ended it stays at 0.
  Step step();
  /// The seconds to show.
  std::int64_t shown() const { return shown_; }

 private:
  std::int64_t end_;
  std::int64_t stamp_;
  std::int64_t shown_;
};
