// Finds a table in an online room: through the web server's start, or through the game server's matching.
#pragma once

#include "Core/Controller.h"

struct StartResult;
struct WebResult;

class TableController : public Controller {
 public:
  TableController();

 private:
  void doStart(int roomId);
  void onMatchTable();
  void onStartComplete(const StartResult& result);
  void onStartRefused(const WebResult& refusal);

  /// A start request is out; others are dropped until it is answered.
  bool starting_ = false;
};
