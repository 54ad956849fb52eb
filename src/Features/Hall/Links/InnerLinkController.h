// Follows the links that activities, hall panels, web pages and mails carry into the game's features.
#pragma once

#include "Core/Controller.h"
#include "Records/InnerLink.h"

/// It keeps no state. A choice that this version does not know is refused with a toast.
class InnerLinkController : public Controller {
 public:
  InnerLinkController();

  void onInnerLink(const ZZINNERLINK& link);

 private:
  void onLinkShop(const ZZINNERLINK& link);
  void onLinkTask(const ZZINNERLINK& link);
  void onLinkGame(const ZZINNERLINK& link);
  void onLinkRank(const ZZINNERLINK& link);
  void onLinkSign();
  void onLinkVIP();
  void onLinkYearVip();
  void onLinkUserInfo(const ZZINNERLINK& link);
  void onLinkProfile(const ZZINNERLINK& link);
  void onLinkGetMoney();
  void onLinkToMatch();
  void onLinkToAddress();
  void onLinkRealName();
  void onLinkToAttached();
  void onLinkToMeetingGift();
  void onLinkToNormalQuestion();
  void onLinkToActivityCenter(const ZZINNERLINK& link);
  void onLinkShare(const ZZINNERLINK& link);
  void onLinkToRoomList(const ZZINNERLINK& link);
  void onLinkToOtherApp(const ZZINNERLINK& link);
  void onLinkToHall();
  void onLinkToBet(const ZZINNERLINK& link);
  void onLinkQuickBuy(const ZZINNERLINK& link);
  void onLinkRoom(const ZZINNERLINK& link);
  void onLinkBuyVip(const ZZINNERLINK& link);
  void onLinkBuy(const ZZINNERLINK& link);
  void onLinkH5Game(const ZZINNERLINK& link);
};
