/*
 * Draws a returning player's gifts as one login panel and a scrolling row of play gifts, with a
 * countdown below. The dialog's updateView discards the items and builds new ones from the info it
 * is given, and each item works out its look from its own task. Taps travel as events: a claim
 * goes out for others to carry out, while a tap on a bag comes back to the dialog, which shows the
 * tip. The dialog does not remove itself but asks for it with NTF_REMOVE_USERCOMEBACK.
 */
#include "Features/Rewards/Activities/UserComebackDialog.h"

#include <fmt/format.h>

#include "Core/Bridge/Analytics.h"
#include "Core/Preferences/MusicUtil.h"
#include "Core/Registry.h"
#include "Core/Util/RandomUtil.h"
#include "Core/Util/TimeUtil.h"
#include "Core/View/EffectUtil.h"
#include "Core/View/NodeFactories.h"
#include "Core/View/WindowUtil.h"
#include "Models/AppModel.h"
#include "Models/Rewards/UserComebackModel.h"
#include "Platform/Engine/Views.h"
#include "Platform/Engine/Widgets/ScrollView.h"
#include "Records/Events/ConnectionEvents.h"
#include "Records/Events/PopUpEvents.h"
#include "Records/Events/RewardEvents.h"
#include "UI/Buttons/LabelButton.h"
#include "UI/Buttons/TintButton.h"

using namespace engine;

namespace {

constexpr Size ITEM{212, 320}, CLAIM{132, 39};
constexpr float PLAY_ROW_WIDTH = 605, PLAY_ROW_HEIGHT = 300, PLAY_STEP = 206;
constexpr float REMAINING_SECONDS = 60;
constexpr float FRAME_SECONDS = 0.15f;
// Each bag picks one of these waits at random, so that bags side by side do not move in step.
constexpr float PAUSES[] = {1.0f, 1.5f, 2.0f, 2.5f, 2.3f, 1.7f, 1.3f, 0.5f};
constexpr Color GOT_INK{229, 174, 124}, WAIT_INK{230, 149, 0}, TEXT_INK{162, 99, 58}, TIME_INK{197, 200, 255};
constexpr Color PRESSED{166, 166, 166}, NOT_YET{212, 217, 220};

namespace Report {
constexpr int Shown = 1300, Closed = 1301, Claim = 1302, Start = 1303;
}

std::string remainingText(int seconds) {
  return fmt::format("剩余:{}", util::TimeUtil::SecondsConverttoDHMStr(seconds));
}

// Builds a new face at each call, because each state of the claim button needs a node of its own.
RefPtr<Node> claimFace(bool canGet) {
  if (!canGet) {
    auto face = nineSlice("usercomeback/btn_bg_already_get.png", CLAIM, Rect(21.5f, 19, 1, 1));
    place(label("领取奖励", 22, WAIT_INK)).centeredIn(face);
    return face;
  }
  auto face = nineSlice("usercomeback/btn_bg_canget.png", CLAIM, Rect(44.5f, 20.5f, 1, 1));
  place(styledLabel("领取奖励", "txt/fnt_yellow_2.fnt")).scale(0.76f).centeredIn(face, {0, 4});
  return face;
}

}  // namespace

// ---- One gift ----

ComebackGiftItem::ComebackGiftItem(const TaskList& task, int giftGroup) : Node(ITEM), task_(task), group_(giftGroup) {
  // A login gift keeps this anchor; the play row sets the lower left corner instead.
  setAnchor(Anchor::Bottom);
  place(nineSlice("usercomeback/bg_comeback_round2.png", ITEM, Rect(105.5f, 90, 1, 1))).centeredIn(this);
  const std::string picture = giftGroup == ComebackGroup::Login ? "usercomeback/icon_bag_green.png"
                                                                : UserComebackModel::getComebackGameBagRes(task.id);
  // Without a picture the item has neither bag nor animation, and updateView and isBagAnimated
  // test for that.
  if (!picture.empty()) {
    bag_ = place(LabelButton::createClickedGrayButton(picture, [this] { onBagClick(); }))
               .at(ITEM.width / 2, ITEM.height / 2)
               .inMenuOf(this);
    animation_ = place(group()).centeredIn(this);
  }
  place(label(task.desc.empty() ? "登录领取" : task.desc, 26)).at(106, 271).in(this);
  // The pressed look is the claimable face darkened, and the face for false serves as the disabled
  // one.
  auto pressed = claimFace(true);
  pressed->setColor(PRESSED);
  claim_ = place(create<Button>(claimFace(true), pressed, claimFace(false), [this] { onMenuClick(); }))
               .anchor(Anchor::Center)
               .at(106, 59)
               .inMenuOf(this);
  received_ = place(nineSlice("usercomeback/btn_bg_already_get.png", {132, 37}, Rect(22.5f, 0, 1, 37)))
                  .anchor(Anchor::Center)
                  .at(106, 59)
                  .hidden()
                  .in(this);
  place(label("已领取", 22, GOT_INK)).centeredIn(received_);
  stamp_ = place(sprite("usercomeback/icon_get_awarded.png")).at(106, 159).hidden().in(this);
  // Comes last because it sets the state of the nodes made above.
  updateView(task);
}

// Sorts a task into three states. Not taken with extra other than 0 gives an enabled button; not
// taken with extra 0 gives a disabled, tinted one; any other status hides the button, shows the
// plate and the stamp and dims the bag. The old animation is cleared first, so repeated calls do
// not stack frames.
void ComebackGiftItem::updateView(const TaskList& task) {
  task_ = task;
  if (animation_) {
    animation_->removeChildren();
    animation_->stopActions();
  }
  const bool taken = task.status != TaskList::RewardNotTaken;
  claim_->setVisible(!taken);
  claim_->setEnabled(!taken && task.extra != 0);
  claim_->setColor(!taken && task.extra == 0 ? NOT_YET : Color::White);
  received_->setVisible(taken);
  stamp_->setVisible(taken);
  if (!bag_) return;
  // 102 of 255 is 40 percent opacity.
  bag_->setOpacity(taken ? 102 : 255);
  bag_->setVisible(true);
  if (taken) return;
  // The bag itself gives way to its animation, which starts from its first frame.
  const std::string prefix = UserComebackModel::getComebackGameActionRes(group_, task.id);
  const int frames = UserComebackModel::getComebackGameActionNums(group_, task.id);
  // Frame 0 gives the sprite its first picture; then the file's frames and the chosen pause repeat
  // without end.
  auto* frame = place(sprite(fmt::format("{}0.png", prefix))).in(animation_);
  const float pause = PAUSES[util::RandomUtil::RandomNumber(0, std::ssize(PAUSES) - 1)];
  frame->run(act::forever(act::sequence(util::GetAnimationFromFile(prefix, frames, FRAME_SECONDS), act::delay(pause))));
}

// updateView empties the group and fills it again only for a gift not yet taken, so its children
// tell the state.
bool ComebackGiftItem::isBagAnimated() const { return animation_ && !animation_->children().empty(); }

void ComebackGiftItem::onMenuClick() {
  reportAction(Report::Claim);
  // The group becomes the gift's mainid and the task's id its attachedid, the pair that the claim
  // request is made with.
  dispatchEvent(EVT_USERCOMEBACK_REWARD, {group_, task_.id});
}

// The dialog that holds this item listens for the event, so the item needs no pointer to it.
void ComebackGiftItem::onBagClick() { dispatchEvent(NTF_SHOW_COMEBACK_REWARD_TIP, {group_, task_.id}); }

// ---- The dialog ----

UserComebackDialog::UserComebackDialog(ZZUSERCOMEBACKINFO info)
    : info_(std::move(info)), remaining_(info_.awardEndtime) {
  panel_ = place(sprite("usercomeback/bg_comeback.png")).at(device().center).scale(fitScale()).in(this);
  const Size size = panel_->size();
  place(sprite("usercomeback/icon_comeback_ribbon.png")).at(size.width / 2 - 250, size.height - 40).in(panel_);
  place(sprite("usercomeback/icon_comeback_ribbon.png"))
      .flippedX()
      .at(size.width / 2 + 250, size.height - 40)
      .in(panel_);
  place(sprite("usercomeback/btn_comeback_title.png")).at(size.width / 2, size.height - 40).in(panel_);
  loginPanel_ = place(nineSlice("usercomeback/bg_comeback_round1.png", {217, 262}, Rect(26.5f, 0, 1, 317)))
                    .anchor(Anchor::Top)
                    .at(203, size.height - 164)
                    .in(panel_);
  playPanel_ = place(nineSlice("usercomeback/bg_comeback_round1.png", {632, 262}, Rect(26.5f, 0, 1, 317)))
                   .anchor(Anchor::Top)
                   .at(size.width - 404, size.height - 164)
                   .in(panel_);
  // An end time of 0 means there is no countdown to show, and the label stays hidden.
  remainingLabel_ = place(label(remainingText(remaining_), 21, TIME_INK))
                        .anchor(Anchor::Left)
                        .at(size.width / 2 + 116, 45)
                        .visible(info_.awardEndtime != 0)
                        .in(panel_);
  place(label("活动期间每天登录可以获得奖励。奖励及任务进度每天0点刷新，记得及时领取哦~", 20, TEXT_INK))
      .at(size.width / 2, 132)
      .in(panel_);
  // The argument is a copy, so moving it back into info_ inside the call does no harm.
  updateView(info_);
  dispatchEvent(EVT_USERCOMEBACK_STARTED);
  dispatchEvent(EVT_ACTIVITY_VIEW_ONSCREEN);

  place(LabelButton::createClickedGrayButton(
            "button/btn_purple_close.png", [this] { onClose(); }, true))
      .at(size.width - 29, size.height - 96)
      .inMenuOf(panel_);
  place(LabelButton::createDisabledButton(LabelButtonStyle::YellowMNew, "开始游戏", 250, [this] { onStart(); }))
      .scale(0.9f)
      .at(size.width / 2, 65)
      .inMenuOf(panel_);
  listenToBack([this] {
    onClose();
    return true;
  });
  reportAction(Report::Shown);
}

// Starts the fade, the countdown and the listener each time the dialog enters the scene; onExit
// stops the timer and the listener, so neither is doubled on a return.
void UserComebackDialog::onEnter() {
  ModalLayer::onEnter();
  setOpacity(0);
  EffectUtil::doFadeInAndMoveAction(this, 0.3f, 147, 0);
  // The panel's fade has to reach the pictures and labels nested in it, so this comes before the
  // fade starts.
  EffectUtil::setEnableRecursiveCascading(panel_, true);
  EffectUtil::doFadeInAndScaleTo(panel_, 0.3f, 255, 1.05f * fitScale(), fitScale());
  tick(&UserComebackDialog::onRemainingTick, this, REMAINING_SECONDS);
  addEventListener(NTF_SHOW_COMEBACK_REWARD_TIP, &UserComebackDialog::onShowRewardTip);
}

void UserComebackDialog::onExit() {
  unTickAll();
  removeAllEventListeners();
  ModalLayer::onExit();
}

// The item lists and playScroll_ point to nodes that removeChildren takes away, so they are reset
// at once and filled again below. An open tip is a child of panel_ and outlasts the rebuild.
void UserComebackDialog::updateView(ZZUSERCOMEBACKINFO info) {
  info_ = std::move(info);
  loginPanel_->removeChildren();
  playPanel_->removeChildren();
  loginItems_.clear();
  playItems_.clear();
  playScroll_ = nullptr;

  const Size login = loginPanel_->size();
  // Raised above the gifts, which are added later and would otherwise be drawn over the heading.
  place(sprite("usercomeback/txt_login_gift.png")).at(login.width / 2, login.height).z(1).in(loginPanel_);
  for (const TaskList& task : info_.first.tasks) {
    loginItems_.push_back(
        place(create<ComebackGiftItem>(task, ComebackGroup::Login)).at(login.width / 2, -60).in(loginPanel_));
  }

  const Size play = playPanel_->size();
  place(sprite("usercomeback/txt_play_gift.png")).scale(0.9f).at(play.width / 2, play.height).z(1).in(playPanel_);
  playScroll_ =
      place(create<ScrollView>(Size{PLAY_ROW_WIDTH, PLAY_ROW_HEIGHT}, Direction::Horizontal)).at(2, -60).in(playPanel_);
  const auto& tasks = info_.second.tasks;
  // Three gifts need 206 * 3 + 6 = 624 and five need 1036, against a row 605 wide.
  const float inner = PLAY_STEP * std::ssize(tasks) + 6;
  playScroll_->setInnerSize({inner, PLAY_ROW_HEIGHT});
  for (std::size_t i = 0; i < tasks.size(); ++i) {
    auto* item = place(create<ComebackGiftItem>(tasks[i], ComebackGroup::Play))
                     .anchor(Anchor::BottomLeft)
                     .at(PLAY_STEP * i, 1)
                     .in(playScroll_->content());
    playItems_.push_back(item);
  }
  // Up to three gifts fit the panel, which is 632 wide, so the view takes the full inner width and
  // nothing is left to scroll. From four on it keeps its 605 and scrolls.
  if (tasks.size() <= 3) {
    playScroll_->setSize({inner, PLAY_ROW_HEIGHT});
    playScroll_->setBounces(false);
  }
}

void UserComebackDialog::onRemainingTick() {
  // Ends the timer before a time below one second is written: 30 left becomes -30 after its tick,
  // and the next tick stops here.
  if (remaining_ < 1) return unTick(&UserComebackDialog::onRemainingTick, this);
  remainingLabel_->setText(remainingText(remaining_));
  remaining_ -= static_cast<int>(REMAINING_SECONDS);
}

// Shows what a gift holds beside its bag. Each reason to give up, such as an unknown group or a
// task that is not in the row, returns before the old tip is touched.
void UserComebackDialog::onShowRewardTip(const ComebackGift& gift) {
  if (!registry().has("VipRewardNode")) return;
  const std::vector<ZZPROPINFO> rewards =
      models().getUserComebackModel()->getRewardListById(gift.mainid, gift.attachedid);
  ValueList props;
  for (const ZZPROPINFO& prop : rewards) props.push_back(ValueMap{{"id", prop.id}, {"num", prop.num}});
  Point at;
  Point anchor = Anchor::BottomLeft;
  bool pointsLeft = true;
  if (gift.mainid == ComebackGroup::Login) {
    at = {100, 411};
  } else if (gift.mainid == ComebackGroup::Play) {
    // playItems_ holds the items of the latest updateView, so the search by task id meets only
    // nodes still in the row.
    const auto item =
        std::ranges::find(playItems_, gift.attachedid, [](ComebackGiftItem* it) { return it->task().id; });
    if (item == playItems_.end()) return;
    pointsLeft = gift.attachedid == 0;
    if (!pointsLeft) anchor = Anchor::BottomRight;
    // Task 0 opens its tip to the right from 30 inside the item; other tasks hang it to the left
    // from 162. For an item at 206, 1 with another id, the tip's lower right corner is at 718,
    // 411.
    at = (*item)->position() + Point{pointsLeft ? 30.f : 162.f, 220} + Point{350, 190};
  } else {
    return;
  }
  // Removed only now that a new tip is certain, so there is one at a time.
  if (tip_) tip_->remove();
  // The node receives the side as the value of yearCard, which is true for the login gift and for
  // task 0.
  tip_ = place(registry().createAddOn("VipRewardNode", ValueMap{{"props", props}, {"yearCard", pointsLeft}}))
             .anchor(anchor)
             .at(at)
             .in(panel_);
}

void UserComebackDialog::onClose() {
  reportAction(Report::Closed);
  // Sent on closing but not by onStart, which sends EVT_QUICK_ENTER in its place. The request for
  // removal goes last in both, after the dialog has nothing more to do.
  dispatchEvent(EVT_AUTO_START_VIEWS);
  dispatchEvent(NTF_REMOVE_USERCOMEBACK);
}

void UserComebackDialog::onStart() {
  reportAction(Report::Start);
  dispatchEvent(EVT_QUICK_ENTER);
  dispatchEvent(NTF_REMOVE_USERCOMEBACK);
}
