// Every operation of the web API. Their paths, parameters and readers are in Api/, a file an area.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "Net/Web/Request/WebProxy.h"
#include "Records/Web/WebResult.h"

// A scoped enum declared without a base has int beneath it and is complete at once, so operations
// can take both of these by value without their headers. Their definitions must keep int as the
// underlying type, or the declarations clash.
enum class REWARDPURCHASE_TYPE;
enum class SHOP_TYPE;

/// Called exactly once, on a later frame; the result is valid during the call. It may be empty.
template <class Result>
using WebCallback = std::function<void(const Result&)>;

/// No operation names the player: the cookie of the login is the session. Each returns whether it
/// was sent. The results are only named here, so a caller includes its area's Records/Web header.
class WebManager {
 public:
  using Text = const std::string&;

  // Replaces any earlier id. It is held beside proxy_ rather than in it, so turning to another
  // host, which rebuilds the proxy, leaves the id in place.
  void setDeviceId(std::string id) { deviceId_ = std::move(id); }
  /// Takes the web host from the remote model. A second call keeps the first host.
  void initialize();
  /// Turns to the host now in force. Requests under way are finished with the old one.
  void initializeByNewNet();
  /// Stores a host that the player has chosen, and turns to it. No host means that of the settings.
  void changeHost(Text host);
  // False until the first initializeByNewNet has built a proxy, whether called directly, by
  // initialize or by changeHost.
  bool getHasInit() const { return proxy_.has_value(); }

  // Login and registration: Records/Web/Login.h
  bool doGuestLogin(WebCallback<struct LoginResult> done);
  // Six texts in a row share one type, so the compiler accepts them in any order and a call has to
  // follow the names here. LoginResult stands without struct because doGuestLogin above already
  // declares it; other results named a second time rely on their first mention in the same way, so
  // that one has to stay ahead.
  bool doKavrelLogin(Text appid, Text cpid, Text playerid, Text playerlevel, Text playerssign, Text ts,
                     WebCallback<LoginResult> done);
  bool doWeChatLogin(Text refreshtoken, Text openid, WebCallback<LoginResult> done);
  bool doCheckVersion(WebCallback<struct CheckVersionResult> done);
  bool doRegister(Text user, Text password, WebCallback<WebResult> done);
  // The manager has no field for a registration in progress: mobile, password and codes are passed
  // anew to each step that takes them, so the caller keeps them in between.
  bool doRegisterVerifyCode(Text mobile, WebCallback<WebResult> done);
  bool doRegisterValidate(Text mobile, Text password, Text verifycode, WebCallback<struct RegisterValidateResult> done);
  // Takes a password as doRegisterValidate does, but an authcode where that one takes a
  // verifycode.
  bool doRegisterCommit(Text mobile, Text authcode, Text name, Text id, Text password, WebCallback<WebResult> done);
  bool doGuestUpgrade(Text user, Text password, Text email, WebCallback<struct GuestUpgradeResult> done);
  bool doGuestUpgradeVerifyCode(Text mobile, WebCallback<WebResult> done);
  bool doGuestUpgradeValidate(Text mobile, Text password, Text verifycode, WebCallback<RegisterValidateResult> done);
  // Unlike doRegisterCommit it takes no password; among the guest steps by mobile,
  // doGuestUpgradeValidate is the one that does.
  bool doGuestUpgradeCommit(Text mobile, Text authcode, Text name, Text id, WebCallback<WebResult> done);

  // Account security: Records/Web/Security.h
  bool doAccountPrecheck(int action, WebCallback<struct AccountPrecheckResult> done);
  // The caller holds the verifytoken, since no field here stores it. doAccountSafetyVerify takes
  // it too, but no verifytype.
  bool doAccountSafetyVerifyCode(int verifytype, Text verifytoken, WebCallback<struct AccountVerifyCodeResult> done);
  bool doAccountSafetyVerify(Text verifycode, Text verifytoken, WebCallback<struct AccountVerifyResult> done);
  // Where an operation takes a safetytoken, it is the last argument before done.
  bool doAccountModifyPassword(Text password, Text safetytoken, WebCallback<WebResult> done);
  bool doAccountSetupRefId(Text refid, Text password, Text safetytoken, WebCallback<WebResult> done);
  bool doGetMobileBindVerifyCode(Text mobile, Text safetytoken, WebCallback<WebResult> done);
  bool doGetMobileBindValidate(Text mobile, Text verifycode, Text safetytoken,
                               WebCallback<struct MobileBoxBindValidateResult> done);
  // Answers with a record of its own, whereas doGetMobileBindVerifyCode answers with a bare
  // WebResult.
  bool doGetEmailBindVerifyCode(Text email, Text safetytoken, WebCallback<struct EmailBoxBindVerifyCodeResult> done);
  bool doGetEmailBindValidate(Text email, Text verifycode, Text safetytoken,
                              WebCallback<struct EmailBoxBindValidateResult> done);
  // Takes neither an address nor a code, so the safetytoken is all that the caller contributes.
  bool doGetEmailUnBindValidate(Text safetytoken, WebCallback<struct EmailUnbindValidateResult> done);
  bool doGetMobileFindPWDVerifyCode(Text telnum, WebCallback<WebResult> done);
  bool doGetMobilePWDValidate(Text telnum, Text verifycode, WebCallback<struct MobileBoxPWDValidateResult> done);
  // The new password stands before the authcode here and in doGetEmailPWDReset, the other way
  // round from doRegisterCommit. Swapped texts would still compile.
  bool doGetMobileResetPWDValidate(Text telnum, Text newpwd, Text authcode, WebCallback<WebResult> done);
  bool doGetEmailForgetPWDVerifyCode(Text emailbox, WebCallback<struct EmailBoxForgetPWDVerifyCodeResult> done);
  bool doGetEmailPWDValidate(Text emailbox, Text verifycode, WebCallback<struct EmailBoxForgetPWDResult> done);
  bool doGetEmailPWDReset(Text emailbox, Text newpwd, Text authcode, WebCallback<WebResult> done);

  // Profiles: Records/Web/Users.h
  bool doGetUserInfo(const std::vector<std::uint64_t>& userIds, WebCallback<struct GetUserInfoResult> done);
  // A braced list chooses between the overloads by its length: doGetGameInfo({7, 9}, done) makes a
  // vector of two ids, while doGetGameInfo({7}, done) goes to the single id below, because a
  // number converts to std::uint64_t more directly than to a vector.
  bool doGetGameInfo(const std::vector<std::uint64_t>& userIds, WebCallback<struct GetGameInfoResult> done);
  // The id is unsigned, so a negative int still compiles and turns into a huge id: -1 arrives as
  // 18446744073709551615.
  bool doGetGameInfo(std::uint64_t userId, WebCallback<GetGameInfoResult> done);
  bool doGetPersonalInfo(std::uint64_t userId, WebCallback<struct GetOtherPersonalInfoResult> done);
  bool doModifyNick(Text nick, WebCallback<struct ModifyNickResult> done);
  bool doModifyGender(int gender, WebCallback<struct ModifyGenderResult> done);
  // Takes in one call what doModifyNick and doModifyGender take singly; the three have different
  // result types.
  bool doModifyUserInfo(Text nick, int gender, WebCallback<struct ModifyUserInfoResult> done);
  bool doModifyFace(Text avatar, WebCallback<struct ModifyFaceResult> done);
  bool doSendRealName(Text name, Text id, WebCallback<struct GetRealNameInfoResult> done);
  // Shares its result type with doSendRealName, so one handler can read both replies.
  bool doGetRealNameInfo(WebCallback<GetRealNameInfoResult> done);
  bool doGetPersonalRealInfo(WebCallback<struct GetPersonalInfoResult> done);
  // ZZPERSONALINFO is only named here and taken by reference, so a caller that fills one needs its
  // definition.
  bool doCheckPersonalRealInfo(const struct ZZPERSONALINFO& info, WebCallback<GetPersonalInfoResult> done);
  bool doReportAction(int type, WebCallback<struct ReportActionResult> done);

  // Rooms: Records/Web/Rooms.h
  bool doGetRoomListInfo(Text ver, WebCallback<struct RoomListInfoResult> done);
  // The three overloads differ only in their integers: none, a playtype, or a playtype and a
  // roomid. A single integer is therefore read as a playtype; a room by itself goes to
  // doCommonEnterRoom.
  bool doQuickEnterRoom(WebCallback<struct EnterRoomResult> done);
  bool doQuickEnterRoom(int playtype, WebCallback<EnterRoomResult> done);
  bool doQuickEnterRoom(int playtype, int roomid, WebCallback<EnterRoomResult> done);
  // Here a single integer is the chestid, not the playtype as in doQuickEnterRoom. In the longer
  // form the chest moves to the end: doChestQuickEnterRoom(5, 1, 3, done) means playtype 5, room 1
  // and chest 3.
  bool doChestQuickEnterRoom(int chestid, WebCallback<EnterRoomResult> done);
  bool doChestQuickEnterRoom(int playtype, int roomid, int chestid, WebCallback<EnterRoomResult> done);
  bool doCommonEnterRoom(int roomid, WebCallback<EnterRoomResult> done);
  bool doStart(int roomid, WebCallback<struct StartResult> done);
  bool doCheckGameState(WebCallback<struct GameStateResult> done);
  bool doGetRoomPlayerNum(WebCallback<struct OnlineCountResult> done);

  // Tournaments: Records/Web/Tournaments.h
  bool doGetRoomInfo(WebCallback<struct RoomInfoResult> done);
  bool doJoinMatch(int matchid, WebCallback<struct MatchResult> done);
  bool doGetMatchMilitaryInfo(WebCallback<struct MatchMilitaryResult> done);
  bool doGetMatchRankInfo(WebCallback<struct MatchRankNewResult> done);
  // dayid has 64 bits and matchid is an int. Swapping them compiles, and a day beyond the range of
  // int would then lose its upper bits.
  bool doGetMatchRankDetailInfo(std::uint64_t dayid, int matchid, WebCallback<struct MatchDetailNewResult> done);
  bool doGetMatchEnterIsShow(WebCallback<struct MatchRankEnterResult> done);

  // The guide and the novice rooms: Records/Web/Novice.h
  bool doGetNewUserGuideConfig(WebCallback<struct NewUserGuideConfigResult> done);
  bool doNewUserGuideReward(WebCallback<struct NewUserGuideResult> done);
  bool doGetGreenHandConfig(WebCallback<struct GreenHandConfigResult> done);
  bool doGetGreenHandGameInfo(int playtype, WebCallback<struct GreenHandGameInfoResult> done);
  bool doGetGreenHandPresent(int type, int num, WebCallback<struct GreenHandChestResult> done);

  // Private rooms: Records/Web/Privy.h
  bool doGetPrivyConfig(int costmode, WebCallback<struct PrivyConfigResult> done);
  // Shares PrivyJoinTableResult with doJoinTablePrivy, so creating a table and joining one can end
  // in the same handler.
  bool doCreatePrivy(const struct ZZPRIVYGAME& game, WebCallback<struct PrivyJoinTableResult> done);
  bool doGetPrivyRoomInfo(int privytableid, WebCallback<struct PrivyRoomInfoResult> done);
  bool doJoinTablePrivy(int privytableid, WebCallback<PrivyJoinTableResult> done);
  bool doGetPrivyHistoryConfig(WebCallback<struct PrivyHistoryResult> done);

  // Replays: Records/Web/Replays.h
  bool doGetGameVideoList(WebCallback<struct GetGameVideoListResult> done);
  bool doGetGameVideo(Text playbackid, WebCallback<struct GetGameVideoResult> done);

  // Rankings: Records/Web/Rankings.h
  bool doGetRankList(int ranktype, WebCallback<struct RankResult> done);
  bool doGetTarentoRank(WebCallback<struct TarentoRankResult> done);
  bool doRechargeAwardConfig(WebCallback<struct RechargeAwardConfigResult> done);
  bool doGetRechargeAward(WebCallback<WebResult> done);

  // Mail: Records/Web/Mail.h
  bool doGetMailAbsract(WebCallback<struct GetMailAbstractResult> done);
  // ver is an integer here, whereas doGetRoomListInfo takes its ver as text.
  bool doGetMailList(int ver, WebCallback<struct GetMailListResult> done);
  // Mail ids are texts, unlike the integer ids of tasks, chests and gifts.
  bool doGetMailDetail(Text mailid, WebCallback<struct GetMailDetailResult> done);
  bool doGetMailAttach(Text mailid, WebCallback<struct GetMailAttachResult> done);

  // Invitations, more games and the group: Records/Web/Invitations.h
  bool doGetRecommendInfo(WebCallback<struct RecommendInfoResult> done);
  bool doGetRecommendReward(WebCallback<struct RecommendGetRwardResult> done);
  bool doGetRecommendShareInfo(WebCallback<struct RecommendCumulateResult> done);
  bool doGetRecommendStatus(WebCallback<struct RecommendStatusResult> done);
  // The code is passed as a number, so leading zeros do not survive: 00420 arrives as 420. The
  // reply has the same type as that of doGetRecommendReward.
  bool doGetRecommendVerify(std::uint64_t invitecode, WebCallback<RecommendGetRwardResult> done);
  bool doGetMoreGame(WebCallback<struct MoreGameResult> done);
  bool doGetJoinQQGroupInfo(WebCallback<struct JoinQQGroupResult> done);

  // The shop: Records/Web/Shop.h
  bool doGetShopInfo(SHOP_TYPE type, WebCallback<struct ShopInfoResult> done);
  /// A success sets the player's coins in the user model before `done` runs.
  bool doShopbuyItem(Text productId, int num, WebCallback<struct ShopBuyItemResult> done);
  // Answers with WebResult and not with the ShopBuyItemResult of doShopbuyItem, though both take
  // the same arguments before done.
  bool doAutoBuyProp(Text productId, int num, WebCallback<WebResult> done);
  bool doGetAutoBuyPropInfo(WebCallback<struct GetAutoBuyPropInfoResult> done);

  // Payment: Records/Web/Payment.h
  bool doKavrelGetOrder(Text productId, Text appId, Text payId, WebCallback<struct KavrelGetOrderResult> done);
  bool doAliGetOrder(Text productId, WebCallback<struct AliGetOrderResult> done);
  // productId comes first, as in the other order operations; doKavrelGetOrder adds a payId after
  // the appId.
  bool doWeChatGetOrder(Text productId, Text appId, WebCallback<struct WeChatGetOrderResult> done);
  bool doPpGetOrder(Text productId, WebCallback<struct PpGetOrderResult> done);
  // Takes no order and no product, so a caller cannot name the purchase that it means.
  bool doPurchaseDeliver(WebCallback<struct DeliverResult> done);
  bool doGetDiscounts(WebCallback<struct GetDiscountResult> done);
  bool doCheckFirstCharge(WebCallback<struct CheckFirstChargeResult> done);

  // Membership: Records/Web/Membership.h
  bool doGetVIPInfo(WebCallback<struct VIPInfoResult> done);
  bool doGetVIPConfig(WebCallback<struct VIPConfigResult> done);
  bool doGetVIPAwardInfo(WebCallback<struct VIPAwardResult> done);
  bool doGetVIPExperience(WebCallback<struct VIPExperienceResult> done);
  bool doGetVipExpOptions(WebCallback<struct GetVipExpOptionsResult> done);
  // These ids are int, while user ids have 64 bits; a vector of the one is not accepted for the
  // other.
  bool doVipExpConfirmOptions(const std::vector<int>& ids, WebCallback<struct VipExpConfirmOptionResult> done);
  bool doGetMyPrivilegesInfo(WebCallback<struct VIPPrivilegeInfoResult> done);

  // Tasks: Records/Web/Tasks.h
  bool doGetTaskList(WebCallback<struct TaskResult> done);
  // Named without the do of its neighbours, so a search by that prefix misses it.
  bool GetTaskAward(int taskId, WebCallback<struct GetTaskAwardResult> done);
  bool doGetChestAward(int chestId, WebCallback<struct GetChestTaskAwardResult> done);

  // Signing in: Records/Web/SignIn.h
  bool doGetSignInfo(WebCallback<struct SignInfoResult> done);
  // Shares SignInfoResult with doGetSignInfo and doResign. A handler that serves all three cannot
  // tell from the type which one was called, and has to capture that itself.
  bool doSign(WebCallback<SignInfoResult> done);
  bool doResign(WebCallback<SignInfoResult> done);
  bool doSignStepAward(int step, WebCallback<struct SignStepAwardResult> done);

  // Chests: Records/Web/Chests.h
  bool doGetShopConfig(WebCallback<struct ChestConfigResult> done);
  bool doGetChestRecord(WebCallback<struct ChestRecordResult> done);
  // A chest is bought by productId, a text, but opened by chestId, an int.
  bool doBuyChest(Text productId, WebCallback<struct BuyChestResult> done);
  // The chest comes before the number: doOpenChest(3, 10, done) asks for ten of chest 3, and the
  // reverse compiles just as well.
  bool doOpenChest(int chestId, int num, WebCallback<struct OpenChestResult> done);
  bool doBuyThreeChest(WebCallback<struct BuyThreeChestResult> done);
  bool doGetAwardListConfig(int chestId, WebCallback<struct ChestRewardConfigResult> done);

  // Free beans and relief: Records/Web/FreeMoney.h
  bool doGetFreeMoney(WebCallback<struct GetMoneyResult> done);
  bool doCommentApp(WebCallback<struct CommentAppResult> done);
  // type is a plain int, so the compiler does not hold it to known values as it does the enum of
  // doCheckRewardPurchase.
  bool doGetShareRewards(int type, WebCallback<struct ShareRewardsResult> done);
  bool doGetChargeRewards(WebCallback<struct ChargeRewardsResult> done);
  bool doGetFreeChargeInfo(WebCallback<struct ChargeInfoResult> done);
  bool doGetFreeCharge(WebCallback<struct GetFreeChargeResult> done);

  // Gifts: Records/Web/Gifts.h
  bool doGetMeetingGiftCfg(WebCallback<struct MeetingGiftCfgResult> done);
  bool doGetMeetingGiftAward(int giftid, WebCallback<struct MeetingGiftAwardResult> done);
  bool doGetUserComebackInfo(WebCallback<struct UserComebackInfoResult> done);
  // groupId comes before taskId, and both are int, so a swapped pair goes unnoticed by the
  // compiler.
  bool doGetUserComebackReward(int groupId, int taskId, WebCallback<struct UserComebackRewardResult> done);
  bool doGiftExchange(Text code, WebCallback<struct GiftExchangeResult> done);
  // Asks about several gifts at once, while doGetExcusiveGift takes one id: collecting two of them
  // needs two calls.
  bool doCheckExcusiveGift(const std::vector<int>& giftIds, WebCallback<struct ExcusiveGiftResult> done);
  bool doGetExcusiveGift(int giftId, WebCallback<struct GetExcusiveGiftResult> done);

  // Activities and offers: Records/Web/Activities.h, Records/Web/Offers.h
  bool doGetActivityInfo(bool isPopup, WebCallback<struct ActivityInfoResult> done);
  bool doGetRewardPurchaseConfig(WebCallback<struct RewardPurchaseInfoResult> done);
  // The scoped enum keeps plain integers out; a number needs a cast before it can be passed.
  bool doCheckRewardPurchase(REWARDPURCHASE_TYPE type, WebCallback<struct RewardPurchaseCheckResult> done);

  // Props: Records/Web/Props.h
  bool doGetPropsInfo(WebCallback<struct GetPropsResult> done);
  bool doEscapeClear(WebCallback<struct EscapeResult> done);
  bool doScoreClear(WebCallback<struct EraseCommonResult> done);
  // Shares its result type with doScoreClear, so a common handler must know by itself which of the
  // two it answers.
  bool doRecordClear(WebCallback<EraseCommonResult> done);
  bool doPausePropTimes(int propid, WebCallback<struct PausePropTimesResult> done);

  // The prize exchange: Records/Web/Exchange.h
  bool doGetExchangeFeeInfo(WebCallback<struct ExchangeInfoResult> done);
  bool doExchangeTicketMoney(int num, WebCallback<struct ExchangeTicketMoneyResult> done);
  // mobile and orderid are taken by this exchange alone. With goodsid they make three texts in a
  // row that the compiler cannot tell apart.
  bool doExchangeTicketFee(Text goodsid, Text mobile, Text orderid, WebCallback<ExchangeTicketMoneyResult> done);
  bool doExchangeTicketProp(Text goodsid, WebCallback<ExchangeTicketMoneyResult> done);
  // Takes a quantity, which doExchangeTicketProp does not, and answers with a type of its own.
  bool doExchangeMoneyProp(Text goodsid, int num, WebCallback<struct ExchangeMoneyPropResult> done);
  bool doGetExchangeRewardInfo(int page, WebCallback<struct ExchangeRewardInfoResult> done);

  // The betting wheel and the attached games: Records/Web/SideGames.h
  bool doGetBetConfig(WebCallback<struct BetConfigResult> done);
  // type comes first, then multiple; both are int, so only the order tells them apart.
  bool doGetBetBet(int type, int multiple, WebCallback<struct BetResult> done);
  bool doGetBetRecord(WebCallback<struct BetRecordResult> done);
  bool doGeBetAbstract(WebCallback<struct BetAbstractResult> done);
  bool doAttachedGameConfig(WebCallback<struct AttachedGameResult> done);
  bool doGetAttachedGameAccess(int minigameid, WebCallback<struct AttachedGameAccessResult> done);

 private:
  /// Defined in Api/Operation.h. The reply is read into `result`.
  template <class Command, class Result>
  bool send(class WebVariables variables, WebCallback<Result> done, Result result = {});

  // Empty until setDeviceId is called.
  std::string deviceId_;
  // Empty until initializeByNewNet first runs. Each later run destroys the old proxy and builds
  // the new one in its place, so no pointer or reference to the proxy may be kept across a change
  // of host. The optional holds the value itself and needs the full type, hence the include of
  // WebProxy.h where the results are merely named.
  std::optional<WebProxy> proxy_;
};

/// The run's web manager.
WebManager& webManager();
