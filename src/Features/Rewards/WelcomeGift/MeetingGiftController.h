// Loads the series of welcome gifts, opens the window when one is due, and takes today's gift.
#pragma once

#include "Core/Controller.h"

class MeetingGiftController : public Controller {
 public:
  /// The modes of a load: 1 shows the overlay; the hall's queue asks with 2.
  static constexpr int WITH_OVERLAY = 1, FROM_QUEUE = 2;

  MeetingGiftController();

 private:
  void doGetMeetingGiftCfg(int mode);
  void doGetMeetingGiftAward();
};
