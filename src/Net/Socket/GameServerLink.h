// Sets up the connection to the game server with its five services, and owns it for the run.
#pragma once

#include "Platform/Engine/Base/Object.h"

class ConnectProxy;

/// While it exists, `app` points at the connection and the services. The models must exist before it.
class GameServerLink {
 public:
  GameServerLink();
  ~GameServerLink();
  GameServerLink(const GameServerLink&) = delete;
  GameServerLink& operator=(const GameServerLink&) = delete;

 private:
  template <class Service>
  Service* add();

  RefPtr<ConnectProxy> connection_;
};
