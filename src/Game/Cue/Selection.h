// What the rules say about the cards that the local player has raised.
#pragma once

#include "Records/Cards.h"

namespace Selection {

Seqs seqs();
/// Whether it is the player's turn and the cards may be played.
bool getPlayBtnEnable();
/// Whether they would take the lead in the trick.
bool checkSelectIsBiggest();
/// Whether they are trump pairs with a level pair among them that only look like a tractor.
bool checkSelectNotTractor();

}  // namespace Selection
