/*
 * Turns the remaining seconds of each offer into a due time on the engine's clock, and picks the
 * one offer to advertise by testing these due times in a fixed order of priority.
 * setRewardPurchase has to store the list before the two steps that work on it in place. Lookups
 * are by type and take the first match.
 */
#include "Models/Rewards/RewardPurchaseModel.h"

#include "Models/AppProtection.h"
#include "Models/Config/ShopTables.h"
#include "Models/Lookup.h"
#include "Platform/Engine/Base/Clock.h"

using enum REWARDPURCHASE_TYPE;

namespace {

void startCountdown(ZZREWARDPURCHASEINFO& offer, int seconds) {
  offer.timeleft = seconds;
  // NotOpen is a marker and no duration, so it gives the due time 0, which counts as past.
  // Otherwise, 60 seconds at clock 1000 give 1060: the offer is still open at 1060 and over at
  // 1061.
  offer.dueTime = seconds == ZZREWARDPURCHASEINFO::NotOpen ? 0 : static_cast<int>(engine::clock().seconds() + seconds);
}

}  // namespace

void RewardPurchaseModel::setRewardPurchase(std::vector<ZZREWARDPURCHASEINFO> offers) {
  offers_ = std::move(offers);
  setDueTime();
  setPayName();
}

void RewardPurchaseModel::setDueTime() {
  for (ZZREWARDPURCHASEINFO& offer : offers_) startCountdown(offer, offer.timeleft);
}

void RewardPurchaseModel::setPayName() {
  for (ZZREWARDPURCHASEINFO& offer : offers_) {
    // The product id of the android channel replaces the general one, which stays if there is no
    // such entry. The goods are looked up afterwards because they depend on the final id.
    if (const auto* own = findFirst(offer.productid1, std::string_view("android"), &ZZCHNNELIDINFO::channel))
      offer.productid = own->productid;
    offer.goods = getGoodsInfo(offer.productid).goodsName;
  }
}

std::optional<ZZREWARDPURCHASEINFO> RewardPurchaseModel::getRewardPurchase(REWARDPURCHASE_TYPE type) const {
  const ZZREWARDPURCHASEINFO* offer = findFirst(offers_, type, &ZZREWARDPURCHASEINFO::type);
  return offer ? std::optional(*offer) : std::nullopt;
}

void RewardPurchaseModel::updateDueTime(REWARDPURCHASE_TYPE type, int seconds) {
  if (auto* offer = findFirst(offers_, type, &ZZREWARDPURCHASEINFO::type)) startCountdown(*offer, seconds);
}

bool RewardPurchaseModel::checkIsOverDue(REWARDPURCHASE_TYPE type) const {
  auto offer = getRewardPurchase(type);
  return !offer || offer->dueTime < engine::clock().seconds();
}

REWARDPURCHASE_TYPE RewardPurchaseModel::getShowPurchaseType(SCENE_TYPE scene) const {
  if (!checkIsOverDue(UnlimitedRelief)) return UnlimitedRelief;
  if (!checkIsOverDue(Adventure)) return Adventure;
  if (auto type = laterOfTableOffers()) return *type;
  if (showsSmallPurchase(scene)) return Small;
  return checkIsOverDue(Broke) ? None : Broke;
}

// The offers for a winning streak and for a new level are advertised only where the server has both.
std::optional<REWARDPURCHASE_TYPE> RewardPurchaseModel::laterOfTableOffers() const {
  auto streak = getRewardPurchase(WinStreak);
  auto level = getRewardPurchase(LevelUp);
  if (!streak || !level) return std::nullopt;
  // A tie goes to the streak. Testing the later one is enough: if it is over, so is the other.
  // With due times 500 and 700, the second is advertised until 700.
  REWARDPURCHASE_TYPE later = streak->dueTime >= level->dueTime ? WinStreak : LevelUp;
  return checkIsOverDue(later) ? std::nullopt : std::optional(later);
}

bool RewardPurchaseModel::showsSmallPurchase(SCENE_TYPE scene) const {
  // checkIsOverDue is true for a missing offer, so it must stay ahead of the dereference.
  return scene == SCENE_TYPE::Home && !checkIsOverDue(Small) && getRewardPurchase(Small)->goods != GoodsName::None &&
         AppProtection::getInstance()->hasSmallPurchase();
}
