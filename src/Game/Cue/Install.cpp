#include "Core/Registry.h"
#include "Game/Cue/CueController.h"

void installCue(Registry& registry) { registry.controller<CueController>(); }
