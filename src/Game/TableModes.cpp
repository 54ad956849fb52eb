/*
 * Builds the mode of a table against the computer and picks the title image for a play type.
 */
#include "Game/TableModes.h"

#include <array>

#include "Records/Names.h"

TableMode localTableMode(std::string exitText) {
  TableMode mode;
  mode.local = true;
  mode.attachedGames = mode.guessing = mode.playersComeAndGo = false;
  mode.roomRules = false;
  mode.bankerMarkDelay = 0;
  mode.mainSuitTipDelay = 1.6f;
  mode.exitText = std::move(exitText);
  return mode;
}

std::string playTitle(PLAYTYPE play) {
  // The order has to follow the numbers of PLAYTYPE, since the value itself is the index.
  constexpr std::array titles{"", "scenename/classic.png", "scenename/bottomup.png", "scenename/oneset.png"};
  return game::nameAt(titles, static_cast<int>(play));
}
