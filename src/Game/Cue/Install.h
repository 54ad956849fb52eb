// The area's one entry: `App/Areas.cpp` calls it to name what the area has and to bring its rows.
#pragma once

class Registry;

void installCue(Registry& registry);
