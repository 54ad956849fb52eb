// The deal of a novice hand, as the web server sends it, and the hand that the driver starts from it.
#pragma once

#include "Game/Offline/HandMode.h"
#include "Records/Web/Novice.h"

namespace novice {

/// Whether the deal can be played with `decks` decks: four equally long, non-empty hands of real cards, none more
/// often than the decks hold it, a bottom of its size and a level face of 2 to A. Logs what is wrong with it.
bool isPlayable(const GreenHandGameInfo& deal, int decks);

/// Both sides at the deal's level face and no banker: the first declaration settles it. The room gives the pace of
/// the deal and the stake.
HandSetup setupOf(const GreenHandGameInfo& deal, const PKROOM& room);

}  // namespace novice
