/*
 * Prepares the shared HTTP client and builds the proxy for the host that the remote model names. A
 * changed host goes into the model first, because initializeByNewNet reads it back from there.
 */
#include "Net/Web/WebManager.h"

#include "Models/AppModel.h"
#include "Models/RemoteModel.h"
#include "Net/Web/Request/Json.h"
#include "Platform/Engine/Base/Shared.h"
#include "Platform/Engine/Http/HttpClient.h"

void WebManager::initialize() {
  if (!proxy_) initializeByNewNet();
}

void WebManager::initializeByNewNet() {
  using namespace std::chrono_literals;
  engine::http().setTimeouts({.connect = 5s, .transfer = 20s, .dnsCache = 24h});
  engine::http().setDigest(engine::HttpKind::Reply, parseOnArrival);
  // emplace also replaces a proxy that is already there, which is how a new host takes effect.
  proxy_.emplace(models().getRemoteModel()->getWebServerHost());
}

void WebManager::changeHost(Text host) {
  models().getRemoteModel()->setWebServerHost(host);
  models().getRemoteModel()->saveNewNet(host);
  initializeByNewNet();
}

WebManager& webManager() { return engine::shared<WebManager>(); }
