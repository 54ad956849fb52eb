// Brings the hall up to date when the player comes home, at most once in five minutes.
#pragma once

#include "Core/Controller.h"

class RefreshDataController : public Controller {
 public:
  RefreshDataController();

 private:
  void webEnterHallRefreshData();
};
