// Redeems a gift code: the server checks it and pays its rewards, which are added here and shown.
#pragma once

#include "Core/Controller.h"

class GiftExchangeController : public Controller {
 public:
  GiftExchangeController();

 private:
  void doGetGiftExchange(const std::string& code);
};
