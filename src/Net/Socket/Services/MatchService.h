// The service of the tournaments.
#pragma once

#include "Net/Socket/Services/CommonService.h"

class MatchChannel;

class MatchService : public ChannelService<MatchChannel> {
 public:
  void JoinMatch(std::uint64_t userId, const std::string& session, int roomId);
  // Unlike JoinMatch, also reports the sequence number of the latest frame, which is 0 when
  // nothing has been received yet.
  void SendRejoinMatch(std::uint64_t userId, const std::string& session, int roomId);
  void doQuitMatch();

 private:
  void ConfigureMsgs(GameSocketProxy& proxy) override;
};
