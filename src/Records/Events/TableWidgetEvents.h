// What the cards, the own hand and the action bar say to the rest of the table.
#pragma once

#include "Records/Event.h"

// A touch on the own hand: "x" and "y" among the cards, and at the start "initY", the height of the touched row.
inline constexpr Event<Value> NTF_CARD_SELECT_START{"NTF_CARD_SELECT_START"};
inline constexpr Event<Value> NTF_CARD_SELECT_UPDATE{"NTF_CARD_SELECT_UPDATE"};
inline constexpr Event<Value> NTF_CARD_SELECT_END{"NTF_CARD_SELECT_END"};
