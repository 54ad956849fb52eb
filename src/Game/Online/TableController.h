// Finds a table in an online room: through the web server's start, or through the game server's matching.
#pragma once

#include "Core/Controller.h"

struct StartResult;

class TableController : public Controller {
 public:
  TableController();

 private:
  void doStart(int roomId);
  void onMatchTable();
  void onStartComplete(const StartResult& result);

  /// A start request is out; others are dropped until it is answered.
  bool starting_ = false;
};
