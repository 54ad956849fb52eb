// The player's settings on this device: the remembered login, the saved accounts and small counters.
#pragma once

#include <string>
#include <vector>

#include "Core/Model.h"
#include "Records/Places.h"
#include "Records/Profiles.h"
#include "Records/Session.h"
#include "Records/Web/Goods.h"
#include "Records/Web/Rooms.h"

struct ZZFREEMONEYREDDOTINFO {
  static constexpr int AccountSecurity = 1001;
  static constexpr int Share = 1002;

  int itemId = 0;
  int refreshTime = 0;  ///< The day it was last taken, as yyyymmdd; negative when never.
};

/// Setters save at once. Passwords and tokens are saved encrypted.
class LocalStorageModel : public Model {
 public:
  LocalStorageModel() : Model("LocalStorageModel") {}
  void init() override;

  // The remembered login
  /// Until a named login is remembered, and never on an emulator.
  bool isGuestEnabled() const;
  /// Ignored unless both are given.
  void setRecordLogin(const std::string& name, const std::string& password);
  void clearRecordLogin();
  std::string getRecordUserName() const;
  std::string getRecordPassword() const;
  /// The name and password of this run's named login.
  ZZACCOUNTINFO getCurLoginAccount() const { return curLoginAccount_; }
  LOGIN_TYPE getRecordLoginType() const;
  void setRecordLoginType(LOGIN_TYPE type);
  std::string getWeChatVerifyToken() const;
  void setWeChatVerifyToken(const std::string& token);

  // Saved accounts, oldest first
  const std::vector<ZZACCOUNTINFO>& getRecordAccountInfo() const { return accounts_; }
  ZZACCOUNTINFO getAccountInfo(std::uint64_t userId) const;
  bool hasAccountInfo(std::uint64_t userId) const { return getAccountInfo(userId).userId != 0; }
  /// Makes it the newest of at most three. An account without a user id is ignored.
  void saveRecordAccountInfo(ZZACCOUNTINFO account);
  /// Also forgets the remembered login if it is this account's.
  void removeRecordAccountInfo(std::uint64_t userId);
  /// Gives the account of that name, in any letter case, a new password.
  void refreshRecordAccount(const std::string& name, const std::string& password);

  // The room last entered; values of 0 and below are ignored
  ROOMTYPE getRecordRoomType() const;
  void setRecordRoomType(ROOMTYPE type);
  int getRecordRoomId() const;
  void setRecordRoomId(int id);
  PLAYTYPE getRecordPlayType() const;
  void setRecordPlayType(PLAYTYPE type);
  /// Records the room's id, type and play type together.
  void setRecordRoom(const PKROOM& room);
  void setMoreSelectPlayType(PLAYERTYPE entry);

  // The offline table; the first two start each day at 0
  int getContinusWinNum() const { return continusWinNum_; }
  void setContinusWinNum(int count);
  int getOfflineToOnlineNum() const { return offlineToOnlineNum_; }
  void setOfflineToOnlineNum(int count);
  int getViewCardGuidNum() const;
  void setViewCardGuidNum(int count);
  /// The day of the year of the last share from the offline table that went through; -1 before the first.
  int getOfflineShareDay() const;
  void setOfflineShareDay(int day);

  // Choices and hints
  PayType getPayType() const;
  void setPayType(PayType type);
  bool getVIPSuperFace() const;
  void setVIPSuperFace(bool on);
  bool getJumpRight() const;
  void setJumpRight(bool on);
  /// The replay's swipe hint has been shown.
  bool getShowVideo() const;
  void setShowVideo(bool shown);
  std::string getMobileText() const;
  void setMobileText(const std::string& number);
  bool showTaskTip() const;
  std::vector<ZZFREEMONEYREDDOTINFO> getFreeMoneyReddotInfo() const { return freeMoneyReddotInfo_; }
  /// An unknown item adds nothing.
  void setFreeMoneyReddotInfo(const ZZFREEMONEYREDDOTINFO& info);

  // For this run only
  std::string getChatText() const { return chatText_; }
  void setChatText(const std::string& value) { chatText_ = value; }
  bool getShowedVIPPacket() const { return showedVIPPacket_; }
  void setShowedVIPPacket(bool value) { showedVIPPacket_ = value; }
  bool getSwitchAccount() const { return switchAccount_; }
  void setSwitchAccount(bool value) { switchAccount_ = value; }
  int getUpdateReward() const { return updateReward_; }
  void setUpdateReward(int value) { updateReward_ = value; }

 private:
  void initAccountInfo();
  void initOfflineParameter();
  void initFreeMoneyReddotInfo();
  void saveAccounts() const;

  std::vector<ZZACCOUNTINFO> accounts_;
  ZZACCOUNTINFO curLoginAccount_;
  int continusWinNum_ = 0;
  int offlineToOnlineNum_ = 0;
  std::vector<ZZFREEMONEYREDDOTINFO> freeMoneyReddotInfo_;
  std::string chatText_;
  bool showedVIPPacket_ = false;
  bool switchAccount_ = false;
  int updateReward_ = 0;
};
