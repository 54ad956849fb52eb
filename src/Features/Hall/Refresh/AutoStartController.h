// Opens the offers and reminders that greet a player after the login, one at a time.
#pragma once

#include "Core/Controller.h"

/// A step only asks a feature to show itself; the feature asks for the next step when its window closes.
class AutoStartController : public Controller {
 public:
  AutoStartController();

 private:
  /// From one login to the next.
  struct Pass {
    int count = 0;
    bool meetGiftRequested = false;
    bool vipPacketShown = false;
    bool vipExpRequested = false;
    bool activityStarted = false;
    bool comebackStarted = false;
    bool adventureGiftStarted = false;
    bool signStarted = false;
    bool purchaseOfferShown = false;
  };

  void autoStartViews();

  // The steps, in their order. Each returns whether it has acted.
  bool startWelcomeGift();
  bool startMembersPackage();
  bool startMembershipTrial();
  bool startActivities();
  bool startComeback();
  bool startAdventureGift();
  bool startSignIn();
  bool startPurchaseOffer();

  void countAs(bool& done);

  Pass pass_;
};
