// The private rooms' work: the rules on offer, creating, looking up and joining a room, the seats at its table,
// the way between the table and the private-room hall, the history, and the invitation that opened the game.
#pragma once

#include <string>

#include "Core/Controller.h"
#include "Records/Web/Privy.h"

/// What the player hears when the room cannot be reached, before going back to the private-room hall.
inline constexpr char PRIVY_ROOM_UNREACHABLE[] = "进入私人房间失败，重新输入房间号试试吧。";

class PrivyController : public Controller {
 public:
  PrivyController();
  /// After the connection was lost and made again: the player's room once more, as the game server has it now.
  static void rejoinRoom();

 private:
  void onPrivyConfig(int costMode);
  void onPrivyCreate(const ZZPRIVYGAME& game);
  void onGetRoomInfo(int number);
  void onJoinTable(int number);
  void onSitDown(int viewSeat);
  void onStandUp();
  void onEnterGame();
  void onBackToRoom(const std::string& text);
  void onHistory();
  void onCheckSchemes();
  /// After a room was made or joined: the table as the web server described it, and the join at the game server.
  static void takeRoom(const PrivyJoinTableResult& result);
  static void joinGame();
};
