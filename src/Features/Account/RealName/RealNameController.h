// Submits the player's real name and identity number, fetches what the server holds, and shows it or the form.
#pragma once

#include "Core/Controller.h"
#include "Records/AccountForms.h"

class RealNameController : public Controller {
 public:
  RealNameController();

 private:
  static void doSendRealName(const REALNAMESUBMIT& form);
  static void doGetRealNameInfo();
  static void showRealNameInfo();
};
