// The red-packet invitations over the web: whether the player has entered a friend's code, the invited friends,
// collecting their red packets, entering a code, and the totals so far.
#pragma once

#include <cstdint>

#include "Core/Controller.h"

class RecommendController : public Controller {
 public:
  RecommendController();

 private:
  void doGetStatus();
  void doGetInfoList();
  void doGetReward();
  void doVerify(std::int64_t code);
  void doGetCumulate();
};
