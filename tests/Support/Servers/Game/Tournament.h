// What a test decides about the tournament at the stand-in game server, and how far a match has gone. The one
// tournament is the web stand-in's: its room, its number of players, its stages and its prizes.
#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace support {

struct MatchPlan {
  /// How many others sign up after the player; -1 fills the match (the tournament's `num`).
  int signUps = -1;
  /// Game seconds between two of them signing up.
  float signUpSeconds = 1;
  /// The hands of each stage, by stage; a stage not listed has those of the tournament's line of it.
  std::vector<int> hands;
  /// The stage after whose last hand the player is knocked out; -1 plays to the end.
  int outAfterStage = -1;
  /// Where the player stands, in every hand's standings and at the end; 0 puts him where his points do, among those
  /// he has played with and the others at none of his tables, who stand at 0. Then a passed stage promotes him only
  /// when his place is within the next stage's players, and knocks him out otherwise.
  int rank = 0;
  /// Game seconds that each of the other tables takes to finish between hands; there are as many as the players
  /// fill beyond the player's own.
  float tableSeconds = 1;
};

/// A player of the standings who sits at none of the player's tables.
struct Entrant {
  std::uint64_t id = 0;
  std::string nick;
};

/// The match that the player has signed up for.
struct MatchRun {
  /// The room of the game server, as the join named it; 0 when the player is in no match.
  int roomId = 0;
  /// Who has signed up, the player included.
  int signedUp = 0;
  float sinceSignUp = 0;
  /// -1 while the match fills up.
  int stage = -1;
  /// The player has joined the table since the start named it, and may start a hand there.
  bool joined = false;
  /// The start has named a table that the player has not joined yet.
  bool awaitsJoin = false;
  /// What of the sign-up fees the player has been told was taken.
  std::int64_t feeTold = 0;
  /// Hands played in the stage so far.
  int handsInStage = 0;
  /// The player's match points.
  std::int64_t score = 0;
  /// The match points of those who played hands with the player, by id.
  std::map<std::uint64_t, std::int64_t> points;
  /// Between hands: the other tables still playing.
  int tablesLeft = 0;
  bool started() const { return stage >= 0; }
};

}  // namespace support
