#include "Features/Rewards/Relief/InfiniteGiftFreeCharge.h"

#include <fmt/format.h>

#include "Core/CommonWindowMediator.h"
#include "Core/View/EffectUtil.h"
#include "Core/View/WindowUtil.h"
#include "Features/Rewards/Offers/OfferPurchase.h"
#include "Models/AppModel.h"
#include "Models/Config/ShopTables.h"
#include "Models/Lookup.h"
#include "Models/Rewards/RewardPurchaseModel.h"
#include "Platform/Engine/Views.h"
#include "Records/Events/PurchaseEvents.h"
#include "Records/PropIds.h"
#include "UI/Buttons/LabelButton.h"

using namespace engine;

namespace {

constexpr Size CONTENT{829, 586};
constexpr Color DIM{0, 0, 0, 147};
constexpr char RED_FONT[] = "txt/txt_label_red.fnt";

void close() { closeWindow(InfiniteGiftFreeCharge::OFFERS_MEDIATOR); }

}  // namespace

RefPtr<InfiniteGiftFreeCharge> InfiniteGiftFreeCharge::create(REWARDPURCHASE_TYPE type) {
  const auto offer = models().getRewardPurchaseModel()->getRewardPurchase(type);
  if (!offer) return nullptr;
  return ::create<InfiniteGiftFreeCharge>(type, *offer);
}

InfiniteGiftFreeCharge::InfiniteGiftFreeCharge(REWARDPURCHASE_TYPE type, ZZREWARDPURCHASEINFO offer)
    : ModalLayer(DIM), type_(type), offer_(std::move(offer)) {
  listenToBack([] {
    close();
    return true;
  });
  content_ = place(group(CONTENT)).anchor({0.5f, 0.5f}).at(device().center).scale(fitScale()).in(this);
  place(sprite("bg/bg_infinite.png")).at(CONTENT.center()).in(content_);
  auto* buttons = place(menu()).in(content_);
  place(LabelButton::createClickedGrayButton("button/btn_close_purple.png", [] { close(); })).at(740, 452).in(buttons);

  const int price = getGoodsInfo(offer_.goods).price / 100;
  place(styledLabel(std::to_string(price), "txt/txt_yellow_big.fnt")).at(360, 410).in(content_);
  for (float x : {336.f, 617.f}) place(sprite("bg/bg_infinite_props.png")).at(x, 255).in(content_);
  place(sprite("icon/icon_add_yellow.png")).at(447, 265).in(content_);

  place(sprite("props/icon_money_1.png")).scale(0.85f).at(305, 275).in(content_);
  if (const ZAWARDPROPINFO* beans = findFirst(offer_.reward, PropId::Beans, &ZAWARDPROPINFO::id)) {
    place(styledLabel(fmt::format("{}豆", beans->num), RED_FONT)).at(305, 190).in(content_);
  }
  place(sprite("props/icon_money_6.png")).scale(0.65f).at(586, 275).in(content_);
  place(styledLabel("24小时", RED_FONT)).at(586, 207).in(content_);
  place(styledLabel("无限领救济金", RED_FONT)).at(586, 180).in(content_);

  buyButton_ =
      place(LabelButton::createDisabledButton("button/btn_yellow_infinite.png", "立即体验", 0, [this] { buy(); }))
          .scale(0.9f)
          .at(CONTENT.width / 2 + 35, CONTENT.height * 0.15f)
          .in(buttons);
}

void InfiniteGiftFreeCharge::buy() {
  // Paid the way used last, where there is one.
  offer::buy(type_);
  close();
}

void InfiniteGiftFreeCharge::onEnter() {
  ModalLayer::onEnter();
  setOpacity(0);
  EffectUtil::doFadeInAndMoveAction(this, 0.3f, 147, 0);
  EffectUtil::setEnableRecursiveCascading(content_, true);
  EffectUtil::doFadeInAndScaleTo(content_, 0.3f, 255, 1.05f * fitScale(), fitScale());
}
