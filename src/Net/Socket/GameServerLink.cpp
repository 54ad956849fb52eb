/*
 * Builds the connection, the online model and the services, publishes them through `app`, and
 * configures the connection once every service is registered with it.
 */
#include "Net/Socket/GameServerLink.h"

#include "Core/App.h"
#include "Models/AppModel.h"
#include "Net/Socket/ConnectProxy.h"
#include "Net/Socket/OnlineModel.h"
#include "Net/Socket/Services/AttachedService.h"
#include "Net/Socket/Services/BroadService.h"
#include "Net/Socket/Services/MatchService.h"
#include "Net/Socket/Services/MatchTableService.h"
#include "Net/Socket/Services/OnlineGameService.h"
#include "Net/Web/X5/X5WebViewUtil.h"

template <class Service>
Service* GameServerLink::add() {
  const auto service = create<Service>();
  // The connection's list keeps the service alive; the pointer returned owns nothing.
  connection_->Register(service.get());
  return service;
}

GameServerLink::GameServerLink() : connection_(create<ConnectProxy>()) {
  models().add<OnlineModel>();
  app->connectProxy = connection_;
  app->gameService = add<OnlineGameService>();
  app->broadService = add<BroadService>();
  app->matchService = add<MatchService>();
  app->attachedService = add<AttachedService>();
  app->matchTableService = add<MatchTableService>();
  connection_->setWebViewCloser([] { X5WebViewUtil::getInstance()->closeWebView(); });
  // Has to come last: it configures the services registered so far, and one added afterwards would
  // be left out.
  connection_->Configure();
}

// The receive thread ends here and not at the end of the frame, when the connection is freed.
GameServerLink::~GameServerLink() { connection_->Close(); }
