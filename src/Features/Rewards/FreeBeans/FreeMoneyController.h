// Loads the ways to earn free beans, and claims the three rewards that the game itself brings about: the day's
// first share, the day's first top-up and the review in the app market.
#pragma once

#include "Core/Controller.h"

namespace freebeans {
/// The day's first share still pays, or is not offered at all: the dot of the hall's share-for-beans button.
bool isShowFreeMoneyButtonDot();
/// The dot of the hall's free-beans button, until it is pressed in this run.
bool isShowFreeMoneyDot();
}  // namespace freebeans

class FreeMoneyController : public Controller {
 public:
  /// The review is claimed this long after the market was opened.
  static constexpr float REVIEW_DELAY = 3;

  FreeMoneyController();

 private:
  /// 1 and 2 open the free-beans centre once the list is in; 0 only fetches it.
  void doGetFreeMoney(const int* mode);
  void doGetShareReward(bool succeeded);
  void doGetChargeReward();
  void doDelayComment();
  void doCommentApp();
};
