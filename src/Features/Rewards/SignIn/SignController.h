// The four requests of the daily sign-in: its state, the sign-in, a re-sign with a card, and a step's reward.
#pragma once

#include "Core/Controller.h"

class SignController : public Controller {
 public:
  SignController();

 private:
  void doGetSignInfo();
  void doSign();
  void doResign();
  void doSignStepAward(int step);
};
