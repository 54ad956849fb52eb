// Asks the server for a table in an online room, and hands the table it assigns to the game controller.
#pragma once

#include "Net/Socket/Protocol/ServerMessages.h"
#include "Platform/Engine/Base/Object.h"

class MatchTableChannel : public engine::Object {
 public:
  void doMatchTable(int roomId);

 private:
  friend class MatchTableService;

  void OnMatchTableAck(const ACKMatchTable& message);
  /// The answer came unreadable or not at all: the request ends as a refused one, without a reason.
  void OnMatchTableAckLost();
  void OnNTFMatchTable(const NTFMatchTable& message);
};
