/*
 * Fills the table and user models with the local player and the computer players, so that the
 * table can show them as it would show real users. Seats are announced only after the models hold
 * all of them, and clearing empties both models.
 */
#include "Game/Offline/OfflineSeats.h"

#include "Core/EventWrapper.h"
#include "Core/Util/RandomUtil.h"
#include "Game/Offline/LocalSteps.h"
#include "Models/AppModel.h"
#include "Models/Config/Faces.h"
#include "Models/TableModel.h"
#include "Models/UserModel.h"
#include "Records/Events/HandEvents.h"

namespace OfflineSeats {
namespace {

std::uint64_t userAt(int seat) { return seat == LOCAL_SEAT ? kLocalUser : seat; }

ZZUSERINFO profileAt(int seat, const std::string& nickname) {
  ZZUSERINFO info;
  info.id = userAt(seat);
  info.gender = 1;
  info.nick = nickname;
  if (seat == LOCAL_SEAT) {
    info.face = kLocalUser;
    info.user = models().getUserModel()->getMyUserName();
  } else {
    // The remainder folds the random number into the range of faces: with 10 faces, 37 picks the
    // eighth, at offset 7.
    info.face = config::FIRST_FACE_ID + util::RandomUtil::RandomNumber(0, 100) % config::getTotalFaces();
  }
  return info;
}

}  // namespace

void updateSeats(const std::array<const char*, SEAT_COUNT>& nicknames, const std::map<int, ZZGAMEINFO>& figures) {
  TableModel* table = models().getTableModel();
  UserModel* users = models().getUserModel();
  table->setMyTableUserId(kLocalUser);
  for (int seat = 0; seat < SEAT_COUNT; ++seat) {
    table->updateUserSeated(userAt(seat), seat);
    users->addUser(userAt(seat));
    users->updateUserInfo(profileAt(seat, nicknames[seat]));
    if (const auto given = figures.find(seat); given != figures.end()) {
      ZZGAMEINFO seated = given->second;
      // The seat decides the user id, so whatever id the caller's figures carry is replaced in the
      // copy.
      seated.userid = userAt(seat);
      users->updateGameInfo(seated);
    }
  }
  for (int seat = 0; seat < SEAT_COUNT; ++seat) dispatchEvent(NTF_ROLE_SEAT, {localViewSeat(seat), userAt(seat)});
}

void clearSeats() {
  models().getTableModel()->clear();
  models().getUserModel()->clearUsers();
}

}  // namespace OfflineSeats
