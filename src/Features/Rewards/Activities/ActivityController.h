// Fetches the operators' promotions: on request or from the hall's pop-up queue, which may open the centre or the
// notice, or silently after a login, which only refreshes the hall.
#pragma once

#include "Core/Controller.h"

class ActivityController : public Controller {
 public:
  /// Who asks: the queue when the hall opens, or the player.
  static constexpr int ON_REQUEST = 0, FROM_QUEUE = 1;

  ActivityController();

 private:
  void doGetActivityInfo(int flag);
  void doGetActivityInfoSilent();
};
