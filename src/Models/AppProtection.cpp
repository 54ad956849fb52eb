/*
 * Answers whether a feature may be shown by combining three sources: the online parameters, the
 * review state that they report, and the card age from the user model. checkCanShowByType covers
 * the general levels, and the features with a parameter of their own add it on top. Nothing is
 * cached, so an answer may change between two calls.
 */
#include "Models/AppProtection.h"

#include "Models/AppModel.h"
#include "Models/OnlineParams.h"
#include "Models/SideGames/AttachedGameModel.h"
#include "Models/UserModel.h"
#include "Platform/Engine/Base/Shared.h"

namespace {

/// The days that an account must have been kept before it is offered what needs experience...
constexpr int OLD_USER_CARD_AGE = 3;
/// ...and the attached games.
constexpr int ATTACHED_GAMES_CARD_AGE = 5;

// Without a user model the age is 0, which fails both age limits and keeps those features hidden.
int cardAge() {
  const UserModel* users = models().getUserModel();
  return users ? users->getMyCardAge() : 0;
}

}  // namespace

AppProtection* AppProtection::getInstance() { return &engine::shared<AppProtection>(); }

bool AppProtection::checkCanShowByType(PROTECTION_TYPE type) const {
  switch (type) {
    case OldUsers:
      return !checkIsInReview() && isUserOld();
    case OutsideReview:
      return !checkIsInReview();
    default:
      // Never and Always both end up here, and only Always gives true.
      return type == Always;
  }
}

bool AppProtection::checkIsInReview() const { return onlineParams().inReview(); }

// The limit itself is not enough: an age of 3 is still new, 4 is old.
bool AppProtection::isUserOld() const { return cardAge() > OLD_USER_CARD_AGE; }

bool AppProtection::isShowBuyChest() const { return onlineParams().isShowBuyChest() && checkCanShowByType(OldUsers); }

bool AppProtection::IsShowBet() const { return onlineParams().isShowBet() && checkCanShowByType(OldUsers); }

bool AppProtection::isShowPrivyGame() const { return onlineParams().isShowPrivyGame(); }

bool AppProtection::isShowAttached() const {
  // Stricter than OldUsers: an age of 5 hides the games, 6 may show them. The model is asked last,
  // once the cheaper tests have passed.
  return checkCanShowByType(OutsideReview) && cardAge() > ATTACHED_GAMES_CARD_AGE && onlineParams().isShowAttached() &&
         models().getAttachedGameModel()->hasAttachedInfo();
}

bool AppProtection::isShowH5Game() const {
  return checkCanShowByType(OldUsers) && onlineParams().isShowAttached() &&
         models().getAttachedGameModel()->hasH5Info();
}

bool AppProtection::isShowH5GameInHall() const {
  const AttachedGameModel* games = models().getAttachedGameModel();
  // The age is not asked here, so a player with a card age of 1 can get the entry in the hall
  // while isShowH5Game says no.
  return checkCanShowByType(OutsideReview) && onlineParams().isShowAttached() && games->hasH5Info() &&
         games->getH5ShowInHall();
}
