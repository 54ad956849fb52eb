// Every window of the membership in each of its states, at the three screens, for the gallery; each must open.
#include <gmock/gmock.h>

#include "Core/AppView.h"
#include "Core/CommonWindowMediator.h"
#include "Core/Registry.h"
#include "Core/View/WindowUtil.h"
#include "Features/Store/Membership/ToBeVIPTipMediator.h"
#include "Features/Store/Membership/UserVIPLayer.h"
#include "Features/Store/Membership/VIPExpLayer.h"
#include "Features/Store/Membership/VIPPackageLayer.h"
#include "Features/Store/Membership/VIPPrivilegeInShopDialog.h"
#include "Features/Store/Membership/VipEnterance.h"
#include "Features/Store/Membership/VipLevelLayer.h"
#include "Features/Store/Purchase/BuyVIPObtainDialog.h"
#include "Features/Store/Purchase/FirstBuyVIPDialog.h"
#include "Models/AppModel.h"
#include "Models/Store/ShopModel.h"
#include "Models/Store/VIPModel.h"
#include "Platform/Engine/Host/Director.h"
#include "Platform/Engine/Views.h"
#include "Records/Events/MembershipEvents.h"
#include "Records/Events/PopUpEvents.h"
#include "Records/Events/SeatEvents.h"
#include "Records/Events/ShopEvents.h"
#include "Records/PropOffer.h"
#include "Support/Servers/OnlineTest.h"
#include "UI/Dialogs/ModalLayer.h"

namespace {

// Value-initialised, so each field keeps its default: the state of a player who was never a
// member.
const ZZVIPINFO NON_MEMBER{};
// The end dates lie one month and one year after 2024-06-03 12:00, the moment from which
// MembershipTest counts its two months.
const ZZVIPINFO MONTH{.viplevel = 2, .vippoint = 900, .viptype = 2, .vipendtime = "2024-07-03 12:00:00"};
const ZZVIPINFO YEAR{.viplevel = 4,
                     .vippoint = 4000,
                     .viptype = 1,
                     .yearflag = 1,
                     .vipendtime = "2025-06-03 12:00:00",
                     .yearvipendtime = "2025-06-03 12:00:00"};
// Keeps the level and the points of the past but has type 0 and no end date, which tells it apart
// from both a member and a newcomer.
const ZZVIPINFO LAPSED{.viplevel = 3, .vippoint = 2000, .viptype = 0};

class MembershipGallery : public support::OnlineTest, public testing::WithParamInterface<engine::Size> {
 protected:
  VIPModel* vip() const { return models().getVIPModel(); }
  /// Opens a window, shoots it and closes it again.
  template <class Window>
  void look(const std::string& name, const std::function<void()>& open, const std::function<void()>& close) {
    SCOPED_TRACE(name);
    open();
    // The window may open some frames after the call, so its appearance is polled for; a window
    // that doesn't come fails here under its own name.
    until([&] { return top<Window>() != nullptr; }, name);
    wait(0.5f);
    gallery("membership-all-" + name);
    close();
    // Waiting for the window to go matters when the next look wants the same class, as the two
    // FirstBuyVIPDialog pictures do: the old window would satisfy its first wait at once.
    until([&] { return top<Window>() == nullptr; }, name + " closed");
  }
};

TEST_P(MembershipGallery, EveryWindowInEachState) {
  launchLoggedIn({.size = GetParam()});
  // Needs this->, because inside its own initialiser the plain name means the lambda.
  const auto back = [this] { this->back(); };

  for (const auto& [name, state] : {std::pair{"non-member", NON_MEMBER}, std::pair{"month", MONTH},
                                    std::pair{"year", YEAR}, std::pair{"lapsed", LAPSED}}) {
    // Writes the state straight into the client's model; the server's account stays as it was.
    vip()->setVIPInfo(state);
    look<VipLevelLayer>(
        fmt::format("level-{}", name), [] { dispatchEvent(NTF_SHOW_VIP_LEVEL_DIALOG, 1); }, back);
    look<VIPPackageLayer>(
        fmt::format("bag-{}", name), [] { dispatchEvent(NTF_SHOW_VIP_PACKET_DIALOG); }, back);
    // The user centre's page, as the user centre holds it.
    SCOPED_TRACE(name);
    // The page is an add-on and not a window with a dispatch of its own, so the test builds its
    // surroundings: a black modal layer that holds a scaled body of the design's size.
    auto* shield = engine::place(create<util::ModalLayer>(engine::Color::Black)).in(engine::director().scene());
    engine::Node* body = engine::place(engine::group(util::WindowUtil::sizeDesign))
                             .anchor(engine::Anchor::TopLeft)
                             .scale(fitScale())
                             .at(device().zeroXAdp, device().height)
                             .in(shield);
    engine::place(registry().createAddOn(UserVIPLayer::NAME)).in(body);
    wait(0.5f);
    gallery(fmt::format("membership-all-user-centre-{}", name));
    // Takes the body and the page along with it, so that the next state starts from a bare scene.
    shield->remove();
  }

  // The loop leaves the lapsed state behind, and the pictures below are meant for a player without
  // membership.
  vip()->setVIPInfo(NON_MEMBER);
  // The last level's column stays clear of the table's scroll bar.
  openWindow(VIPPrivilegeInShopDialog::MEDIATOR);
  until([&] { return top<VIPPrivilegeInShopDialog>() != nullptr; }, "the privileges");
  wait(0.5f);
  const auto bar = find("bg/bg_common_blue_slide.png");
  // Stops the test here, since the bar's box is read through this result below.
  ASSERT_TRUE(bar);
  // Ten units of the dialog, whose table is 445 high.
  const float margin = 10 * bar->box.height / 445;
  // The margin follows the bar's size on the screen: a bar 890 high gives 10 * 890 / 445 = 20.
  for (const support::Sight& sight : list()) {
    const bool cell = sight.isText || sight.name == "common/btn_check.png" || sight.name.starts_with("vip/");
    // True if the two boxes share some height; y is the lower edge and top() the upper one, and
    // boxes that merely touch don't count.
    const bool beside = sight.box.y < bar->box.top() && sight.box.top() > bar->box.y;
    // With the bar at x = 1000 and a margin of 20, a text that ends at 985 is reported, as 1005 >
    // 1000, while one that ends at 980 passes.
    if (cell && beside && sight.box.x < bar->box.x && sight.box.right() + margin > bar->box.x)
      ADD_FAILURE() << "the scroll bar cuts " << sight.name;
  }
  back();
  until([&] { return top<VIPPrivilegeInShopDialog>() == nullptr; }, "the privileges closed");
  look<VIPPrivilegeInShopDialog>(
      "privileges", [] { openWindow(VIPPrivilegeInShopDialog::MEDIATOR); }, back);
  look<BaseDialog>(
      "to-be-member", [] { openWindow(ToBeVIPTipMediator::NAME); }, back);
  look<FirstBuyVIPDialog>(
      "purchase-month", [] { dispatchEvent(NTF_SHOW_BUY_VIP, PropOffer{.propId = 3001, .num = 1}); }, back);
  look<FirstBuyVIPDialog>(
      "purchase-year",
      [] { dispatchEvent(NTF_SHOW_BUY_VIP, PropOffer{.propId = 3002, .num = 3, .ghostYearVip = true}); }, back);
  // A copy that outlives the look below, whose lambda refers to it.
  const ZZSHOPITEMINFO pack = models().getShopModel()->getShopInfo(SHOP_TYPE::Membership).at(0);
  look<BuyVIPObtainDialog>(
      "gift-pack", [&] { dispatchEvent(VIEW_SHOW_BUY_VIP_OBTAIN_DIALOG, pack); }, back);

  look<VIPExpLayer>(
      "trial-offered", [] { dispatchEvent(EVT_GET_VIP_EXP_OPTONS, 1); }, back);
  // Only this one field of the server's reply changes, and behave() below puts the reply right
  // again before the trial is taken.
  webServer.amend("/vip/exper/info", {{"canget", 0}});
  look<VIPExpLayer>(
      "trial-not-today", [] { dispatchEvent(EVT_GET_VIP_EXP_OPTONS, 1); }, back);
  webServer.behave();
  look<VIPExpLayer>(
      "trial-taken",
      [this] {
        // The page is asked for only once the model holds the taken trial; sooner, it could still
        // show the offer.
        dispatchEvent(EVT_VIP_EXP_CONFIRM_OPTIONS, std::vector<int>{16, 11});
        until([&] { return vip()->getExperienceInfo().status == 1; }, "the privileges taken");
        dispatchEvent(EVT_GET_VIP_EXP_OPTONS, 1);
      },
      back);

  // Registered for this one picture and removed after it, so that the mediator doesn't stay behind
  // in AppView.
  AppView::getInstance()->registerMediator(OpenVipMediator::NAME);
  look<BaseDialog>(
      "members-only", [] { openWindow(OpenVipMediator::NAME); }, back);
  AppView::getInstance()->removeMediator(OpenVipMediator::NAME);
}

// The suffix must be unique and hold only letters, digits and underscores, as in 1280x720; a size
// with a fraction would put a dot into it.
INSTANTIATE_TEST_SUITE_P(Screens, MembershipGallery, testing::ValuesIn(support::SCREEN_SIZES),
                         [](const auto& info) { return fmt::format("{}x{}", info.param.width, info.param.height); });

}  // namespace
