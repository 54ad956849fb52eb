// What a card table does in the room it stands in. The mediator that builds a table chooses the mode by the room,
// and the table hands it to each widget as it builds it: a widget asks the mode, never which room it is in.
#pragma once

#include <string>

struct TableMode {
  /// The other seats are the computer's, and no server takes part.
  bool local = false;
  /// A guide leads the player through a local hand, press by press.
  bool guided = false;
  /// An ordinary room of the game server: any table, stakes in beans, attached games and guessing on offer.
  bool openRoom = false;
  /// A room of the players' own: they choose their seats, wait there, share the room's number and keep the table.
  bool privy = false;
  /// A tournament's room.
  bool tournament = false;
  /// The room plays by a tournament's rules: points in place of beans, and the server seats the players.
  bool tournamentRules = false;
  /// The tables of the novice course.
  bool novice = false;
  /// Beans change hands; not in a practice room.
  bool staked = true;
  /// A hand played again from its record, and whether it is another player's (who then go unnamed).
  bool replay = false;
  bool othersReplay = false;
  /// The time that the banker's badge takes to fly to its seat.
  float bankerMarkDelay = 0.7f;
  /// From turning the bottom up to saying which suit it named.
  float mainSuitTipDelay = 0.8f;
  bool countsTrickPoints = true;
  /// The question before the player leaves the table.
  std::string exitText = "再等一会儿游戏就开始了，确定退出吗？";

  /// The offline game against the computer, without the guide.
  bool offline() const { return local && !guided; }
};
