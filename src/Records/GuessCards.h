// The side bet on what the next deals will bring.
#pragma once

#include <string>
#include <vector>

/// The kinds are the server's; the client only passes them on.
using GUESS_CARDS_TYPE = int;
inline constexpr GUESS_CARDS_TYPE NO_GUESS = -1;

/// A kind of guess as it is offered, or the result of a guess.
struct ZZGUESSCARDS {
  GUESS_CARDS_TYPE type = NO_GUESS;
  std::string name;
  std::string desc;
  std::vector<int> nums;       ///< The stakes a game to choose from.
  std::vector<int> totallist;  ///< The numbers of games to choose from.
  int mul = 0;                 ///< What a hit pays, in stakes.
  int num = 0;                 ///< The stake of a result.
  bool won = false;
};

/// A guess of the player, bought for a number of games.
struct ZZNEXTGUESSCARD {
  GUESS_CARDS_TYPE type = NO_GUESS;
  std::string name;
  int num = 0;
  int mul = 0;
  int guessedgames = 0;
  int totalgames = 0;
};
