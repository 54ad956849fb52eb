/*
 * Keeps the replay list apart from the replay being watched. Loading a package fills the player
 * table from its users, and the seat and info queries then read that table. The chosen viewer and
 * the playback position are separate state: loading another package changes neither, so callers
 * wind back with resetData and clear the viewer with resetVideoData.
 */
#include "Models/Replay/GameVideoModel.h"

#include "Models/Lookup.h"
#include "Models/SeatedRows.h"
#include "Records/Events/ModelEvents.h"
#include "Records/Events/ReplayEvents.h"

void GameVideoModel::reset() {
  playBackConfig_.clear();
  resetVideoData();
}

void GameVideoModel::resetVideoData() {
  myUserId_ = NOBODY;
  videoGame_ = otherVideo_ = false;
  curPlayBack_ = {};
  forgetPackage();
  resetData();
}

void GameVideoModel::resetData() {
  curNum_ = 0;
  rollback_ = stop_ = false;
}

// Dropping the address matters as much as dropping the hand: it lets setPlayBackPgeInfo accept the
// same address again.
void GameVideoModel::forgetPackage() {
  packageUrl_.reset();
  package_ = {};
  players_.clear();
  resultVo_.reset();
  resultType_.reset();
  finalScore_ = 0;
}

bool GameVideoModel::isFreshable() const {
  return contains(playBackConfig_, ZZPLAYBACKCONFIG::Uploading, &ZZPLAYBACKCONFIG::status);
}

ZZVIDEOUSER GameVideoModel::getUserInfo(const VideoPlayers& players, std::uint64_t userId) {
  return valueOrEmpty(players, userId);
}

ZZVIDEOUSER GameVideoModel::getPartnerInfo(const VideoPlayers& players, int seat) { return partnerRow(players, seat); }

std::vector<ZZVIDEOUSER> GameVideoModel::getOtherInfo(const VideoPlayers& players, int seat) {
  return opponentRows(players, seat);
}

// An address not in the list leaves the current entry as it was.
void GameVideoModel::setCurPlayBackByUrl(const std::string& url) {
  if (const auto* entry = findFirst(playBackConfig_, url, &ZZPLAYBACKCONFIG::url)) curPlayBack_ = *entry;
}

void GameVideoModel::setPlayBackPgeInfo(ZZPLAYBACKPACKAGE package, const std::string& url) {
  // For the address already loaded, the package passed in is discarded and no event is sent.
  if (packageUrl_ == url) return;
  forgetPackage();
  packageUrl_ = url;
  package_ = std::move(package);
  // Players are entered before the event, so its listeners can already look them up.
  for (const ZZVIDEOUSER& user : package_.users) addUser(user.userid, user.seatid);
  dispatchEvent(EVT_PROCESS_SAVERESULT);
}

void GameVideoModel::setResultVo(MsgId type, std::shared_ptr<const NTFResult> result) {
  resultType_ = type;
  resultVo_ = std::move(result);
}

void GameVideoModel::updataCurNum(int index) {
  curNum_ = index;
  // The cast avoids integer division: frame 5 of 20 gives 0.25. Without frames the progress is 0.
  dispatchEvent(UPDATE_VIDEO_VALUE, package_.frames.empty() ? 0 : static_cast<float>(curNum_) / package_.frames.size());
}

// Needs a loaded package; if nobody sits in seat 0, the viewer stays unchosen.
void GameVideoModel::updateLocalUserId() {
  const ZZVIDEOUSER* first = findFirst(package_.users, 0, &ZZVIDEOUSER::seatid);
  if (myUserId_ == NOBODY && first) myUserId_ = first->userid;
}

// A player already present keeps the other values and gets the new seat.
void GameVideoModel::addUser(std::uint64_t userId, int seat) {
  Player& player = players_[userId];
  player.values.userInfo.id = player.values.gameInfo.userid = userId;
  player.seat = seat;
}

int GameVideoModel::getRealSeatId(std::uint64_t userId) const {
  return players_.contains(userId) ? players_.at(userId).seat : NO_SEAT;
}

std::uint64_t GameVideoModel::getRealUserId(int realSeat) const {
  for (const auto& [userId, player] : players_) {
    // Players without a seat are skipped, so asking for NO_SEAT finds nobody.
    if (player.seat != NO_SEAT && player.seat == realSeat) return userId;
  }
  return 0;
}

int GameVideoModel::getSeatIdByUserId(std::uint64_t userId) const {
  int seat = getRealSeatId(userId);
  int mine = getMySeatId();
  // Turns the table so that the viewer sits at 0. Adding the count keeps the remainder from going
  // negative: with four seats, seat 1 seen from seat 3 is (1 - 3 + 4) % 4 = 2.
  return isSeat(seat) && isSeat(mine) ? (seat - mine + SEAT_COUNT) % SEAT_COUNT : NO_SEAT;
}

ZZUSERINFO GameVideoModel::getUserInfo(std::uint64_t userId) const {
  return players_.contains(userId) ? players_.at(userId).values.userInfo : ZZUSERINFO{.id = userId};
}

ZZGAMEINFO GameVideoModel::getGameInfo(std::uint64_t userId) const {
  return players_.contains(userId) ? players_.at(userId).values.gameInfo : ZZGAMEINFO{.userid = userId};
}

ZZDISPLAYEDINFO GameVideoModel::getDisplayedInfo(std::uint64_t userId) const {
  if (players_.contains(userId)) return players_.at(userId).values.toDisplayedInfo();
  ZZDISPLAYEDINFO unknown;
  unknown.userid = userId;
  return unknown;
}

// Players not in the replay are ignored without an event.
void GameVideoModel::updateUserInfo(const ZZUSERINFO& info) {
  if (!players_.contains(info.id)) return;
  players_.at(info.id).values.userInfo = info;
  dispatchEvent(NTF_INFO_UPDATE, info.id);
}

void GameVideoModel::updateGameInfo(const ZZGAMEINFO& info) {
  if (!players_.contains(info.userid)) return;
  players_.at(info.userid).values.gameInfo = info;
  dispatchEvent(NTF_INFO_UPDATE, info.userid);
}
