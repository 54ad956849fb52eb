/*
 * Keeps one record per known user in a map keyed by id. Writes go through update or updateMine,
 * which look the id up first and do nothing when it is missing, so addUser or setMyUserId has to
 * come before the data about a user. update announces the change once it is applied, while
 * updateMine stays silent and leaves the announcing to its caller. Reads hand out copies, so
 * changing a result does not touch the stored record. The prev fields of the game record are the
 * bases of the change figures: a new game record leaves them alone, and resetMyPrevScore and its
 * siblings move them.
 */
#include "Models/UserModel.h"

#include <limits>
#include <unordered_set>

#include "Core/Util/TimeUtil.h"
#include "Models/AppModel.h"
#include "Models/Config/Degrees.h"
#include "Models/Config/WinRate.h"
#include "Models/LocalStorageModel.h"
#include "Platform/Engine/Base/Clock.h"
#include "Records/Events/ModelEvents.h"

namespace {

/// A change between two values of the server's, held within the type: a garbled value must not overflow it.
template <class Number>
Number heldDifference(Number to, Number from) {
  Number difference = 0;
  if (!__builtin_sub_overflow(to, from, &difference)) return difference;
  // A subtraction overflows only when the signs differ, so the sign of from tells the direction.
  // With 32-bit ints, 2000000000 minus -2000000000 gives the largest int, and the two swapped give
  // the smallest.
  return from < 0 ? std::numeric_limits<Number>::max() : std::numeric_limits<Number>::min();
}

}  // namespace

ZZDISPLAYEDINFO UserValueGroup::toDisplayedInfo() const {
  ZZDISPLAYEDINFO shown;
  // Assigning through the base reference fills the whole inherited game record at once, including
  // the score that the degree lines below read.
  static_cast<ZZGAMEINFO&>(shown) = gameInfo;
  // A user without a nickname is shown by the id as text, so the name is not left blank.
  shown.name = userInfo.nick.empty() ? std::to_string(userInfo.id) : userInfo.nick;
  shown.coin = userInfo.coin;
  shown.face = userInfo.face;
  shown.gender = userInfo.gender;
  shown.avatar = userInfo.avatar;
  shown.avatarurl = userInfo.avatarurl;

  shown.winRate = config::getWinRate(gameInfo.win, gameInfo.game);
  // Before the first game the second rate repeats the win rate; after that it is left as it
  // stands.
  if (gameInfo.game == 0) shown.secondRate = shown.winRate;

  // Order matters here: the level comes from the score, and the name and both bounds come from the
  // level. With bounds of 1000 and 3000 and a score of 1800, the span is 2000 and 1200 points are
  // missing.
  shown.degreeLevel = config::getDegreeLevel(shown.score);
  shown.degreeName = config::getDegreeName(shown.degreeLevel);
  shown.levelScore = config::getDegreeScore(shown.degreeLevel);
  shown.nextScore = config::getDegreeScore(shown.degreeLevel + 1);
  shown.scoreSpan = shown.nextScore - shown.levelScore;
  shown.scoreMissing = heldDifference(shown.nextScore, shown.score);
  return shown;
}

// Stores the moment of the end and not the seconds left, so nothing has to tick. Starting again
// replaces the earlier end.
void UserModel::CoolDown::start(int seconds) { end = engine::clock().seconds() + seconds; }

// An end of 0 means never started and reads as 0 days, not as a huge negative number. With days of
// 86400 seconds, 90000 seconds left give 1 + 1 = 2, exactly 86400 give 1, and 90000 seconds past
// the end give -1, since division truncates towards zero and a negative remainder adds nothing.
int UserModel::CoolDown::daysLeft() const {
  constexpr int day = util::TimeUtil::SECONDS_PER_DAY;
  const auto left = end == 0 ? 0 : end - engine::clock().seconds();
  return static_cast<int>(left / day + (left % day > 0));
}

// The change is complete before the event goes out, so listeners that read the model see the new
// values. The reference to the record is no longer used by then, so a listener may even remove the
// user.
template <class Change>
void UserModel::update(UserId id, Change change) {
  if (!users_.contains(id)) return;
  change(users_.at(id));
  notifyInfoUpdate(id);
}

// Silent counterpart of update. It also does nothing after reset, until setMyUserId has added the
// local player again.
template <class Change>
void UserModel::updateMine(Change change) {
  if (users_.contains(myUserId_)) change(users_.at(myUserId_));
}

void UserModel::reset() {
  myUserId_ = 0;
  users_.clear();
  nickCoolDown_ = bindCoolDown_ = mailCoolDown_ = {};
  localStarType_ = 0;
  myCardAge_ = 0;
}

// Adding the record at once is what lets updateMine work from here on.
void UserModel::setMyUserId(UserId id) {
  myUserId_ = id;
  addUser(id);
}

// insert leaves an existing entry as it is, so adding a known user again does not wipe the data
// already held.
void UserModel::addUser(UserId id) { users_.insert({id, {{.id = id}, {.userid = id}}}); }

void UserModel::removeUser(UserId id) {
  if (id != myUserId_) users_.erase(id);
}

void UserModel::clearUsers() {
  std::erase_if(users_, [this](const auto& entry) { return entry.first != myUserId_; });
}

// Only removes: an id in the list that has no record is not added, and duplicates do no harm. The
// set spares a search of the list for every stored user.
void UserModel::keepOnly(const std::vector<UserId>& kept) {
  const std::unordered_set<UserId> keep(kept.begin(), kept.end());
  std::erase_if(users_, [&](const auto& entry) { return entry.first != myUserId_ && !keep.contains(entry.first); });
}

ZZUSERINFO UserModel::getUserInfo(UserId id) const {
  return users_.contains(id) ? users_.at(id).userInfo : ZZUSERINFO{.id = id};
}

ZZGAMEINFO UserModel::getGameInfo(UserId id) const {
  return users_.contains(id) ? users_.at(id).gameInfo : ZZGAMEINFO{.userid = id};
}

// An unknown user bypasses toDisplayedInfo, so no rates or degree are worked out and the id is not
// put in as the name.
ZZDISPLAYEDINFO UserModel::getDisplayedInfo(UserId id) const {
  if (users_.contains(id)) return users_.at(id).toDisplayedInfo();
  ZZDISPLAYEDINFO unknown;
  unknown.userid = id;
  return unknown;
}

// The event carries just the id; a listener fetches the values from the model.
void UserModel::notifyInfoUpdate(UserId id) { dispatchEvent(NTF_INFO_UPDATE, id); }

void UserModel::updateGameInfo(const ZZGAMEINFO& info) {
  update(info.userid, [&](UserValueGroup& user) {
    const ZZGAMEINFO old = std::exchange(user.gameInfo, info);
    // The figures of a hand or a seat say nothing of the days signed in a row, which the table's show tells.
    user.gameInfo.signdays = old.signdays;
    // The bases belong to the client's own count and must outlive the new record. With a base of
    // 500 and a new score of 620, the change reads 120; taking over a base of 0 from the message
    // would make it 620.
    user.gameInfo.prevScore = old.prevScore;
    user.gameInfo.prevMoney = old.prevMoney;
    user.gameInfo.prevCharm = old.prevCharm;
  });
}

// Replaces the whole record, so a field left blank in info becomes blank here too. Use the
// single-field updates when only part is known.
void UserModel::updateUserInfo(const ZZUSERINFO& info) {
  update(info.id, [&](UserValueGroup& user) { user.userInfo = info; });
}

void UserModel::updateNickName(UserId id, const std::string& nick) {
  update(id, [&](UserValueGroup& user) { user.userInfo.nick = nick; });
}

void UserModel::updateFace(UserId id, int faceId) {
  update(id, [&](UserValueGroup& user) { user.userInfo.face = faceId; });
}

void UserModel::updateGender(UserId id, IDGENDER gender) {
  update(id, [&](UserValueGroup& user) { user.userInfo.gender = gender; });
}

void UserModel::updateInfoMoney(UserId id, std::int64_t beans) {
  update(id, [&](UserValueGroup& user) { user.gameInfo.money = beans; });
}

void UserModel::updateInfoCharm(UserId id, int charm) {
  update(id, [&](UserValueGroup& user) { user.gameInfo.charm = charm; });
}

void UserModel::updateInfoSign(UserId id, int days) {
  update(id, [&](UserValueGroup& user) { user.gameInfo.signdays = days; });
}

void UserModel::updateInfoCoin(UserId id, std::uint64_t coins) {
  update(id, [&](UserValueGroup& user) { user.userInfo.coin = coins; });
}

void UserModel::updateMyNickName(const std::string& nick) {
  updateMine([&](UserValueGroup& me) { me.userInfo.nick = nick; });
}

void UserModel::updateMyAvatar(const std::string& name) {
  updateMine([&](UserValueGroup& me) { me.userInfo.avatar = name; });
}

void UserModel::updateMyAvatarUrl(const std::string& url) {
  updateMine([&](UserValueGroup& me) { me.userInfo.avatarurl = url; });
  // The saved account is read first and only its picture address changed, so its other fields are
  // written back as they were.
  auto* storage = models().getLocalStorageModel();
  ZZACCOUNTINFO account = storage->getAccountInfo(myUserId_);
  account.avatarUrl = url;
  storage->saveRecordAccountInfo(account);
}

void UserModel::updateMyGender(IDGENDER gender) {
  updateMine([&](UserValueGroup& me) { me.userInfo.gender = gender; });
}

void UserModel::updateMyEmail(const std::string& email) {
  updateMine([&](UserValueGroup& me) { me.userInfo.email = email; });
}

void UserModel::updateMyMobileNum(const std::string& number) {
  updateMine([&](UserValueGroup& me) { me.userInfo.mobile = number; });
}

// The base stays put: with score and prevScore both 300, getMyChangeScore reads -300 until
// resetMyPrevScore is called.
void UserModel::resetMyGameScore() {
  updateMine([](UserValueGroup& me) { me.gameInfo.score = 0; });
}

void UserModel::resetMyGameEscapeCount() {
  updateMine([](UserValueGroup& me) { me.gameInfo.escape = 0; });
}

void UserModel::resetMyGameRecord() {
  updateMine([](UserValueGroup& me) {
    const ZZGAMEINFO old = me.gameInfo;
    // Whatever is not named here, such as the score, wins and games, falls back to its default. A
    // new field that must survive the reset has to be listed too, in the order of its declaration,
    // as designated initializers demand.
    me.gameInfo = {.userid = old.userid,
                   .money = old.money,
                   .charm = old.charm,
                   .signdays = old.signdays,
                   .frame = old.frame,
                   .cardage = old.cardage,
                   .prevScore = old.prevScore,
                   .prevMoney = old.prevMoney,
                   .prevCharm = old.prevCharm};
  });
}

// Makes the present score the new base, so the change reads 0 until the score next moves.
void UserModel::resetMyPrevScore() {
  updateMine([](UserValueGroup& me) { me.gameInfo.prevScore = me.gameInfo.score; });
}

void UserModel::resetMyPrevMoney() {
  updateMine([](UserValueGroup& me) { me.gameInfo.prevMoney = me.gameInfo.money; });
}

// Moves the base only; the charm itself is untouched.
void UserModel::resetMyCharm() {
  updateMine([](UserValueGroup& me) { me.gameInfo.prevCharm = me.gameInfo.charm; });
}

// Positive for a gain and negative for a loss, held at the limits of the type when the two values
// lie too far apart.
std::int64_t UserModel::getMyChangeScore() const {
  return heldDifference(getMyGameInfo().score, getMyGameInfo().prevScore);
}

std::int64_t UserModel::getMyChangeMoney() const {
  return heldDifference(getMyGameInfo().money, getMyGameInfo().prevMoney);
}

int UserModel::getMyCharmChange() const { return heldDifference(getMyGameInfo().charm, getMyGameInfo().prevCharm); }
