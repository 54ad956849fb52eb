// What lasts from login to logout and concerns the servers, and the flags that several features share.
#pragma once

#include <ctime>
#include <map>
#include <string>
#include <vector>

#include "Core/Model.h"
#include "Platform/Engine/Base/Geometry.h"
#include "Records/Places.h"
#include "Records/Profiles.h"
#include "Records/Session.h"
#include "Records/Web/Login.h"
#include "Records/Web/Offers.h"

// Holds state that many features read and write, mostly as plain members behind a getter and a
// setter. Setters store silently; the first-charge status is the exception and sends an event.
// Getters hand out copies, apart from the result map, so changing what a getter returned has no
// effect until it is set again. The methods defined outside the class that save or load go to the
// settings store instead, and their values outlive the object.
class RemoteModel : public Model {
 public:
  using Props = std::vector<ZAWARDPROPINFO>;

  RemoteModel() : Model("RemoteModel") {}
  // Works from an explicit list of members. A new field that must not carry over to the next login
  // has to be added there, because its initializer below runs just once.
  void reset() override;

  // The login
  bool isOnline() const { return online_; }
  // Independent of the login type and the guest flag; going offline clears neither.
  void setOnline(bool online) { online_ = online; }
  bool isGuest() const { return guest_; }
  // Kept apart from the login type: setting this flag does not change what isGuestLogin answers,
  // and setting the type does not change the flag.
  void setGuest(bool guest) { guest_ = guest; }
  LOGIN_TYPE getLoginType() const { return loginType_; }
  void setLoginType(LOGIN_TYPE value) { loginType_ = value; }
  // Also true before any login and after a reset, since Guest is the default type. It does not by
  // itself show that someone has logged in.
  bool isGuestLogin() const { return loginType_ == LOGIN_TYPE::Guest; }
  bool isCommonLogin() const { return loginType_ == LOGIN_TYPE::Common; }
  bool isWeChatLogin() const { return loginType_ == LOGIN_TYPE::WeChat; }
  int getSecurityLevel() const { return securityLevel_; }
  void setSecurityLevel(int value) { securityLevel_ = value; }
  std::string getShareUrl() const { return shareUrl_; }
  void setShareUrl(const std::string& value) { shareUrl_ = value; }
  std::string getShareImageUrl() const { return shareImageUrl_; }
  void setShareImageUrl(const std::string& value) { shareImageUrl_ = value; }
  std::string getPublicUrl() const { return publicUrl_; }
  // Unlike the two share addresses above, this one is kept through a reset.
  void setPublicUrl(const std::string& value) { publicUrl_ = value; }

  // The web server
  /// Chosen once a run: the saved address, else that of the settings.
  std::string getWebServerHost();
  // Takes precedence over the saved address and the settings for the rest of the run. An empty
  // string makes the next getWebServerHost choose anew.
  void setWebServerHost(std::string host) { webServerHost_ = std::move(host); }
  std::string getNewNet() const;
  // Writes to the store alone. A host that has already been chosen stays in use, so the new
  // address takes effect in the next run or after setWebServerHost is given an empty string.
  void saveNewNet(const std::string& host);
  // Saves an empty text instead of removing the key; getWebServerHost treats that as no address
  // and goes on to the settings.
  void clearNewNet() { saveNewNet(""); }

  // The game server and the table to join
  PKCONNECTINFO getConnectInfo() const { return connectInfo_; }
  void setConnectInfo(const PKCONNECTINFO& value) { connectInfo_ = value; }
  std::string getGameSession() const { return gameSession_; }
  void setGameSession(const std::string& value) { gameSession_ = value; }
  CONNECT_PATTERN getConnectPattern() const { return connectPattern_; }
  void setConnectPattern(CONNECT_PATTERN value) { connectPattern_ = value; }
  // Replaces the whole record, so room, table and seat always change together. The online and join
  // states are left alone.
  void setGameTableInfo(const PKAUTOSTARTINFO& table) { table_ = table; }
  int getGameRoomId() const { return table_.roomid; }
  int getGameTableId() const { return table_.tableid; }
  int getGameSeatId() const { return table_.seatid; }
  ONLINE_STATE getOnlineState() const { return onlineState_; }
  void setOnlineState(ONLINE_STATE value) { onlineState_ = value; }
  /// The result of the last join.
  int getJoinState() const { return joinState_; }
  void setJoinState(int value) { joinState_ = value; }
  /// Also forgets the online and join states.
  void clearGameTableInfo();
  // Starts at -1 and is changed by its setter alone; neither clearing the table nor a reset puts
  // it back.
  int getMoveToSeatId() const { return moveToSeatId_; }
  void setMoveToSeatId(int value) { moveToSeatId_ = value; }
  // Replaces the entry of a player already present and adds one otherwise. Without emptying the
  // map first, players of an earlier result remain: four players followed by one newcomer make
  // five entries.
  void updateResultInfo(std::uint64_t userId, const ZZUSERINFO& info) { resultInfo_[userId] = info; }
  // A reference obtained from getResultInfo stays valid and then shows an empty map, but
  // references and iterators to its entries do not survive.
  void emptyResultInfo() { resultInfo_.clear(); }
  /// The players of the last result.
  const std::map<std::uint64_t, ZZUSERINFO>& getResultInfo() const { return resultInfo_; }

  // At the table
  /// The bottom lies face down in the middle.
  bool getCenter() const { return center_; }
  void setCenter(bool value) { center_ = value; }
  bool getInViewCard() const { return inViewCard_; }
  void setInViewCard(bool value) { inViewCard_ = value; }
  bool getHightRoomTip() const { return hightRoomTip_; }
  void setHightRoomTip(bool value) { hightRoomTip_ = value; }
  /// The player was refused for lack of money on entering or getting ready.
  bool getTipInEnterRoom() const { return tipInEnterRoom_; }
  void setTipInEnterRoom(bool value) { tipInEnterRoom_ = value; }
  /// The free top-up dialog is open.
  bool getbOpenSaveDialog() const { return bOpenSaveDialog_; }
  void setbOpenSaveDialog(bool value) { bOpenSaveDialog_ = value; }
  bool getisTenSend() const { return isTenSend_; }
  void setisTenSend(bool value) { isTenSend_ = value; }
  bool getisSuperSend() const { return isSuperSend_; }
  void setisSuperSend(bool value) { isSuperSend_ = value; }
  std::vector<std::vector<int>> getClickedSuitInfos() const { return clickedSuitInfos_; }
  // Replaces the whole nested list; it is not cleared by a reset.
  void setClickedSuitInfos(const std::vector<std::vector<int>>& value) { clickedSuitInfos_ = value; }
  // Read from the settings store on each call, unlike the table flags above, so it is not affected
  // by a reset.
  bool getShowMain5RiverInfo() const;
  void setShowMain5RiverInfo(bool shown);

  // Purchases and props
  void setFirstChargeStatus(int status);
  // This and the next method compare the same status with two different results. For any other
  // status both are false.
  bool hasFirstChargeChance() const;
  bool hasFirstChargeReward() const;
  ZZREWARDPURCHASEINFO getFirstChargeReward() const { return firstChargeReward_; }
  // Changes neither the status nor sends its event, so whoever needs listeners to see the reward
  // should set it before the status.
  void setFirstChargeReward(const ZZREWARDPURCHASEINFO& value) { firstChargeReward_ = value; }
  /// The goods that wait for the real-name registration.
  GoodsName getRealNameGoodsName() const { return realNameGoodsName_; }
  void setRealNameGoodsName(GoodsName value) { realNameGoodsName_ = value; }
  bool getFromPrivilege() const { return fromPrivilege_; }
  void setFromPrivilege(bool value) { fromPrivilege_ = value; }
  bool getHasPropData() const { return hasPropData_; }
  // Stays set through a reset, while the two lists of erasing props below are emptied.
  void setHasPropData(bool value) { hasPropData_ = value; }
  Props getScoreEraseProps() const { return scoreEraseProps_; }
  void setScoreEraseProps(const Props& value) { scoreEraseProps_ = value; }
  Props getGameRecordEraseProps() const { return gameRecordEraseProps_; }
  void setGameRecordEraseProps(const Props& value) { gameRecordEraseProps_ = value; }
  /// When the reward-purchase offer last opened by itself.
  void setAutoStartOpenFeeTime();
  bool bOpenFeeTimeOver24Hours() const;

  // New players
  ZZNEWUSERINFO getNewUserInfo() const { return newUserInfo_; }
  // Replaces the record as a whole: the props, the award mark and the new-account mark that the
  // guides depend on. An award mark set earlier through setIsShowNewUserAward is overwritten.
  void setNewUserInfo(const ZZNEWUSERINFO& value) { newUserInfo_ = value; }
  Props getPropsInfo() const { return newUserInfo_.props; }
  // Touches isnew alone. The similarly named newuser, which decides whether the guides are due,
  // keeps its value.
  void setIsShowNewUserAward(int show) { newUserInfo_.isnew = show; }
  bool getHasAutoNewUserGuide() const { return hasAutoNewUserGuide_; }
  void setHasAutoNewUserGuide(bool value) { hasAutoNewUserGuide_ = value; }
  int getNewUserGuideType() const { return newUserGuideType_; }
  // -1 is the value before anything is set, for the type and the status alike; a reset restores
  // neither.
  void setNewUserGuideType(int value) { newUserGuideType_ = value; }
  int getNewUserGuideStatus() const { return newUserGuideStatus_; }
  void setNewUserGuideStatus(int value) { newUserGuideStatus_ = value; }
  int getNewUserLayerCount() const { return newUserLayerCount_; }
  void setNewUserLayerCount(int value) { newUserLayerCount_ = value; }
  int getNewUserDesLayerCount() const { return newUserDesLayerCount_; }
  void setNewUserDesLayerCount(int value) { newUserDesLayerCount_ = value; }
  bool getNewUserClick() const { return newUserClick_; }
  // Held in memory only. setNewUserButtonClick writes to the settings store instead, and neither
  // changes the other.
  void setNewUserClick(bool value) { newUserClick_ = value; }
  int getNewUserEmotionClick() const { return newUserEmotionClick_; }
  void setNewUserEmotionClick(int value) { newUserEmotionClick_ = value; }
  bool getHasCardClickSend() const { return hasCardClickSend_; }
  void setHasCardClickSend(bool value) { hasCardClickSend_ = value; }
  bool getClickGrabMain() const { return clickGrabMain_; }
  void setClickGrabMain(bool value) { clickGrabMain_ = value; }
  std::vector<int> getHandGraySeqs() const { return handGraySeqs_; }
  void setHandGraySeqs(const std::vector<int>& value) { handGraySeqs_ = value; }
  void setNewUserButtonClick(bool clicked);
  /// The pointing fingers, for a new account that has finished no game.
  bool getHallQuickEnterNewUserGuide() const;
  // False silences the guide for good, across restarts. True does not force it to appear: the
  // account must still be new and without a finished game.
  void setHallQuickEnterNewUserGuide(bool show);
  bool getReadyMenuNewUserGuide() const;
  // Uses a key of its own, so dismissing one guide leaves the other due.
  void setReadyMenuNewUserGuide(bool show);
  /// The chest for playing some rounds: the novice course's in its rooms, elsewhere that of the tasks.
  bool bHaveNewUserBox() const;
  int CountNewUserTotalRounds() const;
  // Never negative, whichever source the rounds come from.
  int CountNewUserLeftRounds() const;

  // The hall
  bool getHasWelcomeGuest() const { return hasWelcomeGuest_; }
  void setHasWelcomeGuest(bool value) { hasWelcomeGuest_ = value; }
  int getUpgradeReward() const { return upgradeReward_; }
  void setUpgradeReward(int value) { upgradeReward_ = value; }
  bool getHasNewShopInHall() const { return hasNewShopInHall_; }
  void setHasNewShopInHall(bool value) { hasNewShopInHall_ = value; }
  bool getHasNewVIPInShop() const { return hasNewVIPInShop_; }
  void setHasNewVIPInShop(bool value) { hasNewVIPInShop_ = value; }
  bool getHasAutoPopUpSign() const { return hasAutoPopUpSign_; }
  void setHasAutoPopUpSign(bool value) { hasAutoPopUpSign_ = value; }
  bool getRefreshTaskList() const { return refreshTaskList_; }
  void setRefreshTaskList(bool value) { refreshTaskList_ = value; }
  bool getInMatchRoom() const { return inMatchRoom_; }
  void setInMatchRoom(bool value) { inMatchRoom_ = value; }
  bool getIsOverDay() const { return isOverDay_; }
  void setIsOverDay(bool value) { isOverDay_ = value; }
  bool getIsAutoStart() const { return isAutoStart_; }
  // Cleared by a reset, whereas the over-day and match-room flags above are not.
  void setIsAutoStart(bool value) { isAutoStart_ = value; }
  bool getJoinQQGroupCanTouch() const { return joinQQGroupCanTouch_; }
  void setJoinQQGroupCanTouch(bool value) { joinQQGroupCanTouch_ = value; }
  bool getAttachedRedDot() const { return attachedRedDot_; }
  void setAttachedRedDot(bool value) { attachedRedDot_ = value; }
  int getMailCount() const { return mailCount_; }
  void setMailCount(int value) { mailCount_ = value; }
  engine::Point getMailListOffset() const { return mailListOffset_; }
  void setMailListOffset(engine::Point value) { mailListOffset_ = value; }
  int getStarType() const { return starType_; }
  void setStarType(int value) { starType_ = value; }
  ZZUSERINFO getClickedStarUserInfo() const { return clickedStarUserInfo_; }
  void setClickedStarUserInfo(const ZZUSERINFO& value) { clickedStarUserInfo_ = value; }
  PERSONALINFO getPersonalInfo() const { return personalInfo_; }
  void setPersonalInfo(const PERSONALINFO& value) { personalInfo_ = value; }
  /// When the player counts were last refreshed.
  std::time_t getCountFreshTime() const { return countFreshTime_; }
  // Stamps the current time; calling it is left to the code that refreshes the counts, as nothing
  // in this class does so.
  void updateCountFreshTime();
  // True in the home and room scenes, and false in any other.
  bool isOpenHornLayerOutside() const;

  // Counters that outlive the run
  int getAutoSignLayerCount() const;
  void addAutoSignLayerCount();
  // Static because it depends on the type alone. Its result is meant for the two methods below,
  // and it is empty for a type that has no key.
  static std::string getHomeClickDefineKey(PLAYERTYPE type);
  int getHomeClickCount(const std::string& key) const;
  // Adds one to the stored count under this key; the count itself is not passed in.
  void saveHomeClickCount(const std::string& key);
  /// The upgrade cue was last opened on another day.
  bool isCueUpgradeOverDay() const;
  void saveTodayOpenCueUpgrade();
  // Writes a flag under a separate key. isCueUpgradeOverDay looks at the saved day and is not
  // influenced by it.
  void setOpenCueUpgradeCurrday(bool opened);

 private:
  // The shared test behind both guides. The key must be the one that the matching setter writes,
  // or switching the guide off would have no effect.
  bool guideIsDue(const char* key) const;

  bool online_ = false;
  bool guest_ = false;
  // Empty means not chosen yet. A reset leaves it, so a second login in the same run uses the same
  // host.
  std::string webServerHost_;
  PKAUTOSTARTINFO table_;
  // An int that is compared with the values of CheckFirstChargeResult. Assigning it directly
  // bypasses the event.
  int firstChargeStatus_ = 0;
  // Keyed by user id, so there is at most one row for each player and iteration goes by ascending
  // id, not by seat or score.
  std::map<std::uint64_t, ZZUSERINFO> resultInfo_;
  LOGIN_TYPE loginType_ = LOGIN_TYPE::Guest;
  int securityLevel_ = 1;
  std::string shareUrl_;
  std::string shareImageUrl_;
  std::string publicUrl_;
  PKCONNECTINFO connectInfo_;
  std::string gameSession_;
  CONNECT_PATTERN connectPattern_ = CONNECT_PATTERN::Hall;
  ONLINE_STATE onlineState_ = ONLINE_STATE::None;
  int joinState_ = 0;
  int moveToSeatId_ = -1;
  bool center_ = false;
  bool inViewCard_ = false;
  bool hightRoomTip_ = false;
  bool tipInEnterRoom_ = false;
  bool bOpenSaveDialog_ = false;
  bool isTenSend_ = false;
  bool isSuperSend_ = false;
  std::vector<std::vector<int>> clickedSuitInfos_;
  ZZREWARDPURCHASEINFO firstChargeReward_;
  GoodsName realNameGoodsName_ = GoodsName::None;
  bool fromPrivilege_ = false;
  bool hasPropData_ = false;
  Props scoreEraseProps_;
  Props gameRecordEraseProps_;
  // Backs several accessors at once: the props, the award mark and the new-account test of the
  // guides. A reset empties it, so no guide is due until the record is set again.
  ZZNEWUSERINFO newUserInfo_;
  bool hasAutoNewUserGuide_ = false;
  int newUserGuideType_ = -1;
  int newUserGuideStatus_ = -1;
  int newUserLayerCount_ = 0;
  int newUserDesLayerCount_ = 0;
  bool newUserClick_ = false;
  int newUserEmotionClick_ = 0;
  bool hasCardClickSend_ = false;
  bool clickGrabMain_ = false;
  std::vector<int> handGraySeqs_;
  bool hasWelcomeGuest_ = false;
  int upgradeReward_ = 0;
  bool hasNewShopInHall_ = false;
  bool hasNewVIPInShop_ = false;
  bool hasAutoPopUpSign_ = false;
  bool refreshTaskList_ = false;
  bool inMatchRoom_ = false;
  bool isOverDay_ = false;
  bool isAutoStart_ = false;
  bool joinQQGroupCanTouch_ = true;
  // Starts true, so the dot counts as present until someone clears it; a reset does not bring it
  // back.
  bool attachedRedDot_ = true;
  int mailCount_ = 0;
  engine::Point mailListOffset_;
  int starType_ = 0;
  ZZUSERINFO clickedStarUserInfo_;
  PERSONALINFO personalInfo_;
  // 0 until the first refresh and again after a reset, so the counts then look as old as the clock
  // allows.
  std::time_t countFreshTime_ = 0;
};
