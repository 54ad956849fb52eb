// Opens the tournament rooms, and fetches the daily rankings and whether their entry is offered.
#pragma once

#include <cstdint>

#include "Core/Controller.h"

class MatchRankController : public Controller {
 public:
  MatchRankController();

 private:
  void doGetMatchRoom();
  void doGetMatchRankInfo();
  void doGetSelectedDay();
  void doGetMatchDetailInfo(std::int64_t dayId, int matchType);
  void doGetMatchRankEnterVisible();
};
