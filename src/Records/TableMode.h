// What a card table does in the room it stands in. The mediator that builds a table chooses the mode by the room,
// and the table hands it to each widget as it builds it: a widget asks the mode what to do, never which room it is
// in. Each field has the value that the ordinary online table keeps; a room's row sets what its tables do otherwise.
//
// Three flags stay, as each names a whole way of playing that many widgets follow together:
// - `local`: the computer holds the other seats and no server takes part, so the seats show the computer's faces,
//   the table offers to go on with a stored hand and nothing waits for an answer;
// - `guided`: the guide leads the player press by press, with players, presses and a room caption of its own;
// - `replay`: a record played back, whose players, bars and card rows come from the record and offer nothing.
#pragma once

#include <functional>
#include <string>

struct PKROOM;

/// Where the players sit and what the seats show round them.
enum class Seating {
  /// The server seats the players.
  Server,
  /// The players choose their seats and wait there before the hand, with a button on each free seat.
  Chosen,
  /// The novice course's places, with the player's card placed to suit them.
  Novice,
  /// Against the computer: the other hands may lie open beside their seats, and the player's own marks sit low.
  Open,
};

/// What the table shows when a hand is over.
enum class ResultView {
  /// The winnings, with buttons to go on and to change the table.
  Ordinary,
  /// The room's card and only the button to go on, as the players keep their table.
  OwnRoom,
  /// Only the hand's banner: the dialogs of what the table belongs to say what follows.
  Banner,
};

/// The menu in the table's corner.
enum class TableMenu {
  /// The chat, with the buttons of the hand where they usually are.
  Chat,
  /// A tournament's ranking in its place, the buttons of the hand moved aside for it.
  Ranking,
};

/// What leaving the table does.
enum class TableExit {
  /// Asks the server to stand the player up.
  LeaveServer,
  /// Ends the hand against the computer, which starts afresh next time.
  EndLocalHand,
  /// Ends the guide.
  EndGuide,
};

struct TableMode {
  bool local = false;
  bool guided = false;
  /// A hand played again from its record.
  bool replay = false;

  /// Beans change hands; not in a practice room.
  bool staked = true;
  /// Points in place of beans, on the seats, the player's bar, the winnings and the player's card.
  bool countsPoints = false;
  /// What a long trusteeship costs, as the table warns of it.
  std::string trusteeshipPenalty = "被扣除大量的游戏豆和积分";
  /// The hand is of the play type chosen for the offline game.
  bool offlinePlayType = false;
  /// The deal's tip names the banker, and the banker's badge flies to its seat as the hand is dealt.
  bool bankerAnnounced = true;

  /// The players' levels beside their heads.
  bool showsLevels = true;
  /// The player's experience in the bar at the bottom.
  bool showsExperience = true;
  /// The players go unnamed, as in another player's record.
  bool namesHidden = false;
  /// The player's own seat shows the account's head.
  bool showsOwnHead = true;
  /// A player's card offers the members' doings: marking the suits that a player lacks, and kicking.
  bool memberTools = true;
  /// A player's card offers to kick the other player off the table, where members' doings are offered.
  bool kick = true;
  /// A player's card shows the members' entrance on the player's own card.
  bool memberEntrance = true;
  Seating seating = Seating::Server;
  /// The players meet by chance: one who drops off is gone from the table, and its breaking up ends the guessing.
  bool playersComeAndGo = true;
  /// The server fills the seats itself, so the others' seats stay as they are when one is kicked or the table cleared.
  bool serverFillsSeats = false;
  /// The players keep their table: a refusal or the table's end sends them back to their room, and an unstaked room
  /// keeps the schedule of its hands.
  bool keepsTable = false;

  TableMenu menu = TableMenu::Chat;
  /// The name of the add-on that stands in for the corner menu, where a room brings a menu of its own.
  std::string menuAddOn;
  /// The chat button of the chat menu.
  bool chat = true;
  /// The ranking's button, wherever the ranking menu is.
  bool rankingButton = true;
  /// The menu of the bets, the guessing and the tasks beneath the table's menu.
  bool moreMenu = true;
  /// Before the first step of a hand the table's menu is as in a hand, as the players never sit without one.
  bool handMenuFromStart = false;
  /// The button that counts the point cards won.
  bool scoreCards = true;
  /// A start button before the hand; without it the server starts the hand itself.
  bool startButton = true;
  /// The button with which the player gets ready for a hand.
  std::string readyCaption = "准 备";
  /// The button to deal the hand again.
  bool dealAgain = true;
  /// The button to view the other hands.
  bool viewCards = true;
  /// The offer to go and play online.
  bool goOnline = false;
  /// Attached games are offered beside the table and after a hand.
  bool attachedGames = true;
  /// The guessing of the cards is on offer.
  bool guessing = true;
  /// The buttons to share the room's number.
  bool sharesRoom = false;
  /// The player may ask for another table from the table's buttons.
  bool changesTable = true;
  /// The server chooses the table, so the menu offers no change of table.
  bool serverSeats = false;
  /// A purchase with a reward may be offered after a hand.
  bool rewardPurchase = true;
  ResultView result = ResultView::Ordinary;
  /// What floats over the seats at a result: the points of the hand in place of the beans.
  bool resultPoints = false;

  TableExit exit = TableExit::LeaveServer;
  /// The question before the player leaves the table.
  std::string exitText = "再等一会儿游戏就开始了，确定退出吗？";

  /// The time that the banker's badge takes to fly to its seat.
  float bankerMarkDelay = 0.7f;
  /// From turning the bottom up to saying which suit it named.
  float mainSuitTipDelay = 0.8f;
  bool countsTrickPoints = true;

  // What the cloth says of the room, which each row brings (the ordinary online table's too); each is given the room
  // at the table, which may change while the player sits there.
  /// The title's picture; empty, or left out, for none.
  std::function<std::string(const PKROOM&)> title;
  /// The badge before the title; empty, or left out, for none.
  std::function<std::string(const PKROOM&)> badge;
  /// The line beneath the title, given the room's number; empty, or left out, for none.
  std::function<std::string(const PKROOM& room, int number)> caption;
  /// The number by which the players find their room, which the caption may name.
  std::function<int()> roomNumber;
  /// The stake floats with the players, and the game server finds the table after the player has entered.
  std::function<bool(const PKROOM&)> floatingStake;
  /// The room's rules and costs lie on the cloth until the player gets ready.
  bool roomRules = true;

  // The wait before a hand.
  /// A clock counts down the wait for the player to get ready.
  bool readyClock = true;

  /// The game server deals its hands: neither the computer's table nor a record played back.
  bool dealtByServer() const { return !local && !replay; }
  /// Whether the stake of `room` floats; never where the row leaves `floatingStake` out.
  bool stakeFloats(const PKROOM& room) const { return floatingStake && floatingStake(room); }
};
