// The service that finds a table in an online room.
#pragma once

#include "Net/Socket/Services/CommonService.h"

class MatchTableChannel;

class MatchTableService : public ChannelService<MatchTableChannel> {
 public:
  void SendMatchTable(int roomId);

 private:
  void ConfigureMsgs(GameSocketProxy& proxy) override;
};
