// The service that carries the messages of the attached games in one envelope.
#pragma once

#include "Net/Socket/Services/CommonService.h"

class AttachedChannel;

class AttachedService : public ChannelService<AttachedChannel> {
 public:
  /// False, and nothing sent, when the envelope would be longer than a frame carries.
  bool sendAttachedMsg(int msgId, const std::string& body, int gameId);

 private:
  void ConfigureMsgs(GameSocketProxy& proxy) override;
};
