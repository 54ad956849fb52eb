// Fetches the publisher's other games before their window opens, and the link that joins the players' group.
#pragma once

#include "Core/Controller.h"

class MoreGameController : public Controller {
 public:
  MoreGameController();

 private:
  void doGetMoreGameInfos();
  void doGetJoinQQGroupInfo();
};
