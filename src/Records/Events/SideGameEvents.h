// The events of the betting wheel, card guessing and the attached games.
#pragma once

#include "Records/Event.h"

inline constexpr Event<> NTF_BETBUTTON_UPDATE{"NTF_BETBUTTON_UPDATE"};
