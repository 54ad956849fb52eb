// The feature switches: what a store's review must not see, and what only seasoned players are offered.
#pragma once

// OldUsers includes the condition of OutsideReview and adds the age, so whatever passes the former
// passes the latter too.
enum class PROTECTION_TYPE { Never = 0, OldUsers = 1, OutsideReview = 2, Always = 3 };

/// Holds no state: every answer follows the online parameters and the player's card age at once.
class AppProtection {
  using enum PROTECTION_TYPE;

 public:
  static AppProtection* getInstance();

  // The switches below name a level and leave the decision to this method; to move a feature to
  // another group, change the level it passes.
  bool checkCanShowByType(PROTECTION_TYPE type) const;
  bool checkIsInReview() const;
  // Looks at the card age alone and ignores the review.
  bool isUserOld() const;

  // This switch and the next five are off for everybody, whatever the age or the online
  // parameters.
  bool isShowMoreGame() const { return checkCanShowByType(Never); }
  bool isShowMorePayType() const { return checkCanShowByType(Never); }
  bool isShowAccountSecurity() const { return checkCanShowByType(Never); }
  bool isShowZemloAccount() const { return checkCanShowByType(Never); }
  bool isShowWeChatAttention() const { return checkCanShowByType(Never); }
  bool isShowExcusiveGift() const { return checkCanShowByType(Never); }

  // This group is hidden during a review and from players whose card age is 3 or less.
  bool isShowMobileFee() const { return checkCanShowByType(OldUsers); }
  bool isShowRealObject() const { return checkCanShowByType(OldUsers); }
  bool isShowComment() const { return checkCanShowByType(OldUsers); }

  // This group is hidden during a review only; a new player sees it.
  bool isShowShare() const { return checkCanShowByType(OutsideReview); }
  bool isShowCheckUpdate() const { return checkCanShowByType(OutsideReview); }
  bool isShowNewUserBox() const { return checkCanShowByType(OutsideReview); }

  // This group is on for everybody, during a review too.
  bool isCustomVersion() const { return checkCanShowByType(Always); }
  bool isShowInvite() const { return checkCanShowByType(Always); }
  bool isShowActivity() const { return checkCanShowByType(Always); }
  bool isShowGiftExchange() const { return checkCanShowByType(Always); }
  bool isShowMeetGift() const { return checkCanShowByType(Always); }
  bool isShowVIP() const { return checkCanShowByType(Always); }
  bool isImageShare() const { return checkCanShowByType(Always); }

  // Both parts are at the same level now, so either alone would give the same answer; asking both
  // keeps this right if one of them moves.
  bool isShowRealMatch() const { return isShowRealObject() && isShowMobileFee(); }
  // Stays on during a review for a player with a card age of 4 or more.
  bool isShowSwitchTable() const { return isUserOld(); }

  // These also need their online parameter.
  bool isShowBuyChest() const;
  bool IsShowBet() const;
  // The exception in this group: its parameter alone decides, with neither review nor age.
  bool isShowPrivyGame() const;
  bool isShowAttached() const;
  bool isShowH5Game() const;
  // Needs the parameter, H5 information and the hall flag of the attached games, but no card age.
  bool isShowH5GameInHall() const;

  // Fixed for this edition.
  bool isShowRealNameOnLogin() const { return false; }
  bool CanCloseRealNameOnLogin() const { return true; }
  bool isShowRealNameOnBuy() const { return false; }
  bool CanBuyAfterCloseRealName() const { return false; }
  bool CanBuyAfterCloseRealNameGuest() const { return false; }
  bool isNeedSecondGeust() const { return false; }
  bool hasSmallPurchase() const { return true; }
};
