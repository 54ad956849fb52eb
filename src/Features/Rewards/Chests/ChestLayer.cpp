/*
 * Four closed chests wait for one pick, which sends a request and blocks further picks until an
 * event brings the reward or a failure. The reward swaps the buttons for four opened chests, the
 * picked one with the player's prize and the others with what was missed. Task mode then offers
 * the rest for coins and closes itself after a countdown; new-user mode shows a tip and its back
 * arrow instead. Purchases and the new player's steps are only announced as clicks, for others to
 * carry out.
 */
#include "Features/Rewards/Chests/ChestLayer.h"

#include <fmt/format.h>

#include "Core/Preferences/MusicUtil.h"
#include "Core/Registry.h"
#include "Core/View/EffectUtil.h"
#include "Core/View/WindowUtil.h"
#include "Models/AppModel.h"
#include "Models/AppProtection.h"
#include "Models/Config/PropTable.h"
#include "Models/Rewards/TaskModel.h"
#include "Models/Store/VIPModel.h"
#include "Platform/Engine/Text/RichText.h"
#include "Platform/Engine/Views.h"
#include "Records/Events/NoviceEvents.h"
#include "Records/Events/RewardEvents.h"
#include "Records/Events/SeatEvents.h"
#include "Records/Events/WidgetEvents.h"
#include "Records/PropIds.h"
#include "UI/Buttons/LabelButton.h"

using namespace engine;

namespace {

constexpr char OPEN_SOUND[] = "music/sfx_open_chest.mp3";
constexpr Color HINT_INK{225, 251, 255}, PRICE_INK{255, 195, 15}, OTHER_COUNT{212, 217, 220};

/// The scene is drawn for a screen of 1334 × 750: the fit of that width, and the vertical scale of that height.
float f() { return device().scaleFitPrevious; }
float v() { return device().height / 750; }
float W() { return device().width; }
float H() { return device().height; }

/// The new player's chest that the room gives, where it gives one of its own.
const RoomRow::NewUserChest* roomsNewUserChest() {
  const RoomRow* row = registry().room(models().getRoomType());
  // Null both for an unknown room and for one without its own chest; the reveal then falls back to
  // the task model.
  return row && row->newUserChest ? &*row->newUserChest : nullptr;
}

}  // namespace

int quickBuyPrice() {
  int price = 0;
  // The price of all remaining chests together: offers at 10, 20 and 30 give 60, and an empty list
  // gives 0.
  for (const CHESTREWARDINFO& offer : models().getTaskModel()->getQuickBuyAwardInfo()) price += offer.price;
  return price;
}

ChestOpenItem::ChestOpenItem(std::string_view picture, Kind kind, const CHESTREWARDINFO* reward) {
  auto* chest = place(sprite(picture)).in(this);
  // The item takes the size of its picture first, since every position below is taken from its
  // centre.
  setSize(chest->size());
  chest->setPosition(size().center());
  setAnchor(Anchor::Center);
  // Without a reward only the chest is drawn, and icon_ and count_ are not created.
  if (!reward) return;
  icon_ = place(sprite(config::getPropIconFile(reward->propid))).at(size().center()).in(this);
  if (kind == Other) icon_->setLook(Look::Grey);
  auto count = styledLabel(fmt::format("X{}", reward->propnum),
                           kind == Picked ? "txt/txt_wihte_red_null.fnt" : "txt/txt_prop_blue.fnt");
  count_ = place(count).at(size().center()).scale(kind == Picked ? 1.1f : 1.16f).in(this);
  if (kind == Other) count_->setColor(OTHER_COUNT);
}

void ChestOpenItem::excuteAnimation() {
  // The icon and count are created together, so this one test covers both.
  if (!icon_) return;
  const Point centre = size().center();
  // Both start at the chest's centre and rise out of it in half a second, the icon by 97 and the
  // count by 20, which leaves the count below the icon.
  icon_->run(act::moveTo(0.5f, {centre.x, centre.y + 97}));
  count_->run(act::moveTo(0.5f, {centre.x, centre.y + 20}));
}

// The bag flag changes only which request a pick sends; the scene looks the same.
ChestLayer::ChestLayer(int chestId, bool inBag) : mode_(Mode::Task), chestId_(chestId), inBag_(inBag) { initView(); }

ChestLayer::ChestLayer() : mode_(Mode::NewUser) { initView(); }

std::string ChestLayer::chestPicture(bool open, bool picked) const {
  // The new player's chest has its own pictures and ignores the chest id.
  if (mode_ == Mode::NewUser) {
    return !open    ? "chest/icon_green_hand_box_close.png"
           : picked ? "chest/icon_green_hand_box_light.png"
                    : "chest/icon_green_hand_box_gray.png";
  }
  const char* vip = chestId_ == PropId::VipChest ? "_vip" : "";
  // Whether it was picked matters only for an open chest. A picked, open VIP chest gives
  // "chest/icon_open_box_light_vip.png".
  return fmt::format("chest/{}{}.png",
                     !open    ? "icon_close_box_light"
                     : picked ? "icon_open_box_light"
                              : "icon_open_box_gray",
                     vip);
}

void ChestLayer::initView() {
  container_ = place(group(device().sizeDevice)).anchor(Anchor::Center).at(device().center).in(this);
  menu_ = place(menu()).in(container_);
  backButton_ = place(LabelButton::createClickedGrayButton("common/btn_arrow_back.png", [this] { onClose(); }))
                    .at(W() - 55 * f(), H() - 55 * v())
                    .scale(f())
                    .in(menu_);
  // A new player has no arrow until the reward is shown or the request fails.
  if (mode_ == Mode::NewUser) backButton_->setVisible(false);
  for (int i = 0; i < 4; ++i) {
    // Centres the four chests about the middle, at -450, -150, 150 and 450 times the fit.
    const Point at{W() / 2 + (static_cast<float>(i) - 1.5f) * 300 * f(), 358 * v()};
    auto chest = LabelButton::createClickedGrayButton(chestPicture(false, false), [this, i] { pick(i); });
    chest->setClickSound(OPEN_SOUND);
    chestButtons_.push_back(place(chest).at(at).scale(f()).in(menu_));
    // Kept because the opened chests take the same places after these buttons are removed.
    chestPositions_.push_back(at);
  }
  promptLabel_ = place(styledLabel("选择一个礼包抽取奖励", "txt/txt_btn_yellow.fnt"))
                     .at(W() / 2, 157 * v())
                     .scale(0.85f * f())
                     .in(container_);
  addStrip();
  if (mode_ == Mode::Task && AppProtection::getInstance()->isShowVIP()) addMembershipHint();
  // A new player's scene is left only by its arrow, once the chest is open.
  listenToBack([this] {
    if (mode_ == Mode::Task) onClose();
    return true;
  });
  addEventListener(NTF_CHEST_GET_REWARD, &ChestLayer::getRewardAnimation);
  addEventListener(NTF_OPEN_CHEST_FAILED, &ChestLayer::onPickFailed);
}

void ChestLayer::addStrip() {
  auto* strip = place(sprite("common/bg_free_charge.png")).at(W() / 2, 67 * v()).in(container_);
  // Each axis is scaled by itself: the full width of the screen, and a height of 65 times the fit,
  // whatever the picture measures.
  strip->setScale(W() / strip->width(), 65 * f() / strip->height());
}

void ChestLayer::addMembershipHint() {
  // A member reads a line of text, anyone else gets a button and a text centred as one group.
  // Either way hint_ is set, so the quick purchase can hide it later.
  if (models().getVIPModel()->getMyVIPValid()) {
    hint_ = place(label("您是会员获得双倍奖励，可以去背包中查看", 32, HINT_INK))
                .at(W() / 2, 67 * v())
                .scale(f())
                .in(container_);
    return;
  }
  auto button = LabelButton::createClickedGrayButton("button/btn_be_vip.png", [] {
    // The offer of a month's membership is requested first, then this scene closes.
    dispatchEvent(NTF_SHOW_BUY_VIP, {PropId::MonthVip, 1});
    dispatchEvent(NTF_CLOSE_CHEST_SCENE);
  });
  auto text = label("获得双倍奖励！", 32, HINT_INK);
  const float width = button->width() + 3 + text->width();
  auto* group = place(engine::group({width, std::max(button->height(), text->height())}))
                    .anchor(Anchor::Center)
                    .at(W() / 2, 67 * v())
                    .scale(f())
                    .in(container_);
  place(button).at(button->width() / 2, group->height() / 2).inMenuOf(group);
  place(text).anchor(Anchor::Left).at(button->width() + 3, group->height() / 2).in(group);
  hint_ = group;
}

void ChestLayer::onEnter() {
  ModalLayer::onEnter();
  // The layer starts fully transparent, as the fade in raises it from there.
  setOpacity(0);
  EffectUtil::doFadeInAndMoveAction(this, 0.3f, 147, 0);
  // Switched on before the container's fade, so that its children fade along with it.
  EffectUtil::setEnableRecursiveCascading(container_, true);
  EffectUtil::doFadeInAndScaleTo(container_, 0.3f, 255, 1.05f, 1);
}

void ChestLayer::pick(int index) {
  // Ignores taps while a request is out and after the reveal, so one scene asks for one reward at
  // a time.
  if (waiting_ || revealed_) return;
  waiting_ = true;
  // Remembered for the reveal, which shows the player's prize in the chest that was tapped.
  clickIndex_ = index;
  // Type 0 announces the pick; onClose() sends the same name with type 1 for leaving.
  if (mode_ == Mode::NewUser) return dispatchEvent(VIEW_CLICK_BUTTON, {.name = NEW_USER_NAME, .type = 0});
  // A chest from the bag is asked for by its own id, a task's chest by the current task of its
  // kind.
  if (inBag_) return dispatchEvent(EVT_GET_CHEST_AWARD, chestId_);
  const TaskModel* tasks = models().getTaskModel();
  const int task = chestId_ == PropId::VipChest ? tasks->getCurVipTaskIdByType(TaskType::VipChest)
                                                : tasks->getCurTaskIdByType(TaskType::Chest);
  dispatchEvent(EVT_GET_TASK_AWARD, {TaskType::Chest, task});
}

void ChestLayer::onPickFailed() {
  // A failure that this scene did not wait for is ignored. Otherwise the chests can be tapped
  // again, and a new player also gets the arrow as a way out.
  if (!waiting_) return;
  waiting_ = false;
  if (mode_ == Mode::NewUser) backButton_->setVisible(true);
}

void ChestLayer::getRewardAnimation() {
  // Only the scene that asked for a chest shows it.
  if (!waiting_) return;
  waiting_ = false;
  // Never set back, so no chest can be picked after the reveal.
  revealed_ = true;
  promptLabel_->remove();
  if (mode_ == Mode::Task) {
    addQuickBuyCongtent();
  } else {
    backButton_->setVisible(true);
    auto* tip =
        place(nineSlice("common/bg_tip_purple.png", {1334, 80})).at(W() / 2, 107 * v()).scale(f()).in(container_);
    place(styledLabel("玩游戏得话费！进入大厅>兑换，即可兑换话费", "txt/txt_btn_yellow.fnt"))
        .at(tip->size().center())
        .in(tip);
  }
  place(sprite("chest/txt_win_prize.png")).at(W() / 2, H() - 123 * v()).scale(f()).in(container_);
  // The closed buttons go before the opened chests are put in their places.
  for (TintButton* chest : chestButtons_) chest->remove();
  chestButtons_.clear();

  const RoomRow::NewUserChest* rooms = mode_ == Mode::NewUser ? roomsNewUserChest() : nullptr;
  const TaskModel* tasks = models().getTaskModel();
  // The prize and the list are local copies that outlive the loop below, which hands out pointers
  // to them.
  const CHESTREWARDINFO mine = rooms ? rooms->picked() : tasks->getChestAward();
  const std::vector<CHESTREWARDINFO> others = rooms ? rooms->others() : tasks->getQuickBuyAwardInfo();
  // A chest for which the server sent nothing opens empty.
  std::size_t next = 0;
  for (int i = 0; i < 4; ++i) {
    const bool picked = i == clickIndex_;
    // With chest 1 picked and two other rewards, chest 0 takes the first, chest 1 the prize, chest
    // 2 the second, and chest 3 gets null.
    const CHESTREWARDINFO* reward = picked ? &mine : next < others.size() ? &others[next] : nullptr;
    // Only a chest that was not picked uses up a place in the list.
    if (!picked) ++next;
    auto item = create<ChestOpenItem>(chestPicture(true, picked), picked ? ChestOpenItem::Picked : ChestOpenItem::Other,
                                      reward);
    opened_.push_back(place(item).at(chestPositions_[i]).scale(f()).in(container_));
    item->excuteAnimation();
  }
  if (mode_ == Mode::Task) {
    tick(&ChestLayer::countDown, this, 1);
  }
}

void ChestLayer::countDown() {
  // Counts before it tests: from 3 the ticks give 2, 1 and 0, and the third one closes.
  if (--closeCountDown_ > 0) return;
  // The timer is stopped before closing, so onClose() is not called again by a later tick.
  unTick(&ChestLayer::countDown, this);
  onClose();
}

void ChestLayer::addQuickBuyCongtent() {
  // The membership hint gives way to the offer; it is null where none was added.
  if (hint_) hint_->setVisible(false);
  const int price = quickBuyPrice();
  quickBuyBg_ =
      place(nineSlice("bg/bg_chest_quickbuy.png", {W() / f(), 98})).at(W() / 2, 150 * v()).scale(f()).in(container_);
  auto text = create<RichText>();
  text->addText("开启剩余宝箱，只需花费", 36);
  text->addText(fmt::format("{}星柚币", price), 36, PRICE_INK);
  text->addText("即得剩余全部宝物！", 36);
  auto button =
      LabelButton::createDisabledButton(LabelButtonStyle::YellowXS, "确定开启", 212, [this] { buyTheRest(); });
  // The taller of text and button sets the group's height, and both are centred on it.
  const float height = std::max(text->height(), button->height());
  quickBuyNode_ = place(group({text->width() + 10 + button->width(), height}))
                      .anchor(Anchor::Center)
                      .at(W() / 2, 150 * v())
                      .scale(f())
                      .in(container_);
  place(text).at(text->width() / 2, height / 2).in(quickBuyNode_);
  quickBuyButton_ = place(button).at(text->width() + 10 + button->width() / 2, height / 2).inMenuOf(quickBuyNode_);
  // Also sent when the purchase is refused before any request. The button is tested because it may
  // have been taken away by then.
  addEventListener(NTF_BUY_THREE_CHEST_FAILED, [this] {
    if (quickBuyButton_) quickBuyButton_->setEnabled(true);
  });
}

// Announces the tap and leaves the button as it is; quickBuyStarted() disables it in a separate
// call.
void ChestLayer::buyTheRest() { dispatchEvent(VIEW_CLICK_BUTTON, {.name = NAME, .type = 0}); }

void ChestLayer::quickBuyStarted() {
  if (quickBuyButton_) quickBuyButton_->setEnabled(false);
}

void ChestLayer::doAfterBuyThreeChestFinish() {
  if (quickBuyBg_) quickBuyBg_->remove();
  if (quickBuyNode_) quickBuyNode_->remove();
  // The button went with its group, so all three pointers are cleared; a later failure event or a
  // second call then finds nothing to touch.
  quickBuyBg_ = quickBuyNode_ = nullptr;
  quickBuyButton_ = nullptr;
}

void ChestLayer::onClose() {
  // A new player's exit is announced as a click and does not close the scene here; a task's scene
  // asks to be closed directly.
  if (mode_ == Mode::NewUser) return dispatchEvent(VIEW_CLICK_BUTTON, {.name = NEW_USER_NAME, .type = 1});
  dispatchEvent(NTF_CLOSE_CHEST_SCENE);
}
