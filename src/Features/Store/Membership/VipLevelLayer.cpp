/*
 * Lays out the player's standing in one pass: nameplate, growth bar with its daily change, an
 * offer, and the level line with a marker. Each part reads VIPModel afresh and depends on two
 * separate questions: whether the player has a membership at all, and whether it is still valid. A
 * lapsed member therefore keeps the room for the nameplate but gets no marker. The view does not
 * follow later changes, and choosing the offer closes it.
 */
#include "Features/Store/Membership/VipLevelLayer.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>

#include "Core/CommonWindowMediator.h"
#include "Features/Store/Membership/GrowthBar.h"
#include "Models/AppModel.h"
#include "Models/Store/VIPModel.h"
#include "Platform/Engine/Views.h"
#include "Records/Events/SeatEvents.h"
#include "Records/Events/ShopEvents.h"
#include "Records/PropIds.h"
#include "UI/Buttons/LabelButton.h"
#include "UI/Players/Nickname.h"

using namespace engine;

namespace {

constexpr Size BOX{953, 628};
constexpr Point NAMEPLATE{46, 517};
// Width kept free for the nameplate, which shares its starting point with the growth bar.
constexpr float NAMEPLATE_ROOM = 70;
/// Where each level lies on the level line, from level 1.
constexpr std::array<Point, 7> LEVEL_POINTS{
    {{134.5f, 154}, {251, 165}, {367.3f, 176}, {474.6f, 195.2f}, {590.5f, 241}, {704.5f, 280}, {823.5f, 375}}};

// Any other mode gives a box without a title.
std::string titleOf(int mode) {
  if (mode == VipLevelLayer::FROM_SHOP) return "会员等级";
  if (mode == VipLevelLayer::FROM_USER_CENTRE) return "我的成长值";
  return "";
}

}  // namespace

VipLevelLayer::VipLevelLayer(int mode) : CommonPopDialog(POPTYPE::Big, BOX, titleOf(mode)) {
  const VIPModel* vip = models().getVIPModel();
  auto* nameplate = place(create<VIPNameplateNode>()).anchor(Anchor::Left).at(NAMEPLATE).in(container());
  nameplate->updateNameplateFrame(vip->getMyVIPType(), vip->getMyVIPLevel(), vip->getYearVIPStatus(),
                                  vip->isPrivilegeIdValid(PrivilegeId::Nameplate));
  nameplate->setNameplateView("", 22);
  addGrowth();
  addOffer();
  addLevelLine();
}

void VipLevelLayer::addGrowth() {
  const VIPModel* vip = models().getVIPModel();
  std::string change = "好遗憾，您还不是会员。";
  // Validity is asked first: a valid member gains growth each day, a lapsed one loses it, and
  // everyone else reads that they are no member.
  if (vip->getMyVIPValid()) {
    change = fmt::format("您目前的每日成长值+{}", vip->getMyDayGrowingPoint());
  } else if (vip->getIsMyVIP()) {
    change = fmt::format("您目前每日成长值-{}", vip->getLessPoint());
  }
  // Without a membership the bar moves left into the nameplate's place: x is 46 instead of 116.
  const float shift = vip->getIsMyVIP() ? NAMEPLATE_ROOM : 0;
  bar_ = place(create<GrowthBar>(GrowthBar::Look{.track = "recommend/icon_recommend_down_bar.png",
                                                 .fill = "recommend/bg_green_progress.png",
                                                 .insets = {22, 13, 1, 1},
                                                 .width = 395,
                                                 .fontSize = 22}))
             .anchor(Anchor::Left)
             .scale(0.8f)
             .at(NAMEPLATE.x + shift, NAMEPLATE.y)
             .in(container());
  place(label(change, 24, DialogInk::Blue)).anchor(Anchor::Left).at(80 + shift, 477).in(container());
}

void VipLevelLayer::addOffer() {
  const VIPModel* vip = models().getVIPModel();
  // A valid year member has nothing left to buy. A valid month member is offered the year;
  // everyone else, a lapsed year member included, is offered the month.
  if (vip->getMyVIPValid() && vip->getMyVIPType() == VipType::Year) return;
  const bool month = vip->getMyVIPValid() && vip->getMyVIPType() == VipType::Month;
  const std::string offer = month ? fmt::format("开通年费会员每日成长值+{}", vip->getYearGrowingPoint())
                                  : fmt::format("开通月会员每日成长值+{}", vip->getDayGrowingPoint());
  place(label(offer, 24, DialogInk::Blue)).anchor(Anchor::Left).at(620, 534).in(container());
  const int propId = month ? PropId::YearVip : PropId::MonthVip;
  // The id is captured by value, since the button outlives this method.
  auto button = LabelButton::createDisabledButton(LabelButtonStyle::GreenSlim, month ? "开通年费会员" : "开通月会员",
                                                  223, [this, propId] { buy(propId); });
  button->getButtonLabel()->setScale(0.76f);
  place(button).anchor(Anchor::Left).at(658, 486).inMenuOf(container());
}

void VipLevelLayer::addLevelLine() {
  place(nineSlice("common/bg_common_blue_round.png", {891, 388}, {38, 38, 1, 1}))
      .anchor(Anchor::Bottom)
      .at(BOX.width / 2, 34)
      .in(container());
  place(sprite("vip/icon_level_line.png")).anchor(Anchor::Bottom).at(BOX.width / 2, 52).in(container());
  const VIPModel* vip = models().getVIPModel();
  // Leaves marker_ null, as marker() promises.
  if (!vip->getMyVIPValid()) return;
  // A level beyond the line's is shown at its end.
  const int level = std::clamp(vip->getMyVIPLevel(), 1, static_cast<int>(LEVEL_POINTS.size()));
  // Added after the line so that it is drawn over it. Level 9 is clamped to 7 and lands on the
  // last point; a level of 0 lands on the first.
  marker_ = place(sprite("icon/icon_level_blue_circle.png"))
                .at(LEVEL_POINTS[level - 1])
                .run(act::forever(act::sequence(act::scaleTo(0.35f, 0.4f), act::scaleTo(0.35f, 2))))
                .in(container());
}

void VipLevelLayer::buy(int propId) {
  dispatchEvent(NTF_SHOW_BUY_VIP, PropOffer{.propId = propId, .num = 1});
  closeWindow(MEDIATOR);
}

void VipLevelLayer::menuCloseCallBack() { closeWindow(MEDIATOR); }

void VIPLevelMediator::addObserver() {
  addEventListener(NTF_SHOW_VIP_LEVEL_DIALOG, [this](int mode) { dialog_.open(mode); });
  // The event carries a window's name, and names other than this mediator's are ignored.
  addEventListener(NTF_CLOSE_WINDOW, [this](const std::string& name) {
    if (name == getName()) dialog_.close();
  });
}
