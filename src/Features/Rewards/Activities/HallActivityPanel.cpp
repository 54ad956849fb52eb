/*
 * Builds the hostess, the pet and the gift buttons, and lets a recommended picture take the
 * hostess's place. State is read from the models while building, and again on the events it
 * listens to between onEnter and onExit. Button taps leave as NOTIFY_CLICK_BUTTON with the
 * button's tag, except the hostess's, which opens her bubble here. The bubble runs in a circle of
 * timer, phrase and timer again. Buttons of the column are found by their index in leftMenus_, and
 * a change of their visibility has to be followed by rearrange.
 */
#include "Features/Rewards/Activities/HallActivityPanel.h"

#include "Core/Bridge/Analytics.h"
#include "Core/Preferences/MusicUtil.h"
#include "Core/Registry.h"
#include "Core/Util/RandomUtil.h"
#include "Core/View/NodeFactories.h"
#include "Core/View/WindowUtil.h"
#include "Features/Rewards/Activities/ActivityAction.h"
#include "Models/AppModel.h"
#include "Models/AppProtection.h"
#include "Models/RemoteModel.h"
#include "Models/Rewards/ActivityModel.h"
#include "Models/Rewards/MeetingGiftModel.h"
#include "Models/Rewards/RewardPurchaseModel.h"
#include "Models/Rewards/UserComebackModel.h"
#include "Models/Store/VIPModel.h"
#include "Net/Web/Transfers/ImageLoader.h"
#include "Platform/Engine/Scene/Animation.h"
#include "Platform/Engine/Views.h"
#include "Records/Events/AccountEvents.h"
#include "Records/Events/CoreEvents.h"
#include "Records/Events/HallEvents.h"
#include "Records/Events/HandEvents.h"
#include "Records/Events/ModelEvents.h"
#include "Records/Events/PopUpEvents.h"
#include "Records/Events/RewardEvents.h"
#include "Records/Events/SideGameEvents.h"
#include "Records/Events/StoreEvents.h"
#include "UI/Buttons/LabelButton.h"

using namespace engine;

namespace {

constexpr const char* PHRASES[] = {"升级一时爽，一直升一直爽", "买会员可比买豆划算多啦！", "下边的小宠物好可爱，点它",
                                   "过河场真好玩！",           "每周三登录有特殊奖励",     "遇作弊，我就-举报-封号",
                                   "充了会员，再也没破产",     "一个拖拉机，我就嗨翻全场", "大师场的人好厉害啊"};
constexpr Color BUBBLE_INK{134, 47, 0};
constexpr float BUBBLE_FONT = 22, BUBBLE_IN = 0.5f, BUBBLE_STAYS = 6;
constexpr int REPORT_RECOMMENDED = 2100;
/// What the navigation's item refresh waits before it looks at the returning player's button.
constexpr float COMEBACK_LATER = 2;

// Turns a design x into a screen x: with a scale of 1.2 and a zero of 10, 302 becomes 372.4.
float columnX(float n) { return device().scaleXAdp * n + device().zeroXAdp; }
float h() { return device().sizeDevice.height / 2; }
float s() { return fitScale(); }

bool attachedPet() {
  const AppProtection* switches = AppProtection::getInstance();
  return switches->isShowAttached() || switches->isShowH5Game();
}

int advertisedOffer() {
  return static_cast<int>(models().getRewardPurchaseModel()->getShowPurchaseType(models().getSceneType()));
}

// A button that is not registered, or has no red-dot check of its own, counts as having no dot.
bool entryRedDot(int button) {
  const HallEntry* entry = registry().hallButton(button);
  return entry && entry->redDot && entry->redDot();
}

}  // namespace

HallActivityPanel::HallActivityPanel(std::vector<ZZHALLACTIVITY> recommendation)
    : recommendation_(std::move(recommendation)) {
  setSize(device().sizeDevice);
  // The touch is accepted at its start so that its end is reported too, and it is not swallowed,
  // so other listeners can still get it. The end counts only over the picture's area while the
  // picture is shown.
  listenToTouches({.began = [](const Touch&) { return true; },
                   .ended =
                       [this](const Touch& touch) {
                         if (imageHolder_->isShown() && touchArea_->covers(touch.location)) doTouchEnd();
                       },
                   .swallows = false});

  imageHolder_ = place(group()).scale(s()).at(columnX(302), h() + 3 * s()).in(this);
  touchArea_ = place(group({400, 530})).anchor(Anchor::Center).scale(s()).at(columnX(302), h() + 3 * s()).in(this);
  auto close = LabelButton::createClickedGrayButton(
      "button/btn_close_red.png", [this] { onClose(); }, true);
  closeMenu_ = place(menu({close})).hidden().in(this);
  close->setPosition({columnX(305) + 187 * s(), h() + 224 * s()});
  close->setScale(s());
  petMenu_ = place(menu()).in(this);

  auto girl = create<Animation>("action/lobbyGirl.json");
  // Each moment other than Start adds one to the count that onRoleComplete compares with its
  // random target.
  girl->setListener([this](Animation::Moment moment, const std::string&) {
    if (moment != Animation::Moment::Start) onRoleComplete();
  });
  // The tap area below is 500 high and centred at 18, so 250 less puts the animation's origin at
  // the area's lower edge.
  hostess_ = place(girl).scale(s()).at(columnX(285), h() + 18 * s() - 250 * s()).in(this);
  hostess_->play("idle", Animation::Looping::Forever);
  hostessIdleTarget_ = util::RandomUtil::RandomNumber(8, 10);
  auto area = create<MenuItem>(Size{260, 500}, [this] { onButtonClick(Hostess); });
  hostessArea_ =
      place(area).anchor(Anchor::Center).scale(s()).at(columnX(285), h() + 18 * s()).tag(Hostess).in(petMenu_);

  bubble_ = place(sprite("home/bg_bubble_yellow.png")).anchor(Anchor::BottomLeft).opacity(0).scale(s()).in(this);
  // Lets the bubble's fade reach the text labels inside it.
  bubble_->setCascades(true);
  // The anchor is the lower left corner, so half the scaled size is taken off to bring the
  // bubble's centre to 152 right of the hostess's origin and 208 above mid-screen, both scaled.
  bubble_->setPosition(
      {hostess_->position().x + 152 * s() - bubble_->width() / 2 * s(), h() + 208 * s() - bubble_->height() / 2 * s()});

  // Needs petMenu_, where it puts the pet's tap area.
  updatePetAnimation();
  petIdleTarget_ = util::RandomUtil::RandomNumber(3, 5);

  column_ = place(menu()).in(this);
  // The order must match COLUMN_TAGS, since updateMenuVisible uses a tag's index there as the
  // index here. The null entry keeps the first purchase at index 4 whether or not there is an
  // offer button.
  leftMenus_.push_back(columnButton(WelcomeGift, "button/btn_welcome_gift.png"));
  leftMenus_.push_back(columnButton(Comeback, "home/btn_usercomeback.png"));
  leftMenus_.push_back(columnButton(Trial, "home/btn_experience_vip.png"));
  leftMenus_.push_back(nullptr);  // the offer button's place
  leftMenus_.push_back(firstPurchaseButton());
  leftMenus_[0]->setVisible(models().getMeetingGiftModel()->gethasMeetingGift());
  leftMenus_[1]->setVisible(models().getUserComebackModel()->getIsComebackUser());
  leftMenus_[2]->setVisible(!models().getVIPModel()->getMyVIPValid());
  leftMenus_[4]->setVisible(models().getRemoteModel()->hasFirstChargeChance());
  setPurchaseItemType(advertisedOffer());
  // setPurchaseItemType returns early when no offer button is registered, so the column is
  // arranged here in any case.
  rearrange();
  // Passing true starts no bubble timer; the first bubble then waits for a tap, a closed picture
  // or a later update that shows the hostess.
  updateView(recommendation_, true);
  updateRedDot();
}

// Makes a button that reports its tag, with a hidden red dot inside it. The dot is kept in
// redDots_ under the same tag, where updateRedDot looks it up.
Node* HallActivityPanel::columnButton(int tag, std::string_view picture) {
  auto button = LabelButton::createClickedGrayButton(picture, [this, tag] { onButtonClick(tag); });
  button->setScale(s());
  redDots_[tag] = place(sprite("common/icon_red_dot_new.png"))
                      .at(button->width() / 2 + 28, button->height() / 2 + 28)
                      .hidden()
                      .in(button);
  return place(button).in(column_);
}

// The normal and the pressed look each need nodes of their own, so the face is built twice, with
// the glow slower when pressed. This button gets no entry in redDots_.
Node* HallActivityPanel::firstPurchaseButton() {
  const auto face = [](float speed) {
    auto node = group({93, 89});
    auto glow = create<Animation>("Ani_shouchonglibao");
    glow->setSpeed(speed);
    place(glow).centeredIn(node);
    glow->playIndex(0, Animation::Looping::Forever);
    place(sprite("home/btn_first_purchase.png")).centeredIn(node);
    return node;
  };
  auto button = create<Button>(face(0.3f), face(0.2f), [this] { onButtonClick(FirstPurchase); });
  button->setAnchor(Anchor::Center);
  button->setScale(s());
  return place(button).in(column_);
}

Node* HallActivityPanel::hostess() const { return hostess_; }

Node* HallActivityPanel::pet() const { return pet_; }

void HallActivityPanel::onEnter() {
  Node::onEnter();
  // Paired with removeAllEventListeners in onExit, so a panel that leaves the scene and enters
  // again does not listen twice.
  listen();
}

void HallActivityPanel::listen() {
  addEventListener(NTF_FIRSTCHARGE_STATUS_CHANGE,
                   [this] { updateMenuVisible(FirstPurchase, models().getRemoteModel()->hasFirstChargeChance()); });
  addEventListener(NTF_UPDATE_HALL_ACTIVITY,
                   [this] { updateView(models().getActivityModel()->getRecommendInfo(), false); });
  addEventListener(NTF_HAVE_MEETINGGIFT,
                   [this] { updateMenuVisible(WelcomeGift, models().getMeetingGiftModel()->gethasMeetingGift()); });
  addEventListener(NTF_ATTACHED_GAME_STATE, &HallActivityPanel::updatePetAnimation);
  addEventListener(NTF_CHANGE_REWARDPURCHASE, [this] { setPurchaseItemType(advertisedOffer()); });
  addEventListener(NTF_UPDATE_NAVIGATE_TTEM, [this] {
    // The model is asked when the timer fires, not when the event arrives, so the button follows
    // the state at that later time.
    tickOnce("comeback", COMEBACK_LATER,
             [this] { updateMenuVisible(Comeback, models().getUserComebackModel()->getIsComebackUser()); });
  });
  for (auto event : {NTF_SIGN_FINISH, NTF_LOGIN_FINISH, NTF_NOTICE_OPENED, NTF_UPGRADE_UPDATE_REDDOT,
                     NTF_NEW_USER_GUIDE_RED_DOT_VISIBLE, NTF_SHOW_USERCOMEBACK, NTF_UPDATE_USERCOMEBACK,
                     EVT_VIP_EXP_CONFIRM_OPTIONS_FINISH}) {
    addEventListener(event, &HallActivityPanel::updateRedDot);
  }
  addEventListener(NTF_SIGN_FAILED, &HallActivityPanel::updateRedDot);
  addEventListener(NTF_MY_INFO_UPDATE, [this] {
    // Valid membership hides the trial button; this listener does not bring it back when
    // membership ends.
    if (models().getVIPModel()->getMyVIPValid()) updateMenuVisible(Trial, false);
    updateRedDot();
  });
}

void HallActivityPanel::onExit() {
  removeAllEventListeners();
  // Pending timers call back into this panel, so they are dropped before it leaves the scene.
  unTickAll();
  Node::onExit();
}

// Chooses between picture and hostess. With activities switched off the list is emptied, which
// leads to the hostess and also makes doTouchEnd do nothing. The picture needs a first entry with
// an address; further entries are not shown.
void HallActivityPanel::updateView(std::vector<ZZHALLACTIVITY> recommendation, bool fromCreate) {
  recommendation_ =
      AppProtection::getInstance()->isShowActivity() ? std::move(recommendation) : std::vector<ZZHALLACTIVITY>{};
  if (!recommendation_.empty() && !recommendation_.front().url.empty()) {
    hostess_->setVisible(false);
    hostessArea_->setVisible(false);
    closeMenu_->setVisible(true);
    imageHolder_->setVisible(true);
    ImageLoader::getInstance()->loadImage(imageHolder_, recommendation_.front().url, Anchor::Center);
    return;
  }
  closeMenu_->setVisible(false);
  imageHolder_->setVisible(false);
  hostess_->setVisible(true);
  hostessArea_->setVisible(true);
  // Counts the full wait anew from the moment the hostess returns.
  if (!fromCreate) restartBubbleTimer();
}

void HallActivityPanel::updateMenuVisible(int tag, bool visible) {
  // COLUMN_TAGS holds NO_TAG in the offer's place. Without this test such a call would find index
  // 3, where leftMenus_ may hold null. Trial, for example, is at index 2 and switches
  // leftMenus_[2]; a tag outside the column only leads to a new arrangement.
  if (tag != NO_TAG) {
    const auto* slot = std::ranges::find(COLUMN_TAGS, tag);
    if (slot != std::end(COLUMN_TAGS)) leftMenus_[slot - std::begin(COLUMN_TAGS)]->setVisible(visible);
  }
  rearrange();
}

bool HallActivityPanel::showsRedDot(int tag) const {
  const auto dot = redDots_.find(tag);
  // A tag without a dot, such as FirstPurchase, answers false.
  return dot != redDots_.end() && dot->second->isVisible();
}

void HallActivityPanel::updateRedDot() {
  // at() throws for an unknown tag, so a tag may join this list only if columnButton made its
  // button.
  for (int tag : {Comeback, Trial}) redDots_.at(tag)->setVisible(entryRedDot(tag));
}

// Replaces pet and tap area together, because the picture, the tag and what a tap reports all
// depend on the same switches. It runs at creation and again whenever NTF_ATTACHED_GAME_STATE
// comes.
void HallActivityPanel::updatePetAnimation() {
  if (pet_) pet_->remove();
  if (petArea_) petArea_->remove();
  const bool attached = attachedPet();
  const int tag = attached ? AttachedGames : Pet;
  auto pet = create<Animation>(attached ? "action/zcj_shayu.json" : "action/pm_baiwa.json");
  // Only this animation counts its rounds, so the other one stays in its idle loop.
  if (attached) {
    pet->setListener([this](Animation::Moment moment, const std::string&) {
      if (moment != Animation::Moment::Start) onPetComplete();
    });
  }
  pet_ = place(pet).scale(s()).at(columnX(428), 192 * device().scaleY - 86 * s()).tag(tag).in(this);
  pet_->play("idle", Animation::Looping::Forever);
  auto area = create<MenuItem>(Size{184, 182}, [this, tag] { onButtonClick(tag); });
  petArea_ =
      place(area).anchor(Anchor::Center).scale(s()).at(columnX(428), 192 * device().scaleY).tag(tag).in(petMenu_);
}

void HallActivityPanel::setPurchaseItemType(int type) {
  // Without a registered button the offer's place stays null, which rearrange skips.
  if (!registry().has("RewardPurchaseItem")) return;
  if (purchaseItem_) purchaseItem_->remove();
  purchaseItem_ = place(registry().createAddOn("RewardPurchaseItem", type)).anchor(Anchor::Center).in(this);
  leftMenus_[3] = purchaseItem_;
  // An offer that comes after the hall was built takes its place in the column.
  rearrange();
}

// Packs the visible buttons from the top, 116 scaled units apart, and null or hidden ones take no
// room. With the welcome gift, the trial and the first purchase visible, they stand at 135, 19 and
// -97 from mid-screen. A fourth visible button is hidden, so the earlier places in leftMenus_ win.
void HallActivityPanel::rearrange() {
  int shown = 0;
  for (Node* button : leftMenus_) {
    if (!button || !button->isVisible()) continue;
    if (shown >= MOST_IN_COLUMN) button->setVisible(false);
    button->setPosition({columnX(70), h() + 135 * s() - 116 * s() * shown});
    ++shown;
  }
}

void HallActivityPanel::restartBubbleTimer() {
  // Drops a timer still running, so that a single bubble is pending and its wait starts now.
  unTick("bubble");
  tickOnce("bubble", BUBBLE_SECONDS, [this] { bubbleAction(); });
}

// Comes from the timer or from a tap. It first clears the last text, its actions and any pending
// timer, so that no second bubble breaks into this one.
void HallActivityPanel::bubbleAction() {
  bubble_->setOpacity(0);
  bubbleShowing_ = true;
  bubble_->stopActions();
  bubble_->removeChildren();
  unTick("bubble");
  // The width of five full-width characters sets where a phrase is broken into lines.
  const float lineWidth = util::GetLabel(BUBBLE_FONT, "正正正正正")->width();
  // There are nine phrases, so after the ninth the index is 9 and goes back to 0 here.
  if (bubbleIndex_ >= std::ssize(PHRASES)) bubbleIndex_ = 0;
  std::vector<std::string> lines =
      util::getCertainWidthTexts(PHRASES[bubbleIndex_], static_cast<int>(lineWidth), BUBBLE_FONT);
  util::keepLastLineCompany(lines);
  ++bubbleIndex_;
  const Size size = bubble_->size();
  if (lines.size() == 1) {
    place(label(lines.front(), BUBBLE_FONT, BUBBLE_INK)).centeredIn(bubble_);
  } else {
    // Lines run downwards from a height of 60 in steps of 30: three lines stand at 60, 30 and 0.
    for (std::size_t i = 0; i < lines.size(); ++i) {
      place(label(lines[i], BUBBLE_FONT, BUBBLE_INK))
          .anchor(Anchor::BottomLeft)
          .at(size.width / 2 - lineWidth / 2 - 10, 60 - 30 * static_cast<float>(i))
          .in(bubble_);
    }
  }
  // Text and bubble fade in for half a second and stay six more before bubbleActionCallFunc clears
  // them.
  bubble_->run(
      act::sequence(act::fadeIn(BUBBLE_IN), act::delay(BUBBLE_STAYS), act::call([this] { bubbleActionCallFunc(); })));
}

void HallActivityPanel::bubbleActionCallFunc() {
  // From here a tap on the hostess can open a bubble again; the next one by timer comes after a
  // full BUBBLE_SECONDS.
  bubbleShowing_ = false;
  bubble_->setOpacity(0);
  bubble_->removeChildren();
  restartBubbleTimer();
}

void HallActivityPanel::onRoleComplete() {
  // With a target of 9, eight calls return here and the ninth plays the other animation once. The
  // count then starts again at zero with a new random target, and the idle loop resumes when that
  // animation completes.
  if (++hostessIdleCount_ != hostessIdleTarget_) return;
  hostessIdleCount_ = 0;
  hostessIdleTarget_ = util::RandomUtil::RandomNumber(8, 10);
  hostess_->play("idle_zhaoshou", Animation::Looping::Once);
  hostess_->onComplete([this] { hostess_->play("idle", Animation::Looping::Forever); });
}

// Works as onRoleComplete does, with a shorter count; pet_ is the attached one here, since the
// other has no listener.
void HallActivityPanel::onPetComplete() {
  if (++petIdleCount_ != petIdleTarget_) return;
  petIdleCount_ = 0;
  petIdleTarget_ = util::RandomUtil::RandomNumber(3, 5);
  pet_->play("idle2", Animation::Looping::Once);
  pet_->onComplete([this] { pet_->play("idle", Animation::Looping::Forever); });
}

void HallActivityPanel::onButtonClick(int tag) {
  if (tag != Hostess) return dispatchEvent(NOTIFY_CLICK_BUTTON, tag);
  playClick();
  // A tap while a phrase is showing gives just the click sound, so the phrase is neither cut short
  // nor skipped.
  if (!bubbleShowing_) bubbleAction();
}

// Puts the hostess back but keeps recommendation_, so the next updateView with a picture address
// covers her again.
void HallActivityPanel::onClose() {
  hostess_->setVisible(true);
  hostessArea_->setVisible(true);
  imageHolder_->setVisible(false);
  closeMenu_->setVisible(false);
  restartBubbleTimer();
}

void HallActivityPanel::doTouchEnd() {
  // front() below needs at least one entry.
  if (recommendation_.empty()) return;
  reportAction(REPORT_RECOMMENDED);
  playClick();
  // The report and the click come before this check, so a tap made offline is counted too, though
  // it opens the feedback dialog instead of the activity.
  if (!models().getRemoteModel()->isOnline()) return dispatchEvent(NTF_SHOW_FEEDBACK_DIALOG, 0);
  activity::carryOut(recommendation_.front(), "");
}
