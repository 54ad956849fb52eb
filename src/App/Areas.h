// The list of the game's areas.
#pragma once

class Registry;

/// Has every area name its controllers, mediators and add-ons.
void installAreas(Registry& registry);
