/*
 * Fetches user and game data in batches and writes the answers to UserModel. An event with a user
 * id pushes it onto two queues, which call back getUserInfo and getGameInfo when a batch may
 * leave; each answer must end in finish, or its queue stays blocked. Changes to the player's own
 * record are announced with NTF_MY_INFO_UPDATE after the model is updated. Avatar uploads and
 * single profiles bypass the queues and need no controller state.
 */
#include "Features/Account/Profiles/UserController.h"

#include <algorithm>
#include <unordered_set>
#include <vector>

#include "Core/ScreenRequests.h"
#include "Models/AppModel.h"
#include "Models/RemoteModel.h"
#include "Models/UserModel.h"
#include "Net/Web/WebManager.h"
#include "Records/Events/CoreEvents.h"
#include "Records/Events/HandEvents.h"
#include "Records/Events/HornEvents.h"
#include "Records/Events/StoreEvents.h"
#include "UI/WebRequest.h"

namespace {

/// Of the records, the last one of each user, in their order: a reply updates each user once, however often it lists
/// them.
template <class Record, class Id>
std::vector<const Record*> lastOfEach(const std::vector<Record>& records, Id Record::*id) {
  std::unordered_set<Id> seen;
  std::vector<const Record*> last;
  // Walking backwards, the first record met for an id is the last one in the reply. For ids 5, 7,
  // 5 it keeps the second 5, then 7, and the reversal gives 7, 5. The pointers refer into
  // `records`, which must outlive them.
  for (auto record = records.rbegin(); record != records.rend(); ++record)
    if (seen.insert((*record).*id).second) last.push_back(&*record);
  std::ranges::reverse(last);
  return last;
}

/// The player's own change is told once.
void onGetGameInfoComplete(const GetGameInfoResult& result) {
  UserModel* users = models().getUserModel();
  bool mine = false;
  for (const ZZGAMEINFO* record : lastOfEach(result.users, &ZZGAMEINFO::userid)) {
    users->updateGameInfo(*record);
    // Only noted here, so that the event goes out after all records are in the model.
    mine |= record->userid == users->getMyUserId();
  }
  if (mine) dispatchEvent(NTF_MY_INFO_UPDATE);
}

void onModifyFace(const ZZIMGUPLOAD& upload) {
  if (upload.code == WebResult::NoAnswer) return dispatchEvent(EVT_COMMON_ERROR_CODE, upload.code);
  // A reason from the server ends the handling whatever the code says; the general message serves
  // only a failure without one.
  if (!upload.reason.empty()) return showToast(upload.reason);
  if (upload.code != WebResult::Success) return showToast("上传头像失败！");
  models().getUserModel()->updateMyAvatar(upload.avatar);
  models().getUserModel()->updateMyAvatarUrl(upload.avatarurl);
  dispatchEvent(NTF_MY_INFO_UPDATE);
}

void onGetPersonalInfo(std::uint64_t userId) {
  // The waiting overlay is left out in the game scene.
  const RequestOptions options{.overlay = models().getSceneType() != SCENE_TYPE::Game,
                               .onRefusal = [](const WebResult&) { showToast("获取玩家数据失败"); }};
  webManager().doGetPersonalInfo(userId, request(options, [](const PERSONALINFO& profile) {
                                   // Store before dispatching: PersonalInfoMediator reads the
                                   // profile from RemoteModel when the event reaches it.
                                   models().getRemoteModel()->setPersonalInfo(profile);
                                   dispatchEvent(NTF_GET_PERSONAL_INFO_FINISH);
                                 }));
}

}  // namespace

UserController::UserController()
    : Controller("UserController"),
      userInfoQueue_(create<UserQueue>(std::bind_front(&UserController::getUserInfo, this))),
      gameInfoQueue_(create<UserQueue>(std::bind_front(&UserController::getGameInfo, this))) {
  route(EVT_NEW_USER, &UserController::doNewUser);
  route(EVT_UPDATE_USER, &UserController::doUpdateUser);
  route(EVT_AVATAR_RESULT, onModifyFace);
  route(EVT_GET_PERSONAL_INFO, onGetPersonalInfo);
}

void UserController::doNewUser(std::uint64_t userId) {
  userInfoQueue_->push(userId);
  gameInfoQueue_->push(userId);
}

// The flag is set before the push because getUserInfo reads it only when the batch leaves, which
// may be later.
void UserController::doUpdateUser(const UserUpdate& request) {
  autoBuy_ = request.boughtProp;
  doNewUser(request.userId);
}

void UserController::getUserInfo(const UserQueue::UserIds& userIds) {
  // A failure shows the player nothing, but it must still reach the queue, which otherwise holds
  // back all later users.
  const RequestOptions options{.silent = true,
                               .onFailure = [this](const WebResult&) { userInfoQueue_->finish(false); }};
  // autoBuy is copied when the request leaves, so an update that arrives meanwhile does not change
  // how this answer is treated.
  webManager().doGetUserInfo(
      userIds, whileAlive(this, request(options, [this, autoBuy = autoBuy_](const GetUserInfoResult& result) {
                            onGetUserInfoComplete(result, autoBuy);
                            // Comes last because finish may send the next batch at once, and that
                            // batch copies autoBuy_, which the line above may just have cleared.
                            userInfoQueue_->finish(true);
                          })));
}

void UserController::getGameInfo(const UserQueue::UserIds& userIds) {
  const RequestOptions options{.silent = true,
                               .onFailure = [this](const WebResult&) { gameInfoQueue_->finish(false); }};
  webManager().doGetGameInfo(userIds, whileAlive(this, request(options, [this](const GetGameInfoResult& result) {
                                                   onGetGameInfoComplete(result);
                                                   gameInfoQueue_->finish(true);
                                                 })));
}

void UserController::onGetUserInfoComplete(const GetUserInfoResult& result, bool autoBuy) {
  UserModel* users = models().getUserModel();
  bool mine = false;
  for (const ZZUSERINFO* user : lastOfEach(result.users, &ZZUSERINFO::id)) {
    mine |= user->id == users->getMyUserId();
    // For the player himself only the coins are taken from the record; other users are updated
    // from the whole of it.
    user->id == users->getMyUserId() ? users->updateMyCoin(user->coin) : users->updateUserInfo(*user);
  }
  // The bars that show the coins hear of the player's own, whether or not his game figures follow.
  if (mine) dispatchEvent(NTF_MY_INFO_UPDATE);
  // An empty reply leaves autoBuy_ as it is, so a later request can still carry it.
  if (!autoBuy || result.users.empty()) return;
  autoBuy_ = false;
  dispatchEvent(EVT_GET_AUTOBUY_PROP_INFO);
}
