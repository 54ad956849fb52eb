/*
 * Holds four pages built once and shows one at a time beside a column of tabs. A tap goes through
 * onMenuTagCall, which adds the sound, the bag's requests and the shop flag, and then to
 * SelectPage, which swaps the page. Closing runs doBackToScene, the slide and
 * onBackToSceneComplete, which asks by event to be removed. The flags in the shop model carry the
 * link between shop and bag across these steps.
 */
#include "Features/Account/UserCenter/UserCenterLayer.h"

#include "Core/Bridge/Analytics.h"
#include "Core/Preferences/MusicUtil.h"
#include "Core/Registry.h"
#include "Core/View/NodeFactories.h"
#include "Core/View/WindowUtil.h"
#include "Features/Account/UserCenter/RecordLayer.h"
#include "Features/Account/UserCenter/UserInfoPage.h"
#include "Models/AppModel.h"
#include "Models/Store/ShopModel.h"
#include "Platform/Engine/Views.h"
#include "Records/Events/AccountEvents.h"
#include "Records/Events/ConnectionEvents.h"
#include "Records/Events/HallEvents.h"
#include "Records/Events/ProfileEvents.h"
#include "UI/Bars/RoomTopMenu.h"
#include "UI/Lists/TitleBtns.h"
#include "UI/Numbers/CurrencyPanel.h"

using namespace engine;

namespace {

constexpr float SLIDE = 0.3f;
constexpr int REPORT_BAG = 1140;

/// An add-on of another area, or an empty page until it is there.
RefPtr<Node> pageOf(std::string_view addOn) { return registry().has(addOn) ? registry().createAddOn(addOn) : group(); }

}  // namespace

UserCenterLayer::UserCenterLayer() : ModalLayer(Color::Clear) {
  // Paired with the true sent in onExit.
  dispatchEvent(NTF_NAVIGATE_VISIBLE, false);
  const float scale = fitScale();
  const float left = device().zeroXAdp;
  place(util::fullScreenSprite("bg/bg_without_tree.jpg")).in(this);

  auto* top = place(create<RoomTopMenu>(TOPMENUTYPE::UserCenter)).z(10).in(this);
  // The page's own Back slides it out; the bar's button keeps its own way home.
  top->listenToBack(nullptr);
  top->setTitle("usercenter/txt_usercenter.png", {-8, 0});
  top->getMoneyPanel()->setX(top->getMoneyPanel()->position().x - 41);
  top->getCoinPanel()->setX(top->getCoinPanel()->position().x - 53);

  place(sprite("game/bg_game_right_new.png")).anchor(Anchor::TopRight).at(device().width, device().height).in(this);
  // The body is laid out in design units from the top left, under the bar.
  Node* body = place(group(util::WindowUtil::sizeDesign))
                   .anchor(Anchor::TopLeft)
                   .scale(scale)
                   .at(left, device().height)
                   .in(this);
  // The grounds reach down to the body's bottom, 10 above the screen's, on a screen taller than the design too.
  const float groundHeight = device().height / scale - 110;
  place(nineSlice("usercenter/bg_blue_gradual.png", {241, groundHeight})).anchor(Anchor::TopLeft).at(10, 620).in(body);
  place(nineSlice("usercenter/bg_user_info.png", {1025, groundHeight})).anchor(Anchor::TopLeft).at(252, 620).in(body);
  tabs_ =
      place(create<TitleBtnsVerticalYellow>(std::vector<std::string>{"我的信息", "我的特权", "我的战绩", "我的背包"},
                                            [this](int tab) { onMenuTagCall(tab); }))
          .anchor(Anchor::Top)
          .at(10 + 241.f / 2, 606)
          .in(body);
  container_ = place(group(util::WindowUtil::sizeDesign)).in(body);

  // The order must follow PAGE and the tab captions, as one index serves them all. The references
  // held here keep a page alive while it is out of the container.
  pages_ = {create<UserInfoPage>(), pageOf("UserVIPLayer"), create<RecordLayer>(), pageOf("UserPropLayer")};
  // Needs container_, tabs_ and pages_ ready. current_ is still -1, so the first page is not taken
  // for the one already shown.
  SelectPage(Information);

  models().getShopModel()->setOpenShopFromUserCenter(false);
  listenToBack([this] {
    doBackToScene();
    return true;
  });
}

// Starts one screen width to the left of its resting place and slides back to it.
void UserCenterLayer::onEnter() {
  ModalLayer::onEnter();
  const Point home = position();
  setPosition(home - Point(device().width, 0));
  run(act::moveTo(SLIDE, home));
}

void UserCenterLayer::onExit() {
  ModalLayer::onExit();
  dispatchEvent(NTF_NAVIGATE_VISIBLE, true);
  removeAllEventListeners();
}

void UserCenterLayer::onMenuTagCall(int index) {
  playClick();
  if (index == Bag) {
    reportAction(REPORT_BAG);
    dispatchEvent(EVT_GET_PROPS_INFO, true);
  } else {
    // Leaving the bag by a tab gives up the way back to the shop. A page chosen through SelectPage
    // directly does not touch this flag.
    models().getShopModel()->setOpenBagFromShop(false);
  }
  SelectPage(index);
}

void UserCenterLayer::SelectPage(int index) {
  if (index == current_ || index < 0 || index >= PAGES) return;
  current_ = index;
  container_->removeChildren();
  container_->add(pages_[index]);
  tabs_->setCurNum(index);
  // The records are counted anew once the page is in place.
  if (index == Records) run(act::after(0, [] { dispatchEvent(NTF_RECORD_UPDATE); }));
}

void UserCenterLayer::doBackToScene() {
  // The first call finds false and goes on; a second tap during the slide finds true and stops, so
  // removal is asked for once.
  if (std::exchange(leaving_, true)) return;
  run(act::sequence(act::moveTo(SLIDE, {-device().width, 0}), [this] { onBackToSceneComplete(); }));
}

// The payload true marks a close from the bag, the one case in which the shop may open again.
// After the event no member is read, since its listener closes this page.
void UserCenterLayer::onBackToSceneComplete() {
  if (current_ == Bag) {
    dispatchEvent(NTF_REMOVE_USERCENTER, true);
  } else {
    dispatchEvent(NTF_REMOVE_USERCENTER);
  }
  models().getShopModel()->setOpenShopFromUserCenter(false);
}
