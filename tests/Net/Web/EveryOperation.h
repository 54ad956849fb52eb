// A list of the web API's operations, for tests that hold for each of them.
#pragma once

#include "Models/Config/ShopTables.h"
#include "Net/Web/WebManager.h"
#include "Records/PropIds.h"
#include "Records/Web/Activities.h"
#include "Records/Web/Chests.h"
#include "Records/Web/Exchange.h"
#include "Records/Web/FreeMoney.h"
#include "Records/Web/Gifts.h"
#include "Records/Web/Invitations.h"
#include "Records/Web/Login.h"
#include "Records/Web/Mail.h"
#include "Records/Web/Membership.h"
#include "Records/Web/Novice.h"
#include "Records/Web/Offers.h"
#include "Records/Web/Payment.h"
#include "Records/Web/Privy.h"
#include "Records/Web/Props.h"
#include "Records/Web/Rankings.h"
#include "Records/Web/Replays.h"
#include "Records/Web/Rooms.h"
#include "Records/Web/Security.h"
#include "Records/Web/Shop.h"
#include "Records/Web/SideGames.h"
#include "Records/Web/SignIn.h"
#include "Records/Web/Tasks.h"
#include "Records/Web/Tournaments.h"
#include "Records/Web/Users.h"
#include "Support/Servers/StandIns.h"

/// Calls `visit(operation, arguments...)` once for each path, the logins first. Arguments are given only where the
/// stand-in would refuse empty ones.
template <class Visit>
void forEveryOperation(Visit visit) {
  // The stand-in accepts one verify code, and the commits the authorisation that its verifications hand out.
  const std::string CODE = support::WebStandIn::VERIFY_CODE, AUTH = support::WebStandIn::AUTH_CODE;
  using namespace support;
  using W = WebManager;
  // The orders further down name this product, read from the first row of the money shop table so
  // that it follows the table when goods change. The table must have at least one row, since
  // front() on an empty container is undefined.
  const std::string beanPackage = getGoodsInfo(config::getMoneyShopConfig().front().goods).productId;
  // Each entry hands over a pointer to a member function and does not call it. The visitor must
  // bring the WebManager to call it on, the callback, and a value for each parameter that the
  // entry leaves out.
  visit(&W::doGuestLogin);
  visit(&W::doKavrelLogin);
  visit(&W::doWeChatLogin);
  visit(&W::doCheckVersion);
  visit(&W::doRegister);
  visit(&W::doRegisterVerifyCode);
  // The two empty strings only hold the places before the code, which is the third argument. They
  // are written as std::string because visit deduces its argument types, and a bare "" would
  // arrive as a character pointer.
  visit(&W::doRegisterValidate, std::string(), std::string(), CODE);
  visit(&W::doRegisterCommit, std::string(), AUTH);
  visit(&W::doGuestUpgrade);
  visit(&W::doGuestUpgradeVerifyCode);
  visit(&W::doGuestUpgradeValidate, std::string(), std::string(), CODE);
  visit(&W::doGuestUpgradeCommit, std::string(), AUTH);
  visit(&W::doAccountPrecheck);
  visit(&W::doAccountSafetyVerifyCode);
  // The verify code is the first argument here, while the bind and password validations take it
  // second and the register and upgrade ones third. A code put in the wrong place would be
  // refused.
  visit(&W::doAccountSafetyVerify, CODE);
  visit(&W::doAccountModifyPassword);
  visit(&W::doAccountSetupRefId);
  visit(&W::doGetMobileBindVerifyCode);
  visit(&W::doGetMobileBindValidate, std::string(), CODE);
  visit(&W::doGetEmailBindVerifyCode);
  visit(&W::doGetEmailBindValidate, std::string(), CODE);
  visit(&W::doGetEmailUnBindValidate);
  visit(&W::doGetMobileFindPWDVerifyCode);
  visit(&W::doGetMobilePWDValidate, std::string(), CODE);
  visit(&W::doGetMobileResetPWDValidate);
  visit(&W::doGetEmailForgetPWDVerifyCode);
  visit(&W::doGetEmailPWDValidate, std::string(), CODE);
  visit(&W::doGetEmailPWDReset);
  // The braces make a vector of one id, with its element type deduced from PLAYER.id. A bare
  // braced list could not be passed, as a template parameter deduces nothing from it.
  visit(&W::doGetUserInfo, std::vector{PLAYER.id});
  visit(&W::doGetPersonalInfo);
  visit(&W::doModifyNick, std::string("柚子"));
  visit(&W::doModifyGender);
  visit(&W::doModifyUserInfo, std::string("柚子"), 1);
  visit(&W::doModifyFace);
  // Keep this ahead of doGetPersonalRealInfo, which relies on details sent earlier in the same
  // run.
  visit(&W::doSendRealName);
  visit(&W::doGetRealNameInfo);
  // The stand-in has details to give once some have been sent.
  visit(&W::doCheckPersonalRealInfo);
  visit(&W::doGetPersonalRealInfo);
  visit(&W::doReportAction);
  visit(&W::doGetRoomListInfo);
  visit(&W::doCommonEnterRoom, room::Classic);
  visit(&W::doStart, room::Classic);
  visit(&W::doCheckGameState);
  visit(&W::doGetRoomPlayerNum);
  visit(&W::doGetRoomInfo);
  visit(&W::doJoinMatch);
  visit(&W::doGetMatchMilitaryInfo);
  visit(&W::doGetMatchRankInfo);
  visit(&W::doGetMatchRankDetailInfo);
  visit(&W::doGetMatchEnterIsShow);
  visit(&W::doGetNewUserGuideConfig);
  visit(&W::doNewUserGuideReward);
  visit(&W::doGetGreenHandConfig);
  visit(&W::doGetGreenHandGameInfo);
  visit(&W::doGetGreenHandPresent, GreenHandChestResult::Chest, 0);
  visit(&W::doGetPrivyConfig);
  // Keep this ahead of the two entries that take PrivyRooms::numberAfter(0). They name the room by
  // the number that follows zero, so this must also stay the first room that the run creates.
  visit(&W::doCreatePrivy);
  // The room just made.
  visit(&W::doGetPrivyRoomInfo, PrivyRooms::numberAfter(0));
  visit(&W::doJoinTablePrivy, PrivyRooms::numberAfter(0));
  visit(&W::doGetPrivyHistoryConfig);
  visit(&W::doGetGameVideoList);
  visit(&W::doGetGameVideo, std::string("240601001"));  // the entry that is still uploading
  visit(&W::doGetRankList);
  visit(&W::doGetTarentoRank);
  visit(&W::doRechargeAwardConfig);
  visit(&W::doGetRechargeAward);
  visit(&W::doGetMailAbsract);
  visit(&W::doGetMailList);
  // This entry and the next name the same mail, so a change of its id has to be made in both.
  visit(&W::doGetMailDetail, std::string("m1"));
  visit(&W::doGetMailAttach, std::string("m1"));
  visit(&W::doGetRecommendInfo);
  visit(&W::doGetRecommendReward);
  visit(&W::doGetRecommendShareInfo);
  visit(&W::doGetRecommendStatus);
  // The type is spelled out because a plain 7000101 would be deduced as int, not as a 64-bit id.
  visit(&W::doGetRecommendVerify, std::uint64_t{7000101});
  visit(&W::doGetMoreGame);
  visit(&W::doGetJoinQQGroupInfo);
  visit(&W::doGetShopInfo);
  visit(&W::doShopbuyItem, std::string("pm_horn"));
  visit(&W::doAutoBuyProp);
  visit(&W::doGetAutoBuyPropInfo);
  visit(&W::doKavrelGetOrder, beanPackage);
  visit(&W::doAliGetOrder, beanPackage);
  visit(&W::doWeChatGetOrder, beanPackage);
  visit(&W::doPpGetOrder, beanPackage);
  visit(&W::doPurchaseDeliver);
  visit(&W::doGetDiscounts);
  visit(&W::doCheckFirstCharge);
  visit(&W::doGetVIPInfo);
  visit(&W::doGetVIPConfig);
  visit(&W::doGetVIPAwardInfo);
  visit(&W::doGetVIPExperience);
  visit(&W::doGetVipExpOptions);
  // In braces the 1 is the single element. It is not a length, which would give one element of
  // zero.
  visit(&W::doVipExpConfirmOptions, std::vector{1});
  visit(&W::doGetMyPrivilegesInfo);
  visit(&W::doGetTaskList);
  visit(&W::GetTaskAward, 2);                 // the task of three hands won
  visit(&W::doGetChestAward, PropId::Chest);  // one held in the bag
  visit(&W::doGetSignInfo);
  // This entry and the next sign one day each, today and a missed one. Together they make the 2
  // that doSignStepAward asks for, so both have to stay before it.
  visit(&W::doSign);
  visit(&W::doResign);
  visit(&W::doSignStepAward, 2);  // due once today and a missed day are signed
  visit(&W::doGetShopConfig);
  visit(&W::doGetChestRecord);
  visit(&W::doBuyChest, std::string("pm_chest"));
  visit(&W::doOpenChest);
  visit(&W::doBuyThreeChest);
  visit(&W::doGetAwardListConfig);
  visit(&W::doGetFreeMoney);
  visit(&W::doCommentApp);
  visit(&W::doGetShareRewards);
  visit(&W::doGetChargeRewards);
  visit(&W::doGetFreeChargeInfo);
  visit(&W::doGetFreeCharge);
  visit(&W::doGetMeetingGiftCfg);
  visit(&W::doGetMeetingGiftAward, 1);  // the first of the series is due
  visit(&W::doGetUserComebackInfo);
  visit(&W::doGetUserComebackReward);
  visit(&W::doGiftExchange, std::string("XINGYOU888"));
  visit(&W::doCheckExcusiveGift, std::vector{1});
  visit(&W::doGetExcusiveGift);
  visit(&W::doGetActivityInfo);
  visit(&W::doGetRewardPurchaseConfig);
  visit(&W::doCheckRewardPurchase);
  visit(&W::doGetPropsInfo);
  visit(&W::doEscapeClear);
  visit(&W::doScoreClear);
  visit(&W::doRecordClear);
  visit(&W::doPausePropTimes);
  visit(&W::doGetExchangeFeeInfo);
  visit(&W::doExchangeTicketMoney, 1);
  visit(&W::doExchangeTicketFee, std::string("t_fee10"), std::string("13800138000"), std::string());
  visit(&W::doExchangeTicketProp, std::string("t_horn"));
  visit(&W::doExchangeMoneyProp, std::string("m_rose"), 1);
  visit(&W::doGetExchangeRewardInfo);
  visit(&W::doGetBetConfig);
  visit(&W::doGetBetBet, 2);
  visit(&W::doGetBetRecord);
  visit(&W::doGeBetAbstract);
  visit(&W::doAttachedGameConfig);
  visit(&W::doGetAttachedGameAccess);
  // The cast names one exact signature. An overloaded name has no single type for visit to deduce,
  // so without the cast such an entry would not compile.
  visit(static_cast<bool (W::*)(std::uint64_t, WebCallback<GetGameInfoResult>)>(&W::doGetGameInfo), PLAYER.id);
  // The signature has an int that the entry does not give, so the visitor has to supply one as
  // well as the callback.
  visit(static_cast<bool (W::*)(int, WebCallback<EnterRoomResult>)>(&W::doQuickEnterRoom));
  visit(static_cast<bool (W::*)(int, WebCallback<EnterRoomResult>)>(&W::doChestQuickEnterRoom));
}
