#include "Core/Registry.h"
#include "Game/Offline/OfflineController.h"

void installOffline(Registry& registry) { registry.controller<OfflineController>(); }
