// The room list, the player counts, and the room that the player is in or about to enter.
#pragma once

#include <vector>

#include "Core/Model.h"
#include "Models/Config/RoomCells.h"
#include "Records/Places.h"
#include "Records/Web/Rooms.h"

class RoomModel : public Model {
 public:
  RoomModel() : Model("RoomModel") {}
  void reset() override;

  // The room list
  void setListRoomInfo(std::vector<PKROOM> rooms) { roomList_ = std::move(rooms); }
  std::vector<PKROOM> getListRoomInfo(ROOMTYPE roomType) const;
  std::vector<PKROOM> getListRoomInfo(PLAYTYPE playType, ROOMTYPE roomType) const;
  /// An unknown room has the id `NO_ROOM`.
  PKROOM getRoomInfo(int roomId) const;
  /// The lowest entry limit above 0; but a first room without a limit makes it 0.
  int getRoomListMinMoney() const;
  int getRoomListMinMoney(PLAYTYPE playType) const;

  // The current room
  int getCurrentRoomId() const { return currentRoomId_; }
  void setCurrentRoomId(int value) { currentRoomId_ = value; }
  void setCurrentPrivyRoom(const PKROOM& room);
  void setCurrentMatchRoom(const PKROOM& room);
  /// The private or tournament room joined, else the room of the list.
  PKROOM getCurrentRoomInfo() const;
  ROOMTYPE getCurrentRoomType() const { return ROOMTYPE(getCurrentRoomInfo().roomtype); }
  /// Whether a place (a scene's room type and room) is the current room.
  bool isCurrentRoom(ROOMTYPE type, int roomId) const;
  bool isMatch() const;
  bool isPractice() const;
  /// Asks the list only.
  bool isOneByOne() const { return getRoomInfo(currentRoomId_).onebyone; }
  /// The room being entered.
  PKROOM getTempRoomInfo() const { return tempRoomInfo_; }
  void setTempRoomInfo(const PKROOM& value) { tempRoomInfo_ = value; }
  /// The table was matched while the player was not at a table.
  bool getHallMatchTable() const { return hallMatchTable_; }
  void setHallMatchTable(bool value) { hallMatchTable_ = value; }
  bool getMatchTableResponding() const { return matchTableResponding_; }
  void setMatchTableResponding(bool value) { matchTableResponding_ = value; }

  // Player counts
  std::vector<PKROOMPLAYER> getRoomPlayers() const { return roomPlayers_; }
  void setRoomPlayers(const std::vector<PKROOMPLAYER>& value) { roomPlayers_ = value; }
  static int getTotalOnlineCount(const std::vector<PKROOM>& rooms);
  int getTotalOnlineCount(ROOMTYPE roomType) const { return getTotalOnlineCount(getListRoomInfo(roomType)); }
  int getPlayersNum(PLAYERTYPE type) const;
  std::string getPlayDesByPlayType(PLAYERTYPE type) const;

  // The hall's room selection
  ROME_SELECT_TYPE getCurSelectType() const { return curSelectType_; }
  void setCurSelectType(ROME_SELECT_TYPE value) { curSelectType_ = value; }
  int getSelectedRoomId() const { return selectedRoomId_; }
  void setSelectedRoomId(int value) { selectedRoomId_ = value; }
  std::vector<RoomSelectCellInfo> getMainRoomList() const;
  std::vector<RoomSelectCellInfoBig> getMoreRoomList() const { return config::getTotalRoomSelectCellInfoBig(); }
  RoomSelectCellInfo getSelectRoomInfoByPlayType(PLAYERTYPE type) const;
  ROME_SELECT_TYPE getRoomSelectByPlayType(PLAYTYPE type) const;

 private:
  int currentRoomId_ = 0;
  PKROOM tempRoomInfo_;
  bool hallMatchTable_ = true;
  bool matchTableResponding_ = false;
  std::vector<PKROOMPLAYER> roomPlayers_;
  ROME_SELECT_TYPE curSelectType_ = ROME_SELECT_TYPE::None;
  int selectedRoomId_ = 0;
  std::vector<PKROOM> roomList_;
  PKROOM currentPrivyRoom_;
  PKROOM currentMatchRoom_;
};
