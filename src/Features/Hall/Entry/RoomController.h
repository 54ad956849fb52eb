// Asks the web server for a place in a room and for the lists of rooms, and acts on its answers.
#pragma once

#include <functional>

#include "Core/Controller.h"
#include "Records/Web/Rooms.h"

class RoomController : public Controller {
 public:
  RoomController();

 private:
  /// A quick entry lets the server choose the room.
  enum class Entry { Common, Quick };

  void doCommonEnterRoom(int roomId);
  void doQuickEnterRoom(int playType);
  /// The hall's quick start, which goes by the room last entered and by where the player is.
  void doQuickEnterRoom();
  void doChestQuickEnterRoom(int chestId);
  void doGetRoomListInfo(const std::string& version);
  void doGetRoomInfo();

  /// False while another entry is under way.
  bool beginEntry();
  std::function<void(const EnterRoomResult&)> answerTo(Entry entry);
  void onEnterRoomComplete(const EnterRoomResult& result, Entry entry);
  /// Whatever the failure: the entry is over, and the room list may be stale.
  void onEntryFailed();

  bool entering_ = false;
};
