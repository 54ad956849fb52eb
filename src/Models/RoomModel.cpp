/*
 * Answers which room is current, what its entry costs and how many people play. One id,
 * currentRoomId_, stands for the current room and may belong to a private room, a match or a
 * listed room. The setters for private and match rooms store the record together with its id, and
 * getCurrentRoomInfo() turns the id back into a record, on which isCurrentRoom(), isMatch() and
 * isPractice() build.
 */
#include "Models/RoomModel.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "Models/Lookup.h"

namespace {

// A room with a limit of 0 or less counts as having none and leaves the running minimum as it is.
int lowerLimit(int limit, const PKROOM& room) { return room.money_min > 0 ? std::min(limit, room.money_min) : limit; }

}  // namespace

// The player counts, the temporary room and the hall's selection outlast a reset.
void RoomModel::reset() {
  roomList_.clear();
  currentRoomId_ = 0;
  currentPrivyRoom_ = currentMatchRoom_ = {};
  hallMatchTable_ = true;
  matchTableResponding_ = false;
}

std::vector<PKROOM> RoomModel::getListRoomInfo(ROOMTYPE roomType) const {
  return filtered(roomList_, [=](const PKROOM& room) { return ROOMTYPE(room.roomtype) == roomType; });
}

std::vector<PKROOM> RoomModel::getListRoomInfo(PLAYTYPE playType, ROOMTYPE roomType) const {
  return filtered(getListRoomInfo(roomType), [=](const PKROOM& room) { return PLAYTYPE(room.playtype) == playType; });
}

PKROOM RoomModel::getRoomInfo(int roomId) const {
  const PKROOM* room = findFirst(roomList_, roomId, &PKROOM::roomid);
  return room ? *room : PKROOM{.roomid = NO_ROOM};
}

int RoomModel::getRoomListMinMoney() const {
  int limit = roomList_.empty() ? 0 : roomList_.front().money_min;
  for (const PKROOM& room : roomList_) limit = lowerLimit(limit, room);
  return limit;
}

int RoomModel::getRoomListMinMoney(PLAYTYPE playType) const {
  int limit = 0;
  for (const PKROOM& room : roomList_) {
    // A limit of 0 means that none has been found yet, so a leading room without a limit is passed
    // over here: 0, 500, 200 gives 200, where the overload without a play type gives 0.
    if (PLAYTYPE(room.playtype) == playType) limit = limit == 0 ? room.money_min : lowerLimit(limit, room);
  }
  return limit;
}

void RoomModel::setCurrentPrivyRoom(const PKROOM& room) {
  currentPrivyRoom_ = room;
  currentRoomId_ = room.roomid;
}

void RoomModel::setCurrentMatchRoom(const PKROOM& room) {
  currentMatchRoom_ = room;
  // The match id is stored, not the room id, so getCurrentRoomId() returns a match id from here
  // on.
  currentRoomId_ = room.matchinfo.matchid;
}

PKROOM RoomModel::getCurrentRoomInfo() const {
  // The private room is compared first and wins over a listed room with the same id. The test for
  // 0 must stay ahead of the match test, so that id 0 can't select the stored match record.
  if (currentRoomId_ == currentPrivyRoom_.roomid) return currentPrivyRoom_;
  if (currentRoomId_ == 0) return {};
  if (currentRoomId_ == currentMatchRoom_.matchinfo.matchid) return currentMatchRoom_;
  return getRoomInfo(currentRoomId_);
}

bool RoomModel::isCurrentRoom(ROOMTYPE type, int roomId) const {
  const PKROOM room = getCurrentRoomInfo();
  // Compares the record's own roomid, because currentRoomId_ holds a match id during a match.
  return ROOMTYPE(room.roomtype) == type && room.roomid == roomId;
}

bool RoomModel::isMatch() const { return ROOMTYPE(getCurrentRoomInfo().roomtype) == ROOMTYPE::Match; }

bool RoomModel::isPractice() const { return getCurrentRoomInfo().costmode == PKROOM::PracticeCostMode; }

namespace {

/// Counts come from the server; a sum past the range stops at its end.
int clampedCount(std::int64_t total) {
  return static_cast<int>(
      std::clamp<std::int64_t>(total, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

}  // namespace

int RoomModel::getTotalOnlineCount(const std::vector<PKROOM>& rooms) {
  // Summed in 64 bits, so that the total can't wrap before clampedCount() narrows it.
  std::int64_t total = 0;
  for (const PKROOM& room : rooms) total += room.online_count;
  return clampedCount(total);
}

int RoomModel::getPlayersNum(PLAYERTYPE type) const {
  std::int64_t total = 0;
  for (const PKROOMPLAYER& entry : roomPlayers_) {
    if (PLAYERTYPE(entry.type) != type) continue;
    for (const PKONEROOMINFO& room : entry.rooms) total += room.num;
  }
  return clampedCount(total);
}

std::string RoomModel::getPlayDesByPlayType(PLAYERTYPE type) const {
  const std::string text = firstOrEmpty(roomPlayers_, static_cast<int>(type), &PKROOMPLAYER::type).desc;
  return text.empty() && type == PLAYERTYPE::Match ? "00:00开始" : text;
}

std::vector<RoomSelectCellInfo> RoomModel::getMainRoomList() const {
  return {getSelectRoomInfoByPlayType(PLAYERTYPE::Classic), getSelectRoomInfoByPlayType(PLAYERTYPE::BottomUp),
          getSelectRoomInfoByPlayType(PLAYERTYPE::OneSet)};
}

RoomSelectCellInfo RoomModel::getSelectRoomInfoByPlayType(PLAYERTYPE type) const {
  return firstOrEmpty(config::getTotalRoomSelectCellInfo(), type, &RoomSelectCellInfo::playerType);
}

ROME_SELECT_TYPE RoomModel::getRoomSelectByPlayType(PLAYTYPE type) const {
  switch (type) {
    case PLAYTYPE::Classic:
      return ROME_SELECT_TYPE::Classic;
    case PLAYTYPE::BottomUp:
      return ROME_SELECT_TYPE::BottomUp;
    case PLAYTYPE::None:
    case PLAYTYPE::OneSet:
      return ROME_SELECT_TYPE::More;
  }
  // Reached by a play type that no case names; PLAYTYPE::None itself goes to More.
  return ROME_SELECT_TYPE::None;
}
