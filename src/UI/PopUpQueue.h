// What the steps of the hall's pop-up queue share, whichever area brings them.
#pragma once

#include "Core/EventWrapper.h"

namespace popup {

/// Where each step stands in the queue; a step runs before those with a higher number.
namespace order {
inline constexpr int WelcomeGift = 10, MembersPackage = 20, MembershipTrial = 30, Activities = 40, Comeback = 50,
                     AdventureGift = 60, SignIn = 70, PurchaseOffer = 80;
}

/// The steps' marks in the pass; the queue also sets some of them when it hears that a window opened by itself.
inline constexpr char WELCOME_GIFT[] = "welcomeGift", MEMBERS_PACKAGE[] = "membersPackage",
                      MEMBERSHIP_TRIAL[] = "trial", ACTIVITIES[] = "activities", COMEBACK[] = "comeback",
                      ADVENTURE_GIFT[] = "adventureGift", SIGN_IN[] = "signIn", PURCHASE_OFFER[] = "purchaseOffer";

/// Whether the player is logged in and in the hall.
bool inHall();

/// A request that nobody hears would stall the queue, so its step is passed over.
template <class T>
bool isHeard(Event<T> request) {
  return engine::events().listenerCount(request.name) > 0;
}

}  // namespace popup
