// Fetches how many players are behind each entry of the hall.
#pragma once

#include "Core/Controller.h"

class OnlineCountController : public Controller {
 public:
  OnlineCountController();

 private:
  void doGetOnlieCount();
};
