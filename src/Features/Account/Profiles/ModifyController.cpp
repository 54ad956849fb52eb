/*
 * Carries the player's profile changes to the web service and its answers back into the user
 * model. Each handler drops a request while an earlier one of its kind is pending, then hands the
 * web manager a callback wrapped by send. On success the model is updated first and the events go
 * out after it, so listeners read the new values; a refusal is reported together with the value
 * that was tried. Changes of nickname and avatar are also written to the saved account, if there
 * is one, so the account switcher shows them.
 */
#include "Features/Account/Profiles/ModifyController.h"

#include <algorithm>

#include "Core/Util/CharsetUtil.h"
#include "Models/AppModel.h"
#include "Models/LocalStorageModel.h"
#include "Models/RemoteModel.h"
#include "Models/UserModel.h"
#include "Net/Web/WebManager.h"
#include "Records/Events/HandEvents.h"
#include "Records/Events/ModelEvents.h"
#include "Records/Events/ProfileEvents.h"
#include "UI/WebRequest.h"

namespace {

constexpr int LONGEST_NICKNAME = 10;

UserModel& users() { return *models().getUserModel(); }
LocalStorageModel& store() { return *models().getLocalStorageModel(); }

/// The saved account of the player, changed and saved again; nothing when the switcher keeps none.
template <class Change>
void changeSavedAccount(Change change) {
  // Reads the whole record, changes it and writes it back, which keeps the fields the caller does
  // not touch. A userId of 0 marks a record that was not found, and saving that would create an
  // empty account.
  ZZACCOUNTINFO account = store().getAccountInfo(users().getMyUserId());
  if (account.userId == 0) return;
  change(account);
  store().saveRecordAccountInfo(account);
}

/// Guests on this device have no saved account to keep up to date.
bool isCanModifyAccountInfo() { return !store().isGuestEnabled() && store().hasAccountInfo(users().getMyUserId()); }

}  // namespace

ModifyController::ModifyController() : Controller("ModifyController") {
  route(EVT_MODIFY_NICK, &ModifyController::doModifyNick);
  route(EVT_MODIFY_FACE, &ModifyController::doModifyFace);
  route(EVT_MODIFY_GENDER, &ModifyController::doModifyGender);
  route(EVT_MODIFY_USERINFO, &ModifyController::doModifyUserInfo);
}

// Returns the text to show for the first rule broken, or an empty string for an acceptable name.
std::string ModifyController::checkNickname(const std::string& nickname) {
  if (nickname.empty()) return "昵称不能为空";
  if (GetStringLength(nickname) > LONGEST_NICKNAME) return "昵称不能超过5个汉字或10个字符";
  const bool special = std::ranges::any_of(nickname, [](char byte) {
    // Without the cast, bytes of multi-byte characters could be negative and fall below 33 where
    // char is signed. As unsigned they are 128 or more, so a Chinese character passes, while the
    // space (32), control codes and 127 are refused.
    const auto code = static_cast<unsigned char>(byte);
    return code < 33 || code == 127;
  });
  // Characters of four bytes, such as emoji, are beyond the fonts of every player who would see the name.
  if (special || CharsetUtil::getBlockedUniversalUTF8Text(nickname, LONGEST_NICKNAME) != nickname)
    return "昵称不能包含空格或特殊字符";
  return "";
}

// Marks the change as pending and wraps the answer so that the mark is lifted again. The flag is
// captured by reference and written when the answer arrives, so it has to be a member of the
// controller; a local variable would be gone by then.
template <class Result, class OnSuccess>
auto ModifyController::send(bool& busy, RequestOptions options, OnSuccess onSuccess) {
  busy = true;
  return whileAlive(this, [&busy, handle = request(std::move(options), std::move(onSuccess))](const Result& result) {
    // Cleared before the result is handled, so a listener to the finish or failure event may start
    // the next change at once.
    busy = false;
    handle(result);
  });
}

void ModifyController::doModifyNick(const std::string& nickname) {
  // The flag is shared with doModifyUserInfo, as both change the nickname; while either is
  // pending, both are ignored without an event.
  if (nickBusy_) return;
  // A name that fails the check is answered here, before the flag is set and without a request.
  if (const std::string fault = checkNickname(nickname); !fault.empty())
    return dispatchEvent(NTF_MODIFY_NICK_VALIDATE_FALIED, fault);
  // The nickname is captured by value because the refusal may come long after the caller's string
  // has gone.
  const RequestOptions options{.begin = NTF_MODIFY_NICK_BEGIN, .onRefusal = [nickname](const WebResult& result) {
                                 dispatchEvent(NTF_MODIFY_NICK_FAILED,
                                               {.code = result.code, .message = result.reason, .nickname = nickname});
                               }};
  webManager().doModifyNick(nickname, send<ModifyNickResult>(nickBusy_, options, [](const ModifyNickResult& result) {
                              // Takes the name from the server's answer, not the one that was
                              // typed, for the model and the saved account alike.
                              users().updateMyNickName(result.nick);
                              dispatchEvent(NTF_MY_INFO_UPDATE);
                              dispatchEvent(NTF_MODIFY_NICK_FINISH);
                              if (isCanModifyAccountInfo())
                                changeSavedAccount([&](ZZACCOUNTINFO& account) { account.nickName = result.nick; });
                            }));
}

void ModifyController::doModifyUserInfo(const ProfileChange& change) {
  if (nickBusy_) return;
  if (const std::string fault = checkNickname(change.nickname); !fault.empty())
    return dispatchEvent(NTF_MODIFY_USERINFO_VALIDATE_FALIED, fault);
  const RequestOptions options{.begin = NTF_MODIFY_USERINFO_BEGIN, .onRefusal = [change](const WebResult& result) {
                                 dispatchEvent(
                                     NTF_MODIFY_USERINFO_FAILED,
                                     {.code = result.code, .message = result.reason, .nickname = change.nickname});
                               }};
  webManager().doModifyUserInfo(change.nickname, change.gender,
                                send<ModifyUserInfoResult>(nickBusy_, options, [](const ModifyUserInfoResult& result) {
                                  users().updateMyNickName(result.nick);
                                  users().updateMyGender(result.gender);
                                  dispatchEvent(NTF_MY_INFO_UPDATE);
                                  // Set before the finish event, so its listeners can already read
                                  // the new time; listeners to NTF_MY_INFO_UPDATE run before it is
                                  // stored.
                                  users().setChangeNickTime(result.time);
                                  dispatchEvent(NTF_MODIFY_USERINFO_FINISH);
                                  // Guests are told apart by the remote model here, not by the
                                  // device's guest setting as in doModifyNick. A missing saved
                                  // account needs no test, since changeSavedAccount does nothing
                                  // then. The gender is not copied to the record.
                                  if (!models().getRemoteModel()->isGuest())
                                    changeSavedAccount([&](ZZACCOUNTINFO& account) { account.nickName = result.nick; });
                                }));
}

// Has a flag of its own, so a new face can be sent while a nickname is still pending.
void ModifyController::doModifyFace(const std::string& face) {
  if (faceBusy_) return;
  const RequestOptions options{.begin = NTF_MODIFY_FACE_BEGIN,
                               .lostLogin = LostLogin::CommonErrorCode,
                               .onRefusal = [face](const WebResult& result) {
                                 dispatchEvent(NTF_MODIFY_FACE_FAILED,
                                               {.code = result.code, .message = result.reason, .face = face});
                               }};
  webManager().doModifyFace(face, send<ModifyFaceResult>(faceBusy_, options, [](const ModifyFaceResult& result) {
                              // Name and address of the avatar change together, in the model and
                              // in the saved account, so neither is left pointing at the former
                              // picture.
                              users().updateMyAvatar(result.avatar);
                              users().updateMyAvatarUrl(result.avatarurl);
                              dispatchEvent(NTF_MY_INFO_UPDATE);
                              dispatchEvent(NTF_MODIFY_FACE_FINISH);
                              if (!isCanModifyAccountInfo()) return;
                              changeSavedAccount([&](ZZACCOUNTINFO& account) {
                                account.avatar = result.avatar;
                                account.avatarUrl = result.avatarurl;
                              });
                            }));
}

// The value is passed on unchecked, and success touches the user model but not the saved account.
void ModifyController::doModifyGender(int gender) {
  if (genderBusy_) return;
  const RequestOptions options{.begin = NTF_MODIFY_GENDER_BEGIN, .onRefusal = [gender](const WebResult& result) {
                                 dispatchEvent(NTF_MODIFY_GENDER_FAILED,
                                               {.code = result.code, .message = result.reason, .gender = gender});
                               }};
  webManager().doModifyGender(gender,
                              send<ModifyGenderResult>(genderBusy_, options, [](const ModifyGenderResult& result) {
                                users().updateMyGender(result.gender);
                                dispatchEvent(NTF_MY_INFO_UPDATE);
                                dispatchEvent(NTF_MODIFY_GENDER_FINISH);
                              }));
}
