/*
 * Builds the bottom bar from the shared cell configuration and keeps its red dots in step with it.
 * updateView() first drops the kinds of cell that are switched off and stores fresh dots, then
 * makes the cells, puts them in the bar and leaves the surplus to a pop-out behind a "more"
 * button. Nodes that belong to the entrance or exit are gathered in placed_. Taps leave as ids
 * through NOTIFY_CLICK_BUTTON, while changes come back through the public update methods. In a
 * match room nothing is built but the Back key listener, so those methods must cope with null
 * members.
 */
#include "Features/Hall/Navigate/NavigateModule.h"

#include "Core/Bridge/Analytics.h"
#include "Core/Preferences/MusicUtil.h"
#include "Core/Registry.h"
#include "Core/View/WindowUtil.h"
#include "Features/Hall/Navigate/HallButtons.h"
#include "Features/Hall/Navigate/HomeMoreFunctionPanel.h"
#include "Models/AppModel.h"
#include "Models/AppProtection.h"
#include "Models/Config/GameConfig.h"
#include "Models/Config/HallCells.h"
#include "Models/LocalStorageModel.h"
#include "Models/Novice/GreenHandModel.h"
#include "Models/RemoteModel.h"
#include "Platform/Engine/Scene/Animation.h"
#include "Platform/Engine/Scene/Clipping.h"
#include "Platform/Engine/Views.h"
#include "Records/Events/HallEvents.h"
#include "UI/Buttons/TintButton.h"
#include "UI/Widgets/NodeMoveAnim.h"

using namespace engine;

namespace {

using enum NavigateCellType;

constexpr int BACK = 4, QUICK_ENTER = 17, SHOP = 24;
constexpr float BAR_HEIGHT = 56;
constexpr float FIRST_CELL = 290, CELL_SPACING = 124, CELL_Y = 2;
constexpr float DROP = -104.5f;
/// The bar's buttons are 104 high from their foot: the pop-out opens a little above them, whose tops it would cover.
constexpr float PANEL_ABOVE = CELL_Y + 104 + 4;
constexpr Size SHOP_SIZE{196, 159}, QUICK_ENTER_SIZE{262, 105};
constexpr Point CART{124, 62};
constexpr float QUICK_ENTER_RIGHT = 28;
constexpr float MENU_SHOW_DELAY = 1.6f;

void report(int id) {
  playClick();
  dispatchEvent(NOTIFY_CLICK_BUTTON, id);
}

/// The left edge of the usable area, in design units.
float leftEdge() { return device().zeroXAdp / fitScale(); }

// Removes the kinds from the shared configuration itself, not just from this bar, so it has to run
// before the cells are made from that list.
void removeHiddenKinds() {
  const AppProtection* protection = AppProtection::getInstance();
  const std::pair<NavigateCellType, bool> switches[] = {{MoreGames, protection->isShowMoreGame()},
                                                        {Recommend, protection->isShowInvite()},
                                                        {Activities, protection->isShowActivity()},
                                                        {ShareForMoney, protection->isShowShare()}};
  for (const auto& [type, shown] : switches)
    if (!shown) config::removeCellInfoByType(type);
}

void updateRedDots() {
  // An entry without a cell or without a check is skipped, and the stored flag stays as it was.
  for (const HallEntry& entry : registry().hallEntries()) {
    if (entry.cell && entry.redDot) config::updateCellInfoRedDotByType(*entry.cell, entry.redDot());
  }
}

/// A light passes over `face` where `stencil` is drawn, every five seconds.
void addShine(Node* face, std::string_view stencil, std::string_view movement, Point at, bool once) {
  // The light shows only where the stencil image is more opaque than 0.05, so it keeps to the
  // outline of that image.
  auto* clip = place(create<ClipStencil>(sprite(stencil))).in(face);
  clip->stencil()->setPosition(at);
  clip->setAlphaThreshold(0.05f);
  auto* light = place(create<Animation>("Ani_pm_si_saoguang")).at(at - Point(0, 0)).in(clip);
  if (!once) return light->play(movement, Animation::Looping::Forever);
  // Each pass plays the movement once, stops it after 2 s and rests for 3 s. The name is copied
  // into a string because the step runs long after this call, when the view it came from may be
  // gone.
  const Action pass = act::sequence([light, name = std::string(movement)] { light->play(name); }, act::delay(2),
                                    [light] { light->stop(); }, act::delay(3));
  face->run(act::after(0.5, act::forever(pass)));
}

}  // namespace

NavigateModule::NavigateModule(bool entrance) : Node({device().width / fitScale(), BAR_HEIGHT}), entrance_(entrance) {
  // The Back key acts as the back button, in the tournament rooms too, where the bar itself stays empty.
  listenToBack([] {
    report(BACK);
    return true;
  });
  // Leaves menu_, animation_ and all the nodes below null and the cell list empty.
  if (models().getRemoteModel()->getInMatchRoom()) return;
  place(nineSlice("home/bg_hall_bottom_bar.png", size(), {400, 0, 1, 56})).anchor(Anchor::BottomLeft).in(this);
  menu_ = place(menu()).in(this);
  animation_ = place(group()).in(this);
  updateView();
}

void NavigateModule::onEnter() {
  tickOnce("showMenu", MENU_SHOW_DELAY, [] { dispatchEvent(NTF_SHOWMENU_ACTION); });
}

void NavigateModule::onExit() {
  // Cancels the pending menu event, so it is not sent once the bar has left the scene.
  unTickAll();
  removeAllEventListeners();
}

void NavigateModule::updateView() {
  for (Node* node : placed_) node->remove();
  placed_.clear();
  cells_.clear();
  more_ = nullptr;
  // The pop-out is a child of the module and is not listed in placed_, so it is removed on its
  // own.
  if (panel_) panel_->remove();
  panel_ = nullptr;

  addShop();
  config::getCurrNavigateCellInfo();
  removeHiddenKinds();
  updateRedDots();
  // Read again here, after the removals and the new dots, so that the cells are made from the
  // changed list.
  for (const NavigateCellInfo& info : config::getCurrNavigateCellInfo()) {
    cells_.push_back(create<NavigateModuleCell>(info));
  }
  onSetModuleCellPosition();
  addQuickEnter();
}

void NavigateModule::addShop() {
  auto face = group(SHOP_SIZE);
  place(create<Animation>("action/shopingGirl.json"))
      .at(SHOP_SIZE.width / 2, SHOP_SIZE.height / 2)
      .in(face)
      ->play("animation", Animation::Looping::Forever);
  // The cart's picture is also the stencil of the shine and both stand at CART, so the light falls
  // on the cart alone.
  place(sprite("home/icon_shop_car.png")).at(CART).in(face);
  addShine(face, "home/icon_shop_car.png", "Animation4", CART, false);
  place(sprite("home/bg_shop_name.png")).at(SHOP_SIZE.width / 2 + 10, 18).in(face);
  // The position is the button's centre: 196 / 2 + 8 puts it 106 to the right of the usable left
  // edge.
  auto* shop = place(create<TintButton>(face, [] { report(SHOP); }))
                   .at(leftEdge() + SHOP_SIZE.width / 2 + 8, SHOP_SIZE.height / 2 - 2)
                   .in(menu_);
  placed_.push_back(shop);
  shakeIn(shop, 0.2f);
}

// The "more" button takes the sixth place, so six cells still fit without it. With seven, five
// stay in the bar, "more" stands at 290 + 124 * 5 = 910 from the left edge, and two are left over.
// Those stay in cells_ without being placed; the pop-out makes its own cells from the
// configuration.
void NavigateModule::onSetModuleCellPosition() {
  const float left = leftEdge();
  const bool withMore = cells_.size() > CELLS_IN_BAR + 1;
  const std::size_t inBar = withMore ? CELLS_IN_BAR : cells_.size();
  for (std::size_t index = 0; index < inBar; ++index) {
    NavigateModuleCell* cell = cells_[index].get();
    place(cell).anchor(Anchor::Bottom).at(left + FIRST_CELL + CELL_SPACING * index, CELL_Y).in(animation_);
    placed_.push_back(cell);
    // The cells come in one after another: the first after 0.2 s, the fifth after 0.6 s, and
    // "more" follows at 0.7 s.
    shakeIn(cell, 0.2f + 0.1f * index);
  }
  if (withMore) addMoreButton(left + FIRST_CELL + CELL_SPACING * CELLS_IN_BAR);
}

void NavigateModule::addMoreButton(float x) {
  more_ = place(create<HallMenuFactory>(
                    "button/btn_more_function.png",
                    [this](MenuItem*) {
                      umeng::MobClickCpp::event("hall_more");
                      playClick();
                      more_->run(act::sequence(act::scaleTo(0.05f, 1.1f), act::scaleTo(0.05f, 1)));
                      // panel_ is set only at the end of addMoreButton(), but before any tap can
                      // get here.
                      panel_->setBgVisible();
                    },
                    false))
              .get();
  place(more_).at(x, CELL_Y + more_->height() / 2).in(animation_);
  placed_.push_back(more_);
  shakeIn(more_, 0.2f + 0.1f * CELLS_IN_BAR);
  moreTip_ = place(sprite("home/bg_more_function_tip.png")).at(more_->width() / 2, more_->height() + 6).in(more_);
  moreRedDot_ = place(sprite("common/icon_red_dot_new.png")).at(config::getModulePositionOnNode(more_)).in(more_);
  updateMoreRedDot();
  // Stands at the same x as the button. The panel's origin is the point it scales from, so it
  // seems to grow out of the button.
  panel_ = place(create<HomeMoreFunctionPanel>()).at(x, PANEL_ABOVE).z(10).in(this);
}

void NavigateModule::shakeIn(Node* node, float delay) const {
  if (entrance_) NodeMoveAnim::doAnimShakeY(node, DROP, delay);
}

// Works from the stored flags, so a change must be in the configuration before this is called. The
// dot shows as long as at least one cell in the pop-out has one.
void NavigateModule::updateMoreRedDot() {
  if (!moreRedDot_) return;
  const auto hidden = config::getLeftCellInfoInMoreFunction();
  moreRedDot_->setVisible(std::ranges::any_of(hidden, &NavigateCellInfo::redDot));
}

void NavigateModule::addQuickEnter() {
  const GreenHandConfig novice = models().getGreenHandModel()->getGreenHandConfig();
  const PLAYTYPE last = models().getLocalStorageModel()->getRecordPlayType();
  // The last played type counts only for a player with no beginner's rooms to go to. If rooms is
  // not empty and has_rookie_room is set, the plain button appears even when a type is stored.
  const bool remembered = (novice.rooms.empty() || !novice.has_rookie_room) && last != PLAYTYPE::None;
  auto face = sprite(remembered ? "button/btn_quick_enter_hall1.png" : "button/btn_hall_quick_enter.png");
  if (remembered) {
    const std::string text = game::getQuickEnterRoomTypeTxt(last);
    // With no picture for the type, roomTypeText_ stays null and updateQuickEnterTipVisible() does
    // nothing.
    if (!text.empty()) roomTypeText_ = place(sprite(text)).anchor(Anchor::Center).at(face->width() / 2, 20.5f).in(face);
  }
  addShine(face, "home/bg_quickstart_clip.png", "Animation5", {QUICK_ENTER_SIZE.width / 2, QUICK_ENTER_SIZE.height / 2},
           true);
  // The button is placed by its centre: 28 from the right edge plus half of 262 makes width - 159.
  auto* button = place(create<TintButton>(face, [] { report(QUICK_ENTER); }))
                     .at(width() - QUICK_ENTER_RIGHT - QUICK_ENTER_SIZE.width / 2, QUICK_ENTER_SIZE.height / 2)
                     .in(menu_);
  placed_.push_back(button);
  shakeIn(button, 0.3f);
  addNoviceHint(button);
}

// Places a finger 40 above the top of the quick entry and a bubble to its left. Both are always
// built, and the last line shows or hides them according to the remote model, so a later update
// only has to switch visibility.
void NavigateModule::addNoviceHint(Node* quickEnter) {
  const Point top = quickEnter->position() + Point(0, QUICK_ENTER_SIZE.height / 2);
  finger_ = place(sprite("icon/icon_small_finger_down.png")).scale(0.9f).at(top + Point(0, 40)).in(animation_);
  // The two moves cancel out, so the finger bobs by 13 every 1.2 s without drifting.
  finger_->run(act::forever(act::sequence(act::moveBy(0.6f, {0, -13}), act::moveBy(0.6f, {0, 13}))));
  auto text = label("点击这里进入游戏", 24, {171, 77, 44});
  // Four characters of the same size are measured for the line width, which breaks the
  // eight-character text into two lines. The width must be set before the bubble is sized, because
  // the text's height depends on it.
  const float wide = label("正正正正", 24)->width();
  text->setDimensions(wide);
  bubble_ = place(nineSlice("bg/bg_newuser_guide_bubble.png", {wide + 40, text->height() + 36}))
                .anchor(Anchor::Bottom)
                .at(top + Point(-110, 20))
                .in(animation_);
  place(text).at(bubble_->width() / 2, bubble_->height() / 2 + 6).in(bubble_);
  placed_.push_back(finger_);
  placed_.push_back(bubble_);
  updateNewUserGuideQuickEnter(models().getRemoteModel()->getHallQuickEnterNewUserGuide());
}

void NavigateModule::updateModuleCellRedDot(const CellRedDot& notice) {
  const NavigateCellType type = notice.type;
  const bool visible = notice.shown;
  // Stored first, because updateMoreRedDot() reads the configuration below.
  config::updateCellInfoRedDotByType(type, visible);
  for (std::size_t index = 0; index < cells_.size(); ++index) {
    if (cells_[index]->type() != type) continue;
    // From index 5 on a cell is not in the bar when there is a "more" button, so that button's dot
    // is worked out again instead. It is not simply set to visible: clearing one cell must not
    // hide the dot while another in the pop-out still has one. With exactly six cells more_ is
    // null and the sixth is updated directly.
    if (more_ && index >= CELLS_IN_BAR) {
      updateMoreRedDot();
    } else {
      cells_[index]->onUpdateRedDotInfo(visible);
    }
  }
  // The pop-out has cells of its own, which need the change as well.
  if (panel_) panel_->updateNavigateCellRedDot(notice);
}

void NavigateModule::onUpdateMoreFunctionTipStatus(bool open) {
  if (moreTip_) moreTip_->setFlippedY(open);
}

void NavigateModule::updateQuickEnterTipVisible(bool visible) {
  if (roomTypeText_) roomTypeText_->setVisible(visible);
}

void NavigateModule::updateNewUserGuideQuickEnter(bool visible) {
  if (finger_) finger_->setVisible(visible);
  if (bubble_) bubble_->setVisible(visible);
}

void NavigateModule::backAnimation() {
  // Only the nodes in placed_ move, by the negative DROP and so downwards; the bar's background
  // and the pop-out stay.
  for (Node* node : placed_) NodeMoveAnim::doAnimToY(node, DROP, 0.1f);
}
