#include "Models/AppProtection.h"

#include "Models/AppModel.h"
#include "Models/OnlineParams.h"
#include "Models/SideGames/AttachedGameModel.h"
#include "Models/UserModel.h"
#include "Platform/Engine/Base/Shared.h"

namespace {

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
      return type == Always;
  }
}

bool AppProtection::checkIsInReview() const { return onlineParams().inReview(); }

bool AppProtection::isUserOld() const { return cardAge() > 3; }

bool AppProtection::isShowBuyChest() const { return onlineParams().isShowBuyChest() && checkCanShowByType(OldUsers); }

bool AppProtection::IsShowBet() const { return onlineParams().isShowBet() && checkCanShowByType(OldUsers); }

bool AppProtection::isShowPrivyGame() const { return onlineParams().isShowPrivyGame(); }

bool AppProtection::isShowAttached() const {
  return checkCanShowByType(OutsideReview) && cardAge() > 5 && onlineParams().isShowAttached() &&
         models().getAttachedGameModel()->hasAttachedInfo();
}

bool AppProtection::isShowH5Game() const {
  return checkCanShowByType(OldUsers) && onlineParams().isShowAttached() &&
         models().getAttachedGameModel()->hasH5Info();
}

bool AppProtection::isShowH5GameInHall() const {
  const AttachedGameModel* games = models().getAttachedGameModel();
  return checkCanShowByType(OutsideReview) && onlineParams().isShowAttached() && games->hasH5Info() &&
         games->getH5ShowInHall();
}
