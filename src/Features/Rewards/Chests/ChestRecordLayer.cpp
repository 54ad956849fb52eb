/*
 * Builds the record window and keeps its card list and its bottom area in step with the models.
 * The constructor lays everything out and fills the player's own openings at once; the other tab
 * sends a request first and is drawn when the answer's event arrives. Both tabs share one scroll
 * list, which showItems empties and refills, so currentTab_ decides which data may be drawn. The
 * bottom shows either the strip with the remaining games or the buy buttons, chosen by
 * AppProtection's isShowBuyChest. Closing goes through the window's registered name, and the
 * mediator holds the single instance.
 */
#include "Features/Rewards/Chests/ChestRecordLayer.h"

#include <fmt/format.h>

#include "Core/Bridge/PlatformFunction.h"
#include "Core/Preferences/MusicUtil.h"
#include "Core/Registry.h"
#include "Core/View/EffectUtil.h"
#include "Features/Rewards/Chests/ChestBuyButton.h"
#include "Features/Rewards/Chests/ChestNames.h"
#include "Features/Rewards/Chests/ChestScreen.h"
#include "Features/Rewards/Chests/RewardCell.h"
#include "Features/Rewards/Tasks/TaskOpenVipMediator.h"
#include "Models/AppModel.h"
#include "Models/AppProtection.h"
#include "Models/RemoteModel.h"
#include "Models/Rewards/ChestModel.h"
#include "Models/Rewards/TaskModel.h"
#include "Models/Store/VIPModel.h"
#include "Models/UserModel.h"
#include "Platform/Engine/Text/RichText.h"
#include "Platform/Engine/Views.h"
#include "Platform/Engine/Widgets/ScrollView.h"
#include "Records/Events/CoreEvents.h"
#include "Records/Events/RewardEvents.h"
#include "Records/Events/SeatEvents.h"
#include "Records/Events/TablePopUpEvents.h"
#include "Records/PropIds.h"
#include "UI/Buttons/LabelButton.h"
#include "UI/Buttons/TintButton.h"

using namespace engine;

namespace {

constexpr Size PANEL{827, 543}, LIST{755, 240};
constexpr Color PUBLIC_INK{183, 252, 255}, GAMES_INK{255, 222, 0}, PRESSED{166, 166, 166};
// Card centres lie at 68, 241, 414 and so on, measured from the left edge of the scrolled content.
constexpr float ITEM_STEP = 173, FIRST_X = 68;
constexpr char NOT_ENOUGH_COINS[] = "GetZemLoDialogMediator";

void closeRecords() { closeWindow(chests::RECORD_WINDOW); }

// The title picture's name is put together from its stem and the state: "txt_my_reward" gives
// chest/txt_my_reward_green.png when selected and chest/txt_my_reward_brown.png otherwise.
RefPtr<Node> tabFace(bool selected, const char* title) {
  auto face = sprite(selected ? "chest/btn_echelon_blue.png" : "chest/btn_echelon_brown.png");
  place(sprite(fmt::format("chest/{}_{}.png", title, selected ? "green" : "brown"))).centeredIn(face);
  return face;
}

}  // namespace

// The page is read from the model's record type and not from a field, so that type must be set
// before the window is built: the constructor picks the title picture by it. Being static, this
// can also be called once the window is closed, as onMenuBuy does.
int ChestRecordLayer::shownChest() {
  return models().getChestModel()->getRecordType() == ChestRecord::Vip ? PropId::VipChest : PropId::Chest;
}

ChestRecordLayer::ChestRecordLayer() {
  const float f = chests::fit();
  panel_ = place(nineSlice("bg/bg_lucency.png", PANEL, {30, 30, 1, 1}))
               .anchor(Anchor::Center)
               .at(device().center)
               .scale(f)
               .in(this);
  place(nineSlice("common/bg_blue_clear_light.png", {788, 500}, {25, 25, 1, 1})).at(409.5, 270.5).in(panel_);
  place(nineSlice("chest/bg_black_gradient.png", {797, 373}, {1, 141, 1, 1}))
      .anchor(Anchor::Bottom)
      .at(409.5, 5)
      .in(panel_);
  // One picture serves both halves of the title's ribbon: the halves meet at x 413.5, the second
  // one mirrored.
  place(sprite("common/icon_red_title.png")).anchor(Anchor::Right).at(413.5, 567).in(panel_);
  place(sprite("common/icon_red_title.png")).anchor(Anchor::Left).at(413.5, 567).flippedX().in(panel_);
  place(sprite(shownChest() == PropId::VipChest ? "chest/icon_open_vip_chest.png" : "chest/icon_open_common_chest.png"))
      .at(413.5, 548)
      .in(panel_);
  place(sprite("chest/icon_blue_line.png")).anchor(Anchor::BottomLeft).at(0, 378).in(panel_);
  tabMenu_ = place(group(PANEL)).in(panel_);
  initMenu();

  // Without an address there is no button, and publicButton_ stays null. The callback keeps its
  // own copy of the address, since the local one ends with the constructor.
  const std::string address = models().getRemoteModel()->getPublicUrl();
  if (!address.empty()) {
    publicButton_ = place(LabelButton::createLabelButton(
                              "概率公示", [address] { PlatformFunction::openURL(address); }, PUBLIC_INK, 28))
                        .anchor(Anchor::BottomLeft)
                        .at(660, 383)
                        .inMenuOf(panel_);
  }
  recordList_ =
      place(create<ScrollView>(Size{755, 180}, Direction::Horizontal)).anchor(Anchor::Bottom).at(413.5, 128).in(panel_);
  recordList_->setBounces(true);
  tipsStrip_ = place(group({785, 88})).anchor(Anchor::Center).at(413.5, 75).in(panel_);
  emptyLabel_ = place(label("你还没有领取过任务礼包，多玩游戏领礼包吧", 24)).at(413.5, 241.5).in(panel_);
  // showTips needs tipsStrip_ and panel_, and the closing updateMyReward needs recordList_ and
  // emptyLabel_, so both calls come after those nodes are made.
  showTips();
  place(LabelButton::createClickedGrayButton("common/btn_close.png", [] { closeRecords(); }))
      .at(812, 528)
      .inMenuOf(panel_);
  listenToBack([] {
    closeRecords();
    return true;
  });
  updateMyReward();
}

void ChestRecordLayer::onEnter() {
  ModalLayer::onEnter();
  // The count is redrawn only while the strip is in use; with chests on sale the strip is hidden
  // and the buttons stand in its place.
  addEventListener(NTF_UPDATE_CHEST_PROGRESS, [this] {
    if (!AppProtection::getInstance()->isShowBuyChest()) updateRemainCount();
  });
  addEventListener(NTF_CHEST_CAN_OPEN, [this] {
    if (!AppProtection::getInstance()->isShowBuyChest()) return;
    tipsStrip_->setVisible(false);
    showBottomMenu();
  });
  addEventListener(NTF_GET_AWARD_LIST_FINISH, [this] {
    // An answer that comes after the player went back to the records draws nothing over them.
    if (currentTab_ == RewardList) updateRewardList();
  });
  setOpacity(0);
  // The panel's animation is given the fitted scale as its last value, the same one that the
  // constructor set; a plain 1 there would lose the fit to the screen.
  EffectUtil::doFadeInAndMoveAction(this, 0.3f, 147, 0);
  EffectUtil::setEnableRecursiveCascading(panel_, true);
  EffectUtil::doFadeInAndScaleTo(panel_, 0.3f, 255, 1.05f * chests::fit(), chests::fit());
}

// Both tabs are rebuilt on every switch, because a button's face is fixed when it is made. The
// current tab is disabled so that it can't be tapped again, yet keeps its normal look instead of a
// greyed one.
void ChestRecordLayer::initMenu() {
  tabMenu_->removeChildren();
  const auto add = [this](Tab tab, float x, const char* title) {
    const bool selected = currentTab_ == tab;
    auto button = create<TintButton>(tabFace(selected, title).get(), [this, tab] { onMenuCall(tab); });
    button->setEnabled(!selected);
    button->setDisabledLook(Look::Normal);
    tabs_[tab] = place(button).anchor(Anchor::Bottom).at(x, 378).inMenuOf(tabMenu_);
  };
  add(MyReward, 120, "txt_my_reward");
  add(RewardList, 280, "txt_reward_list");
}

void ChestRecordLayer::onMenuCall(Tab tab) {
  if (tab == currentTab_) return;
  // The new tab is stored before initMenu, which draws the faces from it, and before the request,
  // whose answer is dropped unless RewardList is current. Until that answer comes, the player's
  // own records stay in the list.
  currentTab_ = tab;
  initMenu();
  if (tab == RewardList) return dispatchEvent(EVT_GET_AWARD_LIST, shownChest());
  updateMyReward();
}

// Fills the shared list for either tab. Records are cut to the first MOST_RECORDS in the order
// given, while the chest's possible contents are shown in full. The old cards are removed together
// with items_, which would otherwise point at removed nodes.
void ChestRecordLayer::showItems(const std::vector<CHESTREWARDINFO>& list, bool records) {
  emptyLabel_->setVisible(list.empty());
  recordList_->content()->removeChildren();
  items_.clear();
  const std::size_t shown = records ? std::min(list.size(), MOST_RECORDS) : list.size();
  for (std::size_t i = 0; i < shown; ++i) {
    auto item = create<RewardCell>(RewardCell::of(list[i], records),
                                   records ? "common/bg_reward_yellow.png" : "common/bg_reward_blue.png", 20);
    if (!records) item->setNum("txt/txt_prop_blue.fnt");
    const float x = FIRST_X + ITEM_STEP * static_cast<float>(i);
    // A record's card is placed by its content height, so that its lower edge stays 47 above the
    // floor: a content 150 high is centred at 122.
    const float y = records ? item->getItemContentSize().height / 2 + 47 : 153;
    items_.push_back(place(item).anchor(Anchor::Center).at(x, y).in(recordList_->content()));
  }
  // The list grows upwards to hold the cards with their labels.
  recordList_->setSize(LIST);
  // The last step's surplus of 36 is cut off, leaving about the same margin on the right as on the
  // left: ten cards give 1694, with the last centre at 1625. Four cards would give 656, so the
  // width is raised to the list's own 755.
  const float width = shown == 0 ? 0 : ITEM_STEP * static_cast<float>(shown) - 36;
  recordList_->setInnerSize({std::max(width, LIST.width), LIST.height});
  recordList_->setOffset({});
}

// The mediator calls this whenever the window is asked for while already open, so the guard keeps
// the records from replacing the other tab's cards.
void ChestRecordLayer::updateMyReward() {
  if (currentTab_ != MyReward) return;
  showItems(models().getChestModel()->getMyRewardListByChestId(shownChest()), true);
}

void ChestRecordLayer::updateRewardList() { showItems(models().getChestModel()->getAllConfChest(), false); }

void ChestRecordLayer::showTips() {
  if (AppProtection::getInstance()->isShowBuyChest()) {
    tipsStrip_->setVisible(false);
    return showBottomMenu();
  }
  tipsStrip_->setVisible(true);
  updateRemainCount();
}

void ChestRecordLayer::updateRemainCount() {
  tipsStrip_->removeChildren();
  auto* back = place(sprite("common/bg_free_charge.png")).at(tipsStrip_->size().center()).in(tipsStrip_);
  // Stretches the picture to the strip's 785 × 88, whatever its own size.
  back->setScale(785 / back->width(), 88 / back->height());
  back->setOpacity(112);
  auto text = create<RichText>();
  text->addText("还剩", 24);
  text->addText(fmt::format("{}局", models().getTaskModel()->getProDistance(TaskType::Chest)), 24, GAMES_INK);
  text->addText("可以领取礼包", 24);
  place(text).at(392.5, 60).in(tipsStrip_);
  // The second line has three outcomes: nothing where VIP is not shown, a plain note for a valid
  // member, and a button with a hint for everyone else.
  if (!AppProtection::getInstance()->isShowVIP()) return;
  if (models().getVIPModel()->getMyVIPValid()) {
    place(label("您可领取双倍奖励", 24)).at(392.5, 24).in(tipsStrip_);
    return;
  }
  auto button = LabelButton::createDisabledButton("button/btn_user_green.png", "成为会员", 166, [] {
    dispatchEvent(NTF_SHOW_BUY_VIP, {PropId::MonthVip, 1});
    closeRecords();
  });
  button->setScale(0.7f);
  auto hint = label("可以领取双倍奖励", 24);
  // The group is sized from the scaled button so that the pair is centred as one: a button 200
  // wide takes 140, its centre lies at 70 and the hint starts at 143.
  const float buttonWidth = button->width() * 0.7f, height = std::max(button->height() * 0.7f, hint->height());
  auto* line =
      place(group({buttonWidth + 3 + hint->width(), height})).anchor(Anchor::Center).at(392.5, 24).in(tipsStrip_);
  place(button).at(buttonWidth / 2, height / 2).inMenuOf(line);
  place(hint).anchor(Anchor::Left).at(buttonWidth + 3, height / 2).in(line);
}

// May be called repeatedly, as NTF_CHEST_CAN_OPEN does: the old menu goes first and buyButtons_ is
// cleared with it. On the VIP page a player without valid membership gets the ordinary chest's
// buttons, and a tap on one leads to the membership window.
void ChestRecordLayer::showBottomMenu() {
  if (bottomMenu_) bottomMenu_->remove();
  bottomMenu_ = place(group(PANEL)).in(panel_);
  buyButtons_.clear();
  const std::vector<ZZCHESTCONFIG> configs = models().getChestModel()->getChestBtnConfigList();
  const int wanted =
      models().getVIPModel()->getMyVIPValid() && shownChest() == PropId::VipChest ? PropId::VipChest : PropId::Chest;
  // The server sends one and several of each kind; only the buttons that it sent are shown.
  constexpr float AT[] = {245, 582};
  // The tag is the index in the whole list, not among the buttons shown, because onMenuBuy looks
  // it up in that list again. With chest ids 1102, 1101, 1101 and 1101 wanted, the tags are 1 and
  // 2, at x 245 and 582. The limit of two keeps the index inside AT.
  for (std::size_t tag = 0; tag < configs.size() && buyButtons_.size() < 2; ++tag) {
    if (configs[tag].chestid != wanted) continue;
    auto button = chestBuyButton(configs[tag], {}, [this, tag] { onMenuBuy(tag); });
    buyButtons_.push_back(place(button).at(AT[buyButtons_.size()], 70).inMenuOf(bottomMenu_));
  }
}

void ChestRecordLayer::onMenuBuy(std::size_t tag) {
  // The window closes whatever the outcome, so nothing below may read its fields: shownChest is
  // static and tag was passed by value.
  closeRecords();
  if (shownChest() == PropId::VipChest && !models().getVIPModel()->getMyVIPValid()) {
    return openWindow(TaskOpenVipMediator::NAME);
  }
  ChestModel* chests = models().getChestModel();
  const std::vector<ZZCHESTCONFIG> configs = chests->getChestBtnConfigList();
  // The list is fetched afresh and may be shorter than when the buttons were made.
  if (tag >= configs.size()) return;
  chests->setSelectType(static_cast<int>(tag));
  // A negative cost counts as 0; cast directly to unsigned it would become a huge price that no
  // balance could meet. A balance equal to the cost is enough.
  if (models().getUserModel()->getMyDisplayedInfo().coin < static_cast<std::uint64_t>(std::max(configs[tag].cost, 0))) {
    if (registry().has(NOT_ENOUGH_COINS)) openWindow(NOT_ENOUGH_COINS);
    return;
  }
  dispatchEvent(EVT_BUY_CHEST, configs[tag].id);
}

// Remembers where the touch began, so that a drag out of the panel, or into it, doesn't close the
// window: both ends must lie outside.
bool ChestRecordLayer::onTouchBegan(const Touch& touch) {
  touchBeganOutside_ = !panel_->covers(touch.location);
  return true;
}

void ChestRecordLayer::onTouchEnded(const Touch& touch) {
  if (touchBeganOutside_ && !panel_->covers(touch.location)) {
    playClick();
    closeRecords();
  }
}

void ChestRecordMediator::addObserver() {
  addEventListener(NTF_CHANGE_SCENE, [this] { window_.close(); });
}

void ChestRecordMediator::onOpen() {
  // A second request refreshes the open window instead of building another.
  if (window_) return window_->updateMyReward();
  window_.open();
}
