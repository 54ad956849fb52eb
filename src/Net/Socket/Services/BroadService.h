// The service of horns, and of changes that the server announces wherever the player is.
#pragma once

#include "Net/Socket/Services/CommonService.h"

class BroadChannel;

class BroadService : public ChannelService<BroadChannel> {
 public:
  void SendHorn(int hornType, const std::string& content, int playerHornType, const std::string& playerHornContent);

 private:
  void ConfigureMsgs(GameSocketProxy& proxy) override;
};
