// The hall's own buttons and cells, as rows of the registry.
#pragma once

class Registry;

void installHallEntries(Registry& registry);
