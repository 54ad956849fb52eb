// Every user whom the client has met, and a few facts about the local player only.
#pragma once

#include <cstddef>
#include <ctime>
#include <unordered_map>
#include <vector>

#include "Core/Model.h"
#include "Records/Profiles.h"

/// All that is known of one user.
struct UserValueGroup {
  ZZUSERINFO userInfo;
  ZZGAMEINFO gameInfo;

  ZZDISPLAYEDINFO toDisplayedInfo() const;
};

/// A user who was never added reads as an empty record with the id, and cannot be written.
class UserModel : public Model {
 public:
  using UserId = std::uint64_t;

  UserModel() : Model("UserModel") {}
  void reset() override;

  UserId getMyUserId() const { return myUserId_; }
  void setMyUserId(UserId id);
  void addUser(UserId id);
  /// Neither drops the local player.
  void removeUser(UserId id);
  void clearUsers();
  /// Forgets everybody but the local player and these.
  void keepOnly(const std::vector<UserId>& kept);
  std::size_t knownUsers() const { return users_.size(); }

  ZZUSERINFO getUserInfo(UserId id) const;
  ZZGAMEINFO getGameInfo(UserId id) const;
  ZZDISPLAYEDINFO getDisplayedInfo(UserId id) const;
  ZZUSERINFO getMyUserInfo() const { return getUserInfo(myUserId_); }
  ZZGAMEINFO getMyGameInfo() const { return getGameInfo(myUserId_); }
  ZZDISPLAYEDINFO getMyDisplayedInfo() const { return getDisplayedInfo(myUserId_); }
  std::string getMyUserName() const { return getMyUserInfo().user; }

  // These announce the change with NTF_INFO_UPDATE.
  void updateUserInfo(const ZZUSERINFO& info);
  /// Keeps the bases of the change figures.
  void updateGameInfo(const ZZGAMEINFO& info);
  void updateNickName(UserId id, const std::string& nick);
  void updateFace(UserId id, int faceId);
  void updateGender(UserId id, IDGENDER gender);
  void updateInfoMoney(UserId id, std::int64_t beans);
  void updateInfoCharm(UserId id, int charm);
  void updateInfoSign(UserId id, int days);
  void updateInfoCoin(UserId id, std::uint64_t coins);
  void updateMyMoney(std::int64_t beans) { updateInfoMoney(myUserId_, beans); }
  void updateMyCoin(std::uint64_t coins) { updateInfoCoin(myUserId_, coins); }
  void notifyInfoUpdate(UserId id);

  // These announce nothing.
  void updateMyNickName(const std::string& nick);
  void updateMyAvatar(const std::string& name);
  /// Also updates the saved account.
  void updateMyAvatarUrl(const std::string& url);
  void updateMyGender(IDGENDER gender);
  void updateMyEmail(const std::string& email);
  void updateMyMobileNum(const std::string& number);
  void resetMyGameScore();
  void resetMyGameEscapeCount();
  void resetMyGameRecord();

  // How the local player's figures have changed since the matching reset
  std::int64_t getMyChangeScore() const;
  std::int64_t getMyChangeMoney() const;
  int getMyCharmChange() const;
  void resetMyPrevScore();
  void resetMyPrevMoney();
  void resetMyCharm();

  // How long the nickname, the phone and the e-mail box must stay: set in seconds, read in days
  void setChangeNickTime(int seconds) { nickCoolDown_.start(seconds); }
  void setChangeBindTime(int seconds) { bindCoolDown_.start(seconds); }
  void setChangeMailTime(int seconds) { mailCoolDown_.start(seconds); }
  int getChangeNickTime() const { return nickCoolDown_.daysLeft(); }
  int getChangeBindTime() const { return bindCoolDown_.daysLeft(); }
  int getChangeMailTime() const { return mailCoolDown_.daysLeft(); }

  /// The code and the number of a phone verification under way.
  std::string getTempAuthCode() const { return tempAuthCode_; }
  void setTempAuthCode(const std::string& value) { tempAuthCode_ = value; }
  std::string getTempAuthTelNum() const { return tempAuthTelNum_; }
  void setTempAuthTelNum(const std::string& value) { tempAuthTelNum_ = value; }
  /// A result is on screen.
  bool getIsResult() const { return isResult_; }
  void setIsResult(bool value) { isResult_ = value; }
  ZZPERSONALINFO getPersonRealInfo() const { return personRealInfo_; }
  void setPersonRealInfo(const ZZPERSONALINFO& value) { personRealInfo_ = value; }
  REALNAMEINFO getRealNameInfo() const { return realNameInfo_; }
  void setRealNameInfo(const REALNAMEINFO& value) { realNameInfo_ = value; }
  int getMyCardAge() const { return myCardAge_; }
  void setMyCardAge(int value) { myCardAge_ = value; }
  int getLocalStarType() const { return localStarType_; }
  void setLocalStarType(int value) { localStarType_ = value; }

 private:
  struct CoolDown {
    std::time_t end = 0;

    void start(int seconds);
    /// Rounded up; 0 or less once it has run out.
    int daysLeft() const;
  };

  template <class Change>
  void update(UserId id, Change change);
  template <class Change>
  void updateMine(Change change);

  UserId myUserId_ = 0;
  std::string tempAuthCode_;
  std::string tempAuthTelNum_;
  bool isResult_ = false;
  ZZPERSONALINFO personRealInfo_;
  REALNAMEINFO realNameInfo_;
  int myCardAge_ = 0;
  int localStarType_ = 0;
  std::unordered_map<UserId, UserValueGroup> users_;
  CoolDown nickCoolDown_;
  CoolDown bindCoolDown_;
  CoolDown mailCoolDown_;
};
