// The gifts of a returning player: fetches the event's tasks and claims a task's reward.
#pragma once

#include "Core/Controller.h"

struct ComebackGift;

class UserComebackController : public Controller {
 public:
  /// Why the tasks are fetched: to refresh what is shown, because the player asked, or for the hall's pop-ups.
  static constexpr int REFRESH = 0, ON_REQUEST = 1, FROM_QUEUE = 2;

  UserComebackController();

 private:
  void doGetUserComebackInfo(int mode);
  void doGetComebackReward(const ComebackGift& gift);
};
