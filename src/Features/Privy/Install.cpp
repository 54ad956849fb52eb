// The private rooms: their controller, their table and the rows that lead into them.
#include "Core/Registry.h"
#include "Features/Privy/PrivyController.h"

void installPrivy(Registry& registry) { registry.controller<PrivyController>(); }
