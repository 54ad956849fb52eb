// A finished hand with four named players, written into the models as the hand flows leave it.
#pragma once

#include "Models/AppModel.h"
#include "Models/GameModel.h"
#include "Models/OfflineModel.h"
#include "Models/RoomModel.h"
#include "Models/TableModel.h"
#include "Models/UserModel.h"

namespace sample {

// The player sits at seat 0, and the other seats take the ids that follow, so the four ids run
// from 100 to 103.
inline constexpr std::uint64_t MY_ID = 100;
inline constexpr const char* NAMES[SEAT_COUNT] = {"小柚子", "隔壁的老王头", "春风", "Lucky"};

/// The player banks at the level 5 against the level 9, and keeps the bank in the team or loses it.
inline ZZGAMERESULT result(bool won) {
  models().getUserModel()->setMyUserId(MY_ID);
  models().getTableModel()->setMyTableUserId(MY_ID);
  models().getGameModel()->setFaces({FACE_5, FACE_9});
  models().getGameModel()->setBankerCurr(0);

  // A kept bank moves the banker's face from 5 to 6 and passes the bank to the partner at seat 2.
  // A lost one moves the other side from 9 to 10 and passes it to seat 1. The lost total is 85 +
  // 20 * 2 + 10 = 135, with scoreEight taken multipleDigOut times.
  ZZGAMERESULT result{.bankerFace = won ? FACE_6 : FACE_5,
                      .otherFace = won ? FACE_9 : FACE_10,
                      .playedBankerFace = FACE_5,
                      .playedOtherFace = FACE_9,
                      .bankerLost = !won,
                      .nextBankerSeat = won ? 2 : 1,
                      .scoreGrabbed = won ? 50 : 85,
                      .scoreEight = won ? 0 : 20,
                      .scoreThrow = won ? 0 : 10,
                      .scoreTotal = won ? 50 : 135,
                      .multipleDigOut = won ? 0 : 2};
  // The model gets the total of the result itself, so the two cannot disagree.
  models().getGameModel()->setTotalScore(result.scoreTotal);
  for (int seat = 0; seat < SEAT_COUNT; ++seat) {
    const std::uint64_t id = MY_ID + seat;
    models().getUserModel()->addUser(id);
    models().getUserModel()->updateUserInfo({.id = id, .nick = NAMES[seat]});
    models().getTableModel()->updateUserSeated(id, seat);
    // Seats 0 and 2 are one team, 1 and 3 the other. When won, seats 0 and 2 get +1; when lost,
    // seat 0 gives true == false, hence -1, and seats 1 and 3 gain.
    const int sign = (seat % 2 == 0) == won ? 1 : -1;
    result.items[seat] = {.userId = id,
                          .moneyPlayChange = sign * 2400,
                          .scoreChange = sign * 6,
                          .userName = NAMES[seat],
                          .moneyRoomCostChange = 150,
                          .freeScore = sign * 3};
  }
  return result;
}

/// The score online, after the hand.
inline void setScore(std::int64_t score) { models().getUserModel()->updateGameInfo({.userid = MY_ID, .score = score}); }

/// The experience offline, after the hand.
inline void setExperience(int experience) {
  // The record is cleared before the result goes in, so that a second call does not build on the
  // first. roundDone and round only fill the parameters; what they hold afterwards is not used.
  OfflineModel* offline = models().getOfflineModel();
  bool roundDone = false;
  ZZROUNDRECORD round;
  offline->clearRecord();
  offline->updateResult({.items = {{0, {.scoreChange = experience}}}}, roundDone, round, {}, {}, false, 2);
}

// The room is taken by value: its id, type, cost and base point are overwritten here, and its
// other fields stay as the caller set them.
inline void enterRoom(PKROOM room, ROOMTYPE type = ROOMTYPE::Online) {
  room.roomid = 11;
  room.roomtype = static_cast<int>(type);
  room.cost = 300;
  room.base_point = 200;
  models().setRoomType(type);
  models().getRoomModel()->setListRoomInfo({room});
  // The current id is the one just put in the list, which has this room as its single entry.
  models().getRoomModel()->setCurrentRoomId(room.roomid);
}

}  // namespace sample
