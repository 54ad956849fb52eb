// Sends the player's card guess to the game server and books its answer.
#pragma once

#include <cstdint>

#include "Core/Controller.h"
#include "Records/GuessCards.h"

class GuessCardsController : public Controller {
 public:
  GuessCardsController();

 private:
  void onGuess(const ZZNEXTGUESSCARD& card);
  void onGuessCommitted(int result);

  /// The bean tickets of the guess under way: the stake a game times the games.
  std::int64_t stake_ = 0;
};
