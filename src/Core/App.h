// The long-lived services, reached from anywhere as `app->webManager`.
#pragma once

#include "Platform/Engine/Base/Shared.h"

class AttachedService;
class BroadService;
class ConnectProxy;
class ControllerManager;
class CWorkQueue;
class MatchService;
class MatchTableService;
class OnlineGameService;
class OnlineParams;
class WebManager;

/// The application object owns the services and fills this in at start-up; each run begins with none.
struct AppServices {
  CWorkQueue* workQueue = nullptr;
  WebManager* webManager = nullptr;
  ConnectProxy* connectProxy = nullptr;
  OnlineGameService* gameService = nullptr;
  BroadService* broadService = nullptr;
  MatchService* matchService = nullptr;
  AttachedService* attachedService = nullptr;
  MatchTableService* matchTableService = nullptr;
  ControllerManager* controllerManager = nullptr;
  OnlineParams* onlineParams = nullptr;
};

struct AppHandle {
  AppServices* operator->() const { return &engine::shared<AppServices>(); }
};

inline constexpr AppHandle app;
