// The store's controllers, its entries in the hall, and the links into the shop and the membership.
#include "Features/Store/Install.h"

#include "Core/Registry.h"
#include "Features/Store/Membership/ToBeVIPTipMediator.h"
#include "Features/Store/Membership/UserVIPLayer.h"
#include "Features/Store/Membership/VIPController.h"
#include "Features/Store/Membership/VIPExpLayer.h"
#include "Features/Store/Membership/VIPPackageLayer.h"
#include "Features/Store/Membership/VIPPrivilegeInShopDialog.h"
#include "Features/Store/Membership/VipEnterance.h"
#include "Features/Store/Membership/VipLevelLayer.h"
#include "Features/Store/Payment/PayController.h"
#include "Features/Store/Purchase/ConfirmPurchase.h"
#include "Features/Store/Purchase/MoneyNotEnough.h"
#include "Features/Store/Purchase/NotEnoughPrompts.h"
#include "Features/Store/Purchase/PropShowDialog.h"
#include "Features/Store/Shop/BuyConfirmation.h"
#include "Features/Store/Shop/ShopController.h"
#include "Features/Store/Shop/ShopMediator.h"
#include "Features/Store/Shop/ShopVipNode.h"
#include "Models/AppModel.h"
#include "Models/AppProtection.h"
#include "Models/Config/ShopTables.h"
#include "Models/LocalStorageModel.h"
#include "Models/RemoteModel.h"
#include "Models/Rewards/RewardPurchaseModel.h"
#include "Models/Store/VIPModel.h"
#include "Records/Events/HandEvents.h"
#include "Records/Events/PopUpEvents.h"
#include "Records/Events/PurchaseEvents.h"
#include "Records/Events/SeatEvents.h"
#include "Records/Events/TablePopUpEvents.h"
#include "Records/PropIds.h"
#include "UI/OnlineOnly.h"
#include "UI/PopUpQueue.h"

namespace {

constexpr int SHOP_BUTTON = 24, SHOP_REPORT = 2200;
/// The first-purchase button of the home's activity panel.
constexpr int FIRST_PURCHASE_BUTTON = 45, FIRST_PURCHASE_REPORT = 2214;

void openBeans() { openShop(SHOP_TYPE::Beans); }
void openFirstPurchase() { dispatchEvent(NTF_SHOW_CONFIRM_PURCHASE, std::string(ConfirmPurchaseMediator::NAME)); }

/// The level that the members' package is told when the player is no member.
constexpr int NO_MEMBERSHIP = -65535;

// Shared by the YearVip and BuyVip links, so both open the same offer.
void offerMembership(int propId, int count) { dispatchEvent(NTF_SHOW_BUY_VIP, {propId, count}); }

// Ties each kind of link to what it opens. A handler that returns false has refused the link's
// parameter and dispatched nothing.
void installLinks(Registry& registry) {
  using enum INNER_TYPE;
  registry.innerLink(Shop, [](const ZZINNERLINK& link) {
    // Checked before the cast, since the number comes from the link: -1 or anything past
    // Membership opens no shop.
    if (link.param < 0 || link.param > static_cast<int>(SHOP_TYPE::Membership)) return false;
    openShop(static_cast<SHOP_TYPE>(link.param));
    return true;
  });
  registry.innerLink(VIP, [](const ZZINNERLINK&) {
    const VIPModel* vip = models().getVIPModel();
    // Membership is looked up when the link is followed, not when it is registered. A valid
    // member's own level is sent, and anybody else gets NO_MEMBERSHIP, which cannot be mistaken
    // for a low level.
    dispatchEvent(NTF_SHOW_VIP_PACKET_DIALOG, vip->getMyVIPValid() ? vip->getMyVIPLevel() : NO_MEMBERSHIP);
    return true;
  });
  registry.innerLink(YearVip, [](const ZZINNERLINK&) {
    offerMembership(PropId::YearVip, 1);
    return true;
  });
  registry.innerLink(BuyVip, [](const ZZINNERLINK& link) {
    // The values that a link may ask for; any other is refused before an offer is dispatched, so a
    // link cannot name an arbitrary prop here.
    constexpr int offered[] = {PropId::MonthVip, PropId::YearVip, 0, -1};
    if (std::ranges::find(offered, link.param) == std::end(offered)) return false;
    offerMembership(link.param, link.count);
    return true;
  });
  registry.innerLink(QuickBuy, [](const ZZINNERLINK& link) {
    dispatchEvent(NTF_SHOW_PROP_SHOW_DIALOG, {link.param, link.count});
    return true;
  });
  registry.innerLink(Buy, [](const ZZINNERLINK& link) {
    // When the lookup yields GoodsName::None no payment starts, yet the link still counts as
    // handled, unlike a refused BuyVip.
    const GoodsName goods = getGoodsInfo(link.text).goodsName;
    if (goods != GoodsName::None) dispatchEvent(EVT_PAY_GOODS, goods);
    return true;
  });
}

// The hall's pop-up queue: the members' package, the membership's trial and the purchase offer.

/// How the trial is told that it is the queue that asks.
constexpr int TRIAL_FROM_QUEUE = 2;
constexpr int TRIAL_NOT_TAKEN = 0;

// The three steps share one pattern: test everything first, then count the step in the pass, then
// dispatch. A step that returns false has changed nothing in the pass and stays uncounted.
bool startMembersPackage(PopUpPass& pass) {
  const VIPModel* vip = models().getVIPModel();
  if (pass.isDone(popup::MEMBERS_PACKAGE) || !popup::inHall() || !AppProtection::getInstance()->isShowVIP()) {
    return false;
  }
  // Needs getInVIPDay() to hold and neither the award nor the stored mark of a package already
  // shown.
  if (!vip->getInVIPDay() || vip->getHaveAward() || models().getLocalStorageModel()->getShowedVIPPacket()) return false;
  // Tested before the step is counted; otherwise an event that nobody hears would use the step up
  // with nothing on the screen.
  if (!popup::isHeard(NTF_SHOW_VIP_PACKET_DIALOG)) return false;
  pass.countAs(popup::MEMBERS_PACKAGE);
  // Sent without a level, unlike the VIP link, which always adds one.
  dispatchEvent(NTF_SHOW_VIP_PACKET_DIALOG);
  return true;
}

// Meant for players without a valid membership whose trial status is still TRIAL_NOT_TAKEN. Unlike
// the other two steps it does not ask popup::inHall().
bool startMembershipTrial(PopUpPass& pass) {
  const VIPModel* vip = models().getVIPModel();
  if (pass.isDone(popup::MEMBERSHIP_TRIAL) || !vip->getInVIPDay() || vip->getMyVIPValid()) return false;
  if (vip->getExperienceInfo().status != TRIAL_NOT_TAKEN || !popup::isHeard(EVT_GET_VIP_EXP_OPTONS)) return false;
  pass.countAs(popup::MEMBERSHIP_TRIAL);
  dispatchEvent(EVT_GET_VIP_EXP_OPTONS, TRIAL_FROM_QUEUE);
  return true;
}

// The offer is tested first because its goods are read afterwards. It must also not be overdue,
// must name real goods, and must be allowed by AppProtection.
bool smallPurchaseIsOpen() {
  const RewardPurchaseModel* offers = models().getRewardPurchaseModel();
  const auto offer = offers->getRewardPurchase(REWARDPURCHASE_TYPE::Small);
  return offer && !offers->checkIsOverDue(REWARDPURCHASE_TYPE::Small) && offer->goods != GoodsName::None &&
         AppProtection::getInstance()->hasSmallPurchase();
}

// Opens at most one of two offers in a pass, and the small purchase goes before the first charge.
bool startPurchaseOffer(PopUpPass& pass) {
  RemoteModel* remote = models().getRemoteModel();
  if (pass.isDone(popup::PURCHASE_OFFER) || !popup::inHall() || !remote->bOpenFeeTimeOver24Hours()) return false;
  // Being heard is part of the choice: if the small purchase is open but nobody listens for it,
  // the first charge still gets its turn.
  const bool smallPurchase = smallPurchaseIsOpen() && popup::isHeard(EVT_CHECK_REWARDPURCHASE);
  if (!smallPurchase && !(remote->hasFirstChargeChance() && popup::isHeard(NTF_SHOW_CONFIRM_PURCHASE))) return false;
  pass.countAs(popup::PURCHASE_OFFER);
  // Reached once an offer is certain to be dispatched, so a pass that ends in one of the returns
  // above leaves the remote model's time as it was.
  remote->setAutoStartOpenFeeTime();
  if (smallPurchase) {
    dispatchEvent(EVT_CHECK_REWARDPURCHASE, static_cast<int>(REWARDPURCHASE_TYPE::Small));
  } else {
    dispatchEvent(NTF_SHOW_CONFIRM_PURCHASE, std::string(ConfirmPurchaseMediator::NAME));
  }
  return true;
}

// The names given here must be the ones that the steps test with isDone() and count with
// countAs(), or a step would be tracked under another name than its own.
void installPopUpSteps(Registry& registry) {
  registry.popUpStep(
      {.name = popup::MEMBERS_PACKAGE, .order = popup::order::MembersPackage, .start = &startMembersPackage});
  registry.popUpStep(
      {.name = popup::MEMBERSHIP_TRIAL, .order = popup::order::MembershipTrial, .start = &startMembershipTrial});
  registry.popUpStep(
      {.name = popup::PURCHASE_OFFER, .order = popup::order::PurchaseOffer, .start = &startPurchaseOffer});
}

/// A table of the game server's, where the account's beans are at stake: not the computer's table, the guide's or a
/// record played back, whose buttons must not open a purchase.
bool dealtByServer(const TableMode& mode) { return mode.dealtByServer(); }

}  // namespace

// Registers the store's parts and opens none of them: the functions and lambdas handed over here
// run later, when a button, link or pop-up pass calls for them. A new window of the store needs
// its mediator registered here.
void installStore(Registry& registry) {
  registry.controller<PayController>();
  registry.controller<ShopController>();
  registry.hallEntry({.button = SHOP_BUTTON, .report = SHOP_REPORT, .analytics = "hall_shop", .action = &openBeans});
  // The navigation cell runs the same action under the same report number as the hall's button,
  // but names no analytics event.
  registry.hallEntry({.cell = NavigateCellType::Shop, .report = SHOP_REPORT, .action = &openBeans});
  registry.hallEntry({.button = FIRST_PURCHASE_BUTTON,
                      .report = FIRST_PURCHASE_REPORT,
                      .analytics = "hall_first_charge",
                      .action = &openFirstPurchase});
  installLinks(registry);
  installPopUpSteps(registry);

  // The shop, its purchases and the prompts of a player short of money.
  registry.globalMediator<ShopMediator>(ShopLayer::MEDIATOR);
  registry.globalMediator<BuyConfirmationMeditor>(BuyConfirmationMeditor::NAME);
  registry.globalMediator<PropBuyCompleteMediator>(PropBuyCompleteMediator::NAME);
  registry.globalMediator<PropShowDialogMediator>(PropShowDialogMediator::NAME);
  registry.globalMediator<ConfirmPurchaseMediator>(ConfirmPurchaseMediator::NAME);
  registry.globalMediator<NotEnoughMediator>(NotEnoughMediator::NAME);
  registry.globalMediator<GetZemLoDialogMediator>(GetZemLoDialogMediator::NAME);
  // Registered with mediator() rather than globalMediator(), as are VIPExpLayerMediator and
  // OpenVipMediator below. Each of the three is also given its places by companion(), under the
  // same name, so a new place for one of them needs another companion() line.
  registry.mediator<MoneyNotEnoughMediator>(MoneyNotEnoughMediator::NAME);
  // Asked for with its gifts, {"props": [{"id", "num"}, …], "yearCard"}, or empty.
  registry.addOn(VipRewardNode::ADD_ON, [](const Value& gifts) {
    auto row = create<VipRewardNode>();
    // Without a map the row is returned as it was built, with no setInfo(). Both returns convert
    // to RefPtr<engine::Node> explicitly, because a lambda without a stated return type needs the
    // same type from each.
    if (!gifts.isMap()) return RefPtr<engine::Node>(row);
    // {"props": [{"id": 3, "num": 2}], "yearCard": true} becomes one entry with id 3 and num 2,
    // and setInfo() gets true.
    std::vector<ZZPROPINFO> props;
    for (const Value& prop : gifts["props"].asList())
      props.push_back({.id = prop["id"].asInt(), .num = prop["num"].asInt()});
    row->setInfo(props, gifts["yearCard"].asBool());
    return RefPtr<engine::Node>(row);
  });
  // The quick purchase of a player short of beans, wherever a room or a table can refuse them.
  registry.companion(MoneyNotEnoughMediator::NAME, CompanionPlace::withNavigation());
  // One companion for each room type listed; a room type that is missing here gets none from this
  // loop.
  for (ROOMTYPE room : {ROOMTYPE::Online, ROOMTYPE::Attached, ROOMTYPE::Privy}) {
    registry.companion(MoneyNotEnoughMediator::NAME, CompanionPlace::inScene(SCENE_TYPE::Room, room));
  }
  // The bar of every table of the game server's offers beans.
  registry.companion(MoneyNotEnoughMediator::NAME, CompanionPlace::atEveryTable(&dealtByServer));

  // The membership.
  registry.controller<VIPController>();
  registry.controller<CheckWholeConfigController>();
  registry.globalMediator<VIPPackageMediator>(VIPPackageLayer::MEDIATOR);
  registry.globalMediator<ToBeVIPTipMediator>(ToBeVIPTipMediator::NAME);
  registry.globalMediator<VIPLevelMediator>(VipLevelLayer::MEDIATOR);
  registry.globalMediator<VIPPrivilegeInShopMediator>(VIPPrivilegeInShopDialog::MEDIATOR);
  registry.mediator<VIPExpLayerMediator>(VIPExpLayerMediator::NAME);
  registry.companion(VIPExpLayerMediator::NAME, CompanionPlace::withNavigation());
  registry.mediator<OpenVipMediator>(OpenVipMediator::NAME);
  // Uses the same test as the beans offer above, so the membership window comes along at tables
  // dealt by the server and not at the computer's, the guide's or a played-back one.
  registry.companion(OpenVipMediator::NAME, CompanionPlace::atEveryTable(&dealtByServer));
  registry.addOn<VipEnterance>(VipEnterance::NAME);
  registry.addOn<UserVIPLayer>(UserVIPLayer::NAME);
}
