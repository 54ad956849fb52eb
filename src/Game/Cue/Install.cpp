// The cue controller, which helps the local player at the table with hints, the buttons and tips.
#include "Game/Cue/Install.h"

#include "Core/Registry.h"
#include "Game/Cue/CueController.h"

void installCue(Registry& registry) { registry.controller<CueController>(); }
