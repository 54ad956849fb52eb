// What a seat shows of whoever sits there, and what a tap on the head does.
#include "Core/View/WindowUtil.h"
#include "Models/AppModel.h"
#include "Models/Config/ComputerPlayers.h"
#include "Models/Config/Decorations.h"
#include "Models/Config/Faces.h"
#include "Models/Config/GameConfig.h"
#include "Models/GameModel.h"
#include "Models/Match/MatchModel.h"
#include "Models/RemoteModel.h"
#include "Models/Replay/GameVideoModel.h"
#include "Models/RoomModel.h"
#include "Models/Store/VIPModel.h"
#include "Models/TableModel.h"
#include "Models/UserModel.h"
#include "Models/UserShowInfoModel.h"
#include "Platform/Engine/Views.h"
#include "Records/Events/SeatEvents.h"
#include "Records/Names.h"
#include "Records/PropIds.h"
#include "Table/Widgets/Seat/MoneyBar.h"
#include "Table/Widgets/Seat/Role.h"
#include "UI/Buttons/LabelButton.h"
#include "UI/Players/Head.h"
#include "UI/Players/HeadFrame.h"
#include "UI/Players/Nickname.h"

using namespace engine;

namespace {

/// The id under which the local player sits at a table without a server.
constexpr std::uint64_t LOCAL_PLAYER = 999999;

}  // namespace

// The id is stored first, because the profile lookup and the match score read `userId_`.
void Role::setUserId(std::uint64_t userId) {
  userId_ = userId;
  userId ? updateView(lookUpProfile()) : showEmptySeat();
}

// A replay takes the profile from the recording, anything else from the user model. With names
// hidden, the local copy gets a seat number as its name and a random avatar, and its picture URL
// is emptied so that it no longer leads to the player's picture.
ZZDISPLAYEDINFO Role::lookUpProfile() const {
  if (!mode_.replay) return models().getUserModel()->getDisplayedInfo(userId_);
  const GameVideoModel* video = models().getGameVideoModel();
  ZZDISPLAYEDINFO profile = video->getDisplayedInfo(userId_);
  if (mode_.namesHidden) {
    profile.name = game::SEAT_NUMBERS[slotOf(seat_)];
    profile.avatar = config::getRandomAvatarName();
    profile.avatarurl.clear();
  }
  return profile;
}

void Role::showEmptySeat() {
  head_->clear();
  headFrame_->setVisible(false);
  nameplate_->setVisible(false);
  nickname_->updateAll(game::VIEW_SEAT_NAMES[slotOf(seat_)], Nickname::Type::Colored, Color::White);
  money_->updateMoney(0, true);
  money_->setVisible(false);
  clear(false);
}

// Besides `setUserId`, a caller may hand in a profile directly. The match score is looked up by
// `userId_` and not by the profile's id, so the seat's id has to be set before. A profile with id
// 0 shows the seat as empty but leaves `userId_` as it was.
void Role::updateView(const ZZDISPLAYEDINFO& profile) {
  UserShowInfoModel* decorations = models().getUserShowInfoModel();
  decorations->updateMyUserShowInfo();
  if (profile.userid == 0) return showEmptySeat();

  showAvatar(profile);
  headFrame_->updateHeadFrame(profile.frame);
  headFrame_->setVisible(true);
  nickname_->updateAll(profile.name, Nickname::Type::Colored,
                       mode_.namesHidden ? Color::White : decorations->getUserNickColor(profile.userid));
  nickname_->setNameLength(NAME_WIDTH);
  showMoney(profile);
  showNameplate(profile.userid);
  if (mode_.showsLevels) {
    head_->setRoleLevelVisible(true);
    head_->updateRoleLevel(profile.degreeLevel);
  }
}

// At a local table that is no replay, any id but the own table id is a computer player, whose
// avatar follows from its face number. The local player's placeholder id 999999 has no picture of
// its own here, so the user's own profile lends one where the mode shows the own head.
void Role::showAvatar(const ZZDISPLAYEDINFO& profile) {
  const bool isComputer =
      mode_.local && profile.userid != models().getTableModel()->getMyTableUserId() && !mode_.replay;
  if (isComputer) return head_->updateAvatar(config::getFaceAvatarName(profile.face));
  const bool isMe = profile.userid == LOCAL_PLAYER && mode_.showsOwnHead;
  const ZZDISPLAYEDINFO owner = isMe ? models().getUserModel()->getMyDisplayedInfo() : profile;
  head_->updateAvatar(owner.avatar, owner.avatarurl);
}

// A negative amount is shown as 0, so -50 reads 0. Where the bar counts points, the score takes
// the place of the money.
void Role::showMoney(const ZZDISPLAYEDINFO& profile) {
  MoneyBar::countsPoints(mode_) ? showMatchScore()
                                : money_->updateMoney(std::max<std::int64_t>(profile.money, 0), true);
  if (mode_.namesHidden) money_->setVisible(false);
}

void Role::showMatchScore() {
  if (mode_.countsPoints) money_->updateScore(models().getMatchModel()->getUserDataByUserID(userId_).score);
}

// The plate needs a valid VIP status or the nameplate privilege, names that are not hidden, and a
// picture for that rank. The picture is set only when all three hold, so an empty file name never
// reaches the sprite.
void Role::showNameplate(std::uint64_t userId) {
  const UserShowInfoModel* decorations = models().getUserShowInfoModel();
  const ZZUSERSHOWINFO info = decorations->findUserShowInfo(userId);
  const bool privileged = VIPModel::privilegeValid(PrivilegeId::Nameplate, info.privileges);
  const std::string picture = config::getVIPNameplate(info.vipType, info.vipLevel, info.yearVipStatus, privileged);
  const bool shown = (decorations->getUserVIPValid(userId) || privileged) && !mode_.namesHidden && !picture.empty();
  nameplate_->setVisible(shown);
  if (shown) nameplate_->setPicture(picture);
}

// Both marks go first, so a seat ends up with one at most: the button if it is empty, the ready
// mark if its player is ready.
void Role::updateSeatStatus() {
  clearReadyState();
  // A seat that offered itself gets its name back once somebody takes it.
  clearSitDown();
  if (!userId_) return showSitDown();
  if (models().getTableModel()->getUserState(userId_) == USER_STATE::Ready) showReadyMark();
}

// This adds to `userStatusNode_` without emptying it, which `updateSeatStatus` has done before.
// Seats of team A are centred across the window; before the game at a table with chosen seats, the
// waiting place overrides that.
void Role::showReadyMark() {
  const game::GameConfig& table = game::GameConfig::get();
  Point at = table.posReadyGames[slotOf(seat_)];
  if (teamOf(seat_) == TEAM_A) at.x = middleX();
  const bool atWaitingPlace = beforeGame_ && mode_.seating == Seating::Chosen;
  userStatusNode_->setPosition(atWaitingPlace ? table.posReadySeats[slotOf(seat_)] : at);
  place(sprite("txt/txt_ready.png")).centeredIn(userStatusNode_);
}

// The button appears only on an empty seat, where seats are chosen, and while the local player is
// not ready yet. The name gives way to it until `clearSitDown`.
void Role::showSitDown() {
  clearSitDown();
  if (userId_ || mode_.seating != Seating::Chosen || models().getTableModel()->isMeReady()) return;
  nickname_->setVisible(false);
  // The seat is captured by value, so the tap does not reach back into the role. The target is
  // stored before the event goes out, so listeners find it set.
  auto sitDown = [seat = seat_] {
    models().getRemoteModel()->setMoveToSeatId(slotOf(seat));
    dispatchEvent(VIEW_SIT_DOWN, seat);
  };
  place(LabelButton::createClickedGrayButton("game/btn_head_sitdown.png", sitDown)).inMenuOf(sitDownNode_);
}

// The name follows the head: where the head is hidden, the name stays hidden too.
void Role::clearSitDown() {
  sitDownNode_->removeChildren();
  nickname_->setVisible(head_->isVisible());
}

void Role::onTouchBegan(const Touch& touch) {
  if (!isVisible() || !head_->covers(touch.location)) return;
  // In guided mode the click flag alone decides, even for a seat with id 0; otherwise the seat
  // must be taken.
  if (mode_.guided ? !models().getRemoteModel()->getNewUserClick() : !userId_) return;

  const ZZDISPLAYEDINFO profile = models().getUserModel()->getDisplayedInfo(userId_);
  playClick();
  if (mode_.guided) {
    dispatchEvent(EVT_DELETE_NEW_USER_EMOTION);
    dispatchEvent(VIEW_USERINFO, {config::getGuidePartnerProfile(profile.face), slotOf(seat_), true});
    dispatchEvent(EVT_ADD_NEW_USER_EMOTION);
  } else {
    dispatchEvent(VIEW_USERINFO, {profile, slotOf(seat_), beforeGame_});
  }
  models().getGameModel()->setShowUserInfo(true);
}
