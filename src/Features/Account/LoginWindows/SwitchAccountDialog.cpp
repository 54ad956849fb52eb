/*
 * Shows the saved accounts as a column of rows that can be tapped or slid to the left to uncover a
 * delete button. The rows hold no pointers to one another; they broadcast events carrying a row
 * index, and each keeps its own copy of whether some row is open and which one. A touch runs from
 * touchBegan through touchMoved to touchEnded, which snaps the slider open or shut and, for a tap,
 * raises the switch flag and requests a login. Deleting erases the stored record before the row
 * leaves, so the dialog can reread the store to learn whether the list is now empty.
 */
#include "Features/Account/LoginWindows/SwitchAccountDialog.h"

#include <fmt/format.h>

#include "Core/CommonWindowMediator.h"
#include "Core/Preferences/MusicUtil.h"
#include "Core/Util/TimeUtil.h"
#include "Core/View/WindowUtil.h"
#include "Features/Account/LoginWindows/AccountCues.h"
#include "Models/AppModel.h"
#include "Models/Config/Decorations.h"
#include "Models/LocalStorageModel.h"
#include "Models/Store/VIPModel.h"
#include "Models/UserModel.h"
#include "Platform/Engine/Base/Log.h"
#include "Platform/Engine/Scene/Clipping.h"
#include "Platform/Engine/Views.h"
#include "Platform/Engine/Widgets/ScrollView.h"
#include "Records/Events/LoginEvents.h"
#include "Records/Events/ProfileEvents.h"
#include "Records/PropIds.h"
#include "UI/Buttons/LabelButton.h"
#include "UI/Players/Head.h"
#include "UI/Players/HeadFrame.h"
#include "UI/Players/Nickname.h"

using namespace engine;

namespace {

// A slider released left of CLOSE_LIMIT snaps open; at the limit or right of it, it goes back to
// 0.
constexpr float ROW_GAP = 5, CLOSE_LIMIT = -40, HOLD_MILLISECONDS = 50;
constexpr float SLIDE_BACK_SECONDS = 0.3f, REMOVE_SECONDS = 0.1f;
constexpr Size LIST{757, 344};
constexpr Color HINT_INK{46, 171, 245}, NAME_INK{214, 112, 4}, PLAIN_NICK_INK{144, 83, 18};

// Scaled because it is compared with raw touch positions, not with row units.
float tapDistance() { return 50 * fitScale(); }

}  // namespace

AccountCell::AccountCell(ZZACCOUNTINFO account, int index) : Node(SIZE), account_(std::move(account)), index_(index) {
  place(nineSlice("bg/bg_bottom_rod.png", SIZE)).anchor(Anchor::Bottom).at(SIZE.width / 2, 0).in(this);
  addSlider();
  selection_ = place(sprite("common/bg_select_frame.png")).hidden().centeredIn(this);
  listenToTouches({.began = [this](const Touch& touch) { return touchBegan(touch); },
                   .moved = [this](const Touch& touch) { touchMoved(touch); },
                   .ended = [this](const Touch& touch) { touchEnded(touch); },
                   .cancelled = [this](const Touch& touch) { touchEnded(touch); }});
}

void AccountCell::addSlider() {
  // The stencil lies round the clip's origin, so the clip sits at the row's centre.
  auto* clip = place(create<ClipStencil>(nineSlice("bg/bg_bottom_rod.png", SIZE, {15, 15, 90, 82})))
                   .cascading()
                   .centeredIn(this);
  clip->setAlphaThreshold(0.5f);
  // Undoes the centring of the clip: shifting by (-378.5, -56) brings the origin back to the row's
  // lower left corner, so slider x 0 means closed and children use plain row coordinates.
  Node* rail = place(group(SIZE)).at(-SIZE.width / 2, -SIZE.height / 2).cascading().in(clip);
  slider_ = place(group(SIZE)).cascading().in(rail);
  const float middle = SIZE.height / 2;
  Head* head = place(create<Head>(HEAD_STYLE::WithoutFrame)).at(70, middle + 2).in(slider_);
  head->updateAvatar(account_.avatar, account_.avatarUrl);
  place(create<HeadFrame>(account_.headFrameType, Head::DEFAULT_SIZE)).at(70, middle + 2).in(slider_);

  const bool redName = isPrivilegeValid(PrivilegeId::ColouredNick);
  auto* name = place(create<VIPNameplateNode>()).anchor(Anchor::Left).at(132, 64).in(slider_);
  name->updateNameplateFrame(account_.vipType, account_.vipLevel, account_.vipYearStatus,
                             isPrivilegeValid(PrivilegeId::Nameplate));
  name->setNameplateView(account_.nickName, 28, account_.vipType, redName, 0.9f,
                         fmt::format("（{}）", account_.userId));
  // White from the config is replaced by the brown ink, for the nickname and the id alike.
  if (config::getVIPNickColor(account_.vipType, redName) == Color::White) {
    name->setSpecialColor(PLAIN_NICK_INK);
    name->setIDColor(PLAIN_NICK_INK);
  }
  place(label(fmt::format("用户名：{}", account_.accountName), 22, NAME_INK))
      .anchor(Anchor::Left)
      .at(132, 40)
      .in(slider_);
  if (account_.userId == models().getUserModel()->getMyUserId()) {
    place(sprite("icon/icon_cur_select.png")).at(671, middle + 2).in(slider_);
  }
  auto button = LabelButton::createClickedGrayButton("icon/icon_txt_del.png", [this] { forget(); });
  button->setPressedTint({166, 166, 166});
  // Starts at x 756, one unit inside the right edge, so the clip hides nearly all of it while the
  // row is closed. With the slider at -121 its left edge comes to 635.
  delete_ = place(button).anchor(Anchor::Left).at(SIZE.width - 1, middle).hidden().inMenuOf(slider_);
}

bool AccountCell::isPrivilegeValid(int id) const {
  const std::int64_t now = util::TimeUtil::SecondToNow();
  return std::ranges::any_of(account_.privileges, [&](const ZAWARDPROPINFO& privilege) {
    // The deadline must lie strictly in the future; a privilege that ends this very second no
    // longer counts.
    return privilege.id == id && privilege.deadlinetime > now;
  });
}

// Exact comparison of floats works for a drag because touchMoved clamps to this same constant.
bool AccountCell::isOpen() const { return slider_->x() == OPEN_X; }

void AccountCell::onEnter() {
  // Heard by every row, so while one slider is moving no row accepts a new touch.
  addEventListener(MOVE_BEGIN, [this](int) { touchEnabled_ = false; });
  addEventListener(MOVE_END, [this](int) { touchEnabled_ = true; });
  addEventListener(NON_ROIGINAL_POS, [this](int index) {
    allClosed_ = false;
    openIndex_ = index;
    if (index == index_) delete_->setVisible(true);
  });
  // All rows note that nothing is open any more, but just the one whose index was sent hides its
  // button and slides back.
  addEventListener(RESET_ROIGINAL_POS, [this](int index) {
    allClosed_ = true;
    if (index != index_) return;
    delete_->setVisible(false);
    slideTo(0, SLIDE_BACK_SECONDS);
  });
  // The older rows lie below the removed one, and close up under the newer ones.
  addEventListener(REMOVE_CELL, [this](int index) {
    allClosed_ = true;
    // Indices are not renumbered after a removal, and index 0 is the bottom row. If row 1 of 0, 1,
    // 2 goes, row 0 moves up by 112 + 5 = 117 and row 2 stays.
    if (index_ < index) run(act::moveBy(SLIDE_BACK_SECONDS, {0, SIZE.height + ROW_GAP}));
  });
}

void AccountCell::onExit() {
  removeAllEventListeners();
  unscheduleAll();
}

// Returning false declines the touch, so no move or end is handled for it. That is why a press
// made while a row is open closes that row and does nothing more.
bool AccountCell::touchBegan(const Touch& touch) {
  if (!touchEnabled_ || !worldBox().contains(touch.location) || !isVisible()) return false;
  // The open row's delete button takes its own taps.
  if (delete_->isVisible() && delete_->worldBox().contains(touch.location)) return false;
  tap_ = true;
  moved_ = false;
  touchStart_ = touch.location;
  sliderStart_ = slider_->position();
  playClick();
  if (!allClosed_) {
    dispatchEvent(RESET_ROIGINAL_POS, openIndex_);
    return false;
  }
  pressTime_ = util::TimeUtil::MillisecondToNow();
  schedule(&AccountCell::checkHold);
  return true;
}

// Runs repeatedly after a press. The frame appears once the finger has rested for more than 50 ms,
// and any movement before that cancels it, so a swipe does not flash the selection.
void AccountCell::checkHold() {
  if (moved_) return unschedule(&AccountCell::checkHold);
  if (util::TimeUtil::MillisecondsSince(pressTime_) <= HOLD_MILLISECONDS) return;
  selection_->setVisible(true);
  unschedule(&AccountCell::checkHold);
}

void AccountCell::touchMoved(const Touch& touch) {
  moved_ = true;
  // Outside both the row and its shifted slider the drag is ignored, and the slider stays where it
  // last was.
  if (!slider_->worldBox().contains(touch.location) && !worldBox().contains(touch.location)) return;
  selection_->setVisible(false);
  // Converts screen travel to row units: if the row is drawn 1514 wide, a drag of 100 becomes 100
  // * 757 / 1514 = 50. The clamp keeps the result between fully open and closed.
  const float dx = (touch.location.x - touchStart_.x) * SIZE.width / worldBox().width;
  slider_->setPosition({std::clamp(sliderStart_.x + dx, OPEN_X, 0.0f), sliderStart_.y});
  // Never set back to true during the same touch, so dragging far out and returning does not count
  // as a tap.
  if (std::abs(touch.location.x - touchStart_.x) > tapDistance()) tap_ = false;
}

void AccountCell::touchEnded(const Touch& touch) {
  unschedule(&AccountCell::checkHold);
  selection_->setVisible(false);
  const float dx = std::abs(touch.location.x - touchStart_.x);
  // Duration grows with the finger's travel: 0.4 * 757 is 302.8, so a travel of 151.4 gives half a
  // second.
  const float seconds = dx / (0.4f * SIZE.width);
  const float x = slider_->x();
  // Released at -41 it opens, at -40 it closes. At exactly OPEN_X there is nothing left to slide,
  // so the open state is announced directly; at 0 nothing needs doing.
  if (x > OPEN_X && x < CLOSE_LIMIT) {
    slideTo(OPEN_X, seconds);
  } else if (x >= CLOSE_LIMIT && x < 0) {
    slideTo(0, seconds);
  } else if (x == OPEN_X) {
    dispatchEvent(NON_ROIGINAL_POS, index_);
  }
  if (tap_ && worldBox().contains(touch.location) && dx < tapDistance()) {
    models().getLocalStorageModel()->setSwitchAccount(true);
    dispatchEvent(NTF_USERCENTER_RETURNTO_HOME);
    dispatchEvent(EVT_COMMON_LOGIN);
  }
}

// MOVE_BEGIN and MOVE_END must stay paired, because the first blocks touches in all rows and the
// second frees them. The open state is announced only after arrival, which is when the delete
// button becomes visible.
void AccountCell::slideTo(float x, float seconds) {
  dispatchEvent(MOVE_BEGIN, index_);
  slider_->run(act::sequence(act::moveTo(seconds, {x, slider_->y()}), [this, x] {
    dispatchEvent(MOVE_END, index_);
    if (x == OPEN_X) dispatchEvent(NON_ROIGINAL_POS, index_);
  }));
}

void AccountCell::forget() {
  // The record goes before the animation, so it is already missing from the store when REMOVE_CELL
  // makes the dialog read the list again.
  models().getLocalStorageModel()->removeRecordAccountInfo(account_.userId);
  run(act::sequence(act::moveBy(REMOVE_SECONDS, {-SIZE.width, 0}), [this] {
    // Taking the row out of its parent may release the last reference, yet index_ is still read
    // afterwards; this reference keeps the row alive until the callback ends.
    RefPtr<Node> keep(this);
    Node::remove();
    dispatchEvent(REMOVE_CELL, index_);
  }));
}

SwitchAccountDialog::SwitchAccountDialog()
    : CommonBaseDialog({840, 622}, "账号切换"), accounts_(models().getLocalStorageModel()->getRecordAccountInfo()) {
  hint_ = place(label("向左滑动可删除账号，最多可缓存三个账号", 24, HINT_INK))
              .anchor(Anchor::TopLeft)
              .at(62, 173)
              .hidden()
              .in(container());
  place(LabelButton::createLabelButton(
            "注册账号",
            [] {
              dispatchEvent(NTF_LOGIN_DIALOG, LoginDialogId::Register);
              dispatchEvent(NTF_LOGIN_DIALOG_REMOVE, LoginDialogId::SwitchAccount);
            },
            {7, 177, 27}, 26))
      .at(680, 103)
      .inMenuOf(container());
  place(LabelButton::createDisabledButton(LabelButtonStyle::BlueMNew, "添加其它账号", 288,
                                          [] {
                                            dispatchEvent(NTF_LOGIN_DIALOG, LoginDialogId::Account);
                                            dispatchEvent(NTF_LOGIN_DIALOG_REMOVE, LoginDialogId::SwitchAccount);
                                          }))
      .at(boxWidth() / 2, 100)
      .inMenuOf(container());
  place(LabelButton::createLabelButton(
            "使用通用版本", [] { openWindow(UseCommonVersionMediator::NAME); }, {7, 177, 27}, 24))
      .at(boxWidth() / 2, 40)
      .inMenuOf(container());
  // Leaves list_ null and the swipe hint hidden, as there is nothing to slide.
  if (accounts_.empty()) {
    showEmptyTip();
    return;
  }

  list_ = place(create<ScrollView>(LIST)).at((boxWidth() - LIST.width) / 2 + 1, 183).in(container());
  list_->setTouchEnabled(false);
  const auto count = static_cast<float>(accounts_.size());
  // Gaps lie between rows, hence one fewer than rows: three accounts need 3 * 112 + 2 * 5 = 346,
  // slightly more than the 344 of the visible list.
  list_->setInnerSize({LIST.width, count * AccountCell::SIZE.height + (count - 1) * ROW_GAP});
  // The oldest at the bottom, the newest on top.
  for (std::size_t i = 0; i < accounts_.size(); ++i) {
    const float y = static_cast<float>(i) * (AccountCell::SIZE.height + ROW_GAP);
    place(create<AccountCell>(accounts_[i], static_cast<int>(i))).at(0, y).in(list_->content());
  }
  list_->setOffset(list_->minOffset());
  hint_->setVisible(true);
}

void SwitchAccountDialog::onEnter() {
  CommonBaseDialog::onEnter();
  // The rows close the gap themselves, so the list is not rebuilt; the fresh copy serves to notice
  // when the last account has gone.
  addEventListener(REMOVE_CELL, [this](int) {
    accounts_ = models().getLocalStorageModel()->getRecordAccountInfo();
    if (accounts_.empty()) showEmptyTip();
  });
}

void SwitchAccountDialog::showEmptyTip() {
  hint_->setVisible(false);
  // Builds the tip once, however often it is asked for.
  if (emptyTip_) return;
  emptyTip_ = place(group()).in(container());
  place(sprite("icon/icon_cat.png")).at(boxWidth() / 2, 410).in(emptyTip_);
  place(label("该设备没有可切换的账号，请登录其它账号！", 36, DialogInk::Blue)).at(boxWidth() / 2, 255).in(emptyTip_);
}
