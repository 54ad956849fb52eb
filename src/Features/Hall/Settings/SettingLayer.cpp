/*
 * Builds the settings dialog in one of two forms. In the hall it shows the avatar, three sound
 * switches, account buttons and a bottom row; otherwise it has a navigation menu with a page for
 * sound and, if allowed, one for table cloths. A switch takes effect at once and is also kept in a
 * member, from which the sound settings are written again and saved when the dialog leaves. The
 * cloth page keeps pointers to its current mark and preview, which are replaced at each choice and
 * cleared whenever the page changes.
 */
#include "Features/Hall/Settings/SettingLayer.h"

#include "Core/Bridge/Analytics.h"
#include "Core/Bridge/AppUpdate.h"
#include "Core/Bridge/PlatformFunction.h"
#include "Core/CommonWindowMediator.h"
#include "Core/Preferences/MusicUtil.h"
#include "Core/Preferences/TablePreferences.h"
#include "Core/ScreenRequests.h"
#include "Features/Hall/Help/FAQLayer.h"
#include "Models/AppModel.h"
#include "Models/AppProtection.h"
#include "Models/Config/GameConfig.h"
#include "Models/OnlineParams.h"
#include "Models/UserModel.h"
#include "Platform/Engine/Base/Clock.h"
#include "Platform/Engine/Views.h"
#include "Platform/Engine/Widgets/ScrollView.h"
#include "Records/Events/AccountEvents.h"
#include "Records/Events/HallEvents.h"
#include "Records/Events/SceneEvents.h"
#include "UI/Buttons/ImageButton.h"
#include "UI/Buttons/LabelButton.h"
#include "UI/Buttons/LeftNavigateMenu.h"
#include "UI/Players/Head.h"

using namespace engine;
using namespace util;

namespace {

constexpr Size BOX{953, 626};
constexpr int LABEL_SIZE = 32;
constexpr Size SLOT{154, 52};
/// Quick taps on the title that leave store-review mode.
constexpr int UNLOCK_TAPS = 10;
// The longest gap between two taps that still count as one series; exactly 500 is still quick.
constexpr std::int64_t QUICK_TAP_MS = 500;
constexpr float LONG_PRESS = 10;
constexpr int UPGRADE_FORM = 3, SET_USER_NAME = 6;
/// Where the cloths stand in the scrolling row.
constexpr float CLOTH_STEP = 272, FIRST_CLOTH = 127;
constexpr Size CLOTH_MENU{530, 161};

namespace Report {
constexpr int Close = 1071, Questions = 1072, Feedback = 1073, RulesHelp = 1074, CheckUpdate = 1075, Upgrade = 1076,
              SwitchAccount = 1077;
}

// Rows are cast straight to SWITCH, so the order here must match that type and the list of states
// in createMenuToggle(): vibration, music, effects, barrage.
constexpr const char* SWITCH_NAMES[] = {"手机震动", "游戏音乐", "游戏音效", "游戏弹幕"};

void closeSettings() { closeWindow(SettingLayer::MEDIATOR); }

/// The slot with its word and the knob at one end.
RefPtr<MenuItem> toggleState(bool on) {
  auto slot = sprite(on ? "common/btn_green_slot.png" : "common/btn_blue_slot.png");
  place(label(on ? "开启" : "关闭", 28)).at(on ? 60 : 94, SLOT.height / 2).in(slot);
  place(sprite("common/btn_blue_slider.png")).at(on ? SLOT.width - 27 : 27, SLOT.height / 2).in(slot);
  auto item = create<MenuItem>(SLOT);
  place(slot).anchor(Anchor::BottomLeft).in(item);
  return item;
}

}  // namespace

SettingLayer::SettingLayer(SHOWTYPE type)
    : CommonPopDialog(POPTYPE::Big, BOX, "设置"),
      type_(type),
      music_(MusicUtil::is_bg_music_on()),
      effects_(MusicUtil::is_effect_music_on()),
      vibration_(MusicUtil::is_effect_shake_on()),
      barrage_(BarrageUtil::is_game_hron_barrage_on()) {
  // The switches are built in here and start from the members set above, so those must be read
  // from the preferences first.
  type_ == SHOWTYPE::Hall ? initRoomView() : initView();
}

void SettingLayer::onExit() {
  // Drops a long press still being timed, so that it cannot fire for a dialog that has gone.
  unTickAll();
  // Writes back music, effects and vibration before saving them. The barrage is not among them:
  // its setting is written when its switch is tapped.
  MusicUtil::set_background_music(music_);
  MusicUtil::set_is_effect_music_on(effects_);
  MusicUtil::set_is_effect_shake_on(vibration_);
  MusicUtil::SaveSettings();
  CommonPopDialog::onExit();
}

void SettingLayer::menuCloseCallBack() {
  reportAction(Report::Close);
  closeSettings();
}

Toggle* SettingLayer::createMenuToggle(SWITCH which) {
  // State 0 is on and state 1 is off. The index set below and the test in callBackSwitch() both
  // rely on this order.
  auto toggle =
      create<Toggle>(std::vector{toggleState(true), toggleState(false)}, [this, which] { callBackSwitch(which); });
  const bool on[] = {vibration_, music_, effects_, barrage_};
  toggle->setIndex(on[static_cast<int>(which)] ? 0 : 1);
  toggles_[static_cast<int>(which)] = toggle;
  return toggle;
}

void SettingLayer::callBackSwitch(SWITCH which) {
  playClick();
  // The callback reads the index as the new state, so the toggle must have moved on before it
  // calls.
  const bool on = toggle(which)->index() == 0;
  switch (which) {
    case SWITCH::Vibration:
      vibration_ = on;
      return MusicUtil::set_is_effect_shake_on(on);
    case SWITCH::Music:
      music_ = on;
      return MusicUtil::set_is_background_music_on(on);
    case SWITCH::Effects:
      effects_ = on;
      return MusicUtil::set_is_effect_music_on(on);
    case SWITCH::Barrage:
      barrage_ = on;
      BarrageUtil::set_game_horn_barrage_on(on);
      // Turning the barrage off also asks for the one on show to be closed; turning it on needs no
      // such notice.
      if (!on) dispatchEvent(NTF_CLOSE_BARRAGE_HORN);
      return;
  }
}

// Adds the first `rows` switches from the top down, names at `left` and toggles at `right`. With a
// top of 410 and a gap of 105, four rows stand at 410, 305, 200 and 95.
void SettingLayer::addSoundRows(Node* parent, int rows, float left, float right, float top, float gap) {
  Menu* toggles = place(menu()).in(parent);
  for (int row = 0; row < rows; ++row) {
    const float y = top - gap * row;
    place(label(SWITCH_NAMES[row], LABEL_SIZE, DialogInk::Blue)).anchor(Anchor::Left).at(left, y).in(parent);
    place(createMenuToggle(static_cast<SWITCH>(row))).at(right, y).in(toggles);
  }
}

void SettingLayer::initRoomView() {
  Node* box = container();
  const ZZDISPLAYEDINFO me = models().getUserModel()->getMyDisplayedInfo();
  auto* head = place(create<Head>(Size{135, 135}, HEAD_STYLE::WhiteRound)).at(190, 420).in(box);
  head->updateAvatar(me.avatar, me.avatarurl);
  place(sprite("icon/icon_setting_sep_line.png")).at(340, 350).in(box);
  place(sprite("bg/bg_setting_down.png")).at(BOX.width / 2, 87).in(box);
  // Three rows leave out the barrage, which is the last switch and appears only in the other form
  // of the dialog.
  addSoundRows(box, 3, 410, 790, 470, 90);
  addAccountButtons({190, 300});
  addBottomRow();
  listenToTitle();
}

void SettingLayer::addAccountButtons(Point under) {
  // A custom version gets a line of text in place of the account buttons.
  if (AppProtection::getInstance()->isCustomVersion()) {
    place(label("凯岚定制版用户", LABEL_SIZE, DialogInk::Blue)).at(under).in(container());
    return;
  }
  const struct {
    const char* text;
    std::function<void()> act;
  } buttons[] = {
      {"切换账号",
       [] {
         reportAction(Report::SwitchAccount);
         dispatchEvent(NTF_SELECTLOGIN_PANEL);
       }},
      {"升级账号",
       [] {
         reportAction(Report::Upgrade);
         dispatchEvent(NTF_LOGIN_DIALOG, UPGRADE_FORM);
       }},
      {"设置用户名", [] { dispatchEvent(EVT_ACCOUNT_PRECHECK, SET_USER_NAME); }},
  };
  Menu* items = place(menu()).in(container());
  float y = under.y;
  for (const auto& button : buttons) {
    place(create<LabelButton>(LabelButtonStyle::BlueMNew, button.text, 190,
                              [act = button.act] {
                                act();
                                closeSettings();
                              }))
        .at(under.x, y)
        .in(items);
    y -= 62;
  }
}

// The update entry is added last and only when its switch allows it, so the row has three or four
// buttons.
void SettingLayer::addBottomRow() {
  struct Entry {
    const char* image;
    std::function<void()> act;
  };
  std::vector<Entry> entries{
      {"button/btn_common_question.png",
       [] {
         reportAction(Report::Questions);
         openWindow(FAQLayer::MEDIATOR);
         closeSettings();
       }},
      {"button/btn_feedback.png",
       [] {
         reportAction(Report::Feedback);
         PlatformFunction::showFeedback();
       }},
      {"button/btn_rule_help.png",
       [] {
         reportAction(Report::RulesHelp);
         dispatchEvent(NOTIFY_CLICK_BUTTON, 1);
         closeSettings();
       }},
  };
  const bool update = AppProtection::getInstance()->isShowCheckUpdate();
  if (update) {
    // Unlike the questions and the rules, this leaves the dialog open, so setIsNew() can still
    // write its answer under the button.
    entries.push_back({"button/btn_check_update.png", [] {
                         reportAction(Report::CheckUpdate);
                         AppUpdate::getInstance()->doManualCheckUpdate();
                       }});
  }
  // The centres for a row of four and a row of three. The loop indexes them by entry, so another
  // button needs a set of positions of its own.
  constexpr float FOUR[] = {159, 376, 593, 810}, THREE[] = {257, 504, 751};
  Menu* row = place(menu()).in(container());
  for (std::size_t i = 0; i < entries.size(); ++i) {
    auto* button =
        place(create<ImageButton>(entries[i].image, entries[i].act)).at(update ? FOUR[i] : THREE[i], 87).in(row);
    // Compared as text, because two equal literals need not share an address. The button found is
    // kept for setIsNew(), and its badge shows only if an update is known when the row is built.
    if (entries[i].image == std::string_view("button/btn_check_update.png")) {
      updateButton_ = button;
      place(sprite("icon/icon_new_setting.png"))
          .at(button->width() - 8, button->height() - 6)
          .visible(AppUpdate::getInstance()->hasUpdate())
          .in(button);
    }
  }
}

void SettingLayer::setIsNew() {
  // There is no button when the update check is switched off or the dialog was opened in its other
  // form.
  if (!updateButton_) return;
  // Disabled, so that a further tap can't start another check and bring a second label.
  static_cast<MenuItem*>(updateButton_)->setEnabled(false);
  // In the dialog's own blue, between the button and the edge of the panel under it.
  place(label("当前已是最新版本", 22, {13, 121, 199}))
      .at(updateButton_->position() - Point(0, 50))
      .in(updateButton_->parent()->parent());
}

// Gives the title two uses: a press held for LONG_PRESS asks for the change of server, and taps
// are counted by onTitleTapped(). Lifting the finger or a cancelled touch stops the timing, but a
// lift counts as a tap only if it is still over the title.
void SettingLayer::listenToTitle() {
  Label* title = titleLabel();
  title->listenToTouches({.began =
                              [this, title](const Touch& touch) {
                                if (!title->covers(touch.location)) return false;
                                tickOnce("longPress", LONG_PRESS, [] { dispatchEvent(NTF_CHANGE_SERVER); });
                                return true;
                              },
                          .ended =
                              [this, title](const Touch& touch) {
                                unTick("longPress");
                                if (title->covers(touch.location)) onTitleTapped();
                              },
                          .cancelled = [this](const Touch&) { unTick("longPress"); },
                          .swallows = false});
}

// Counts taps that follow one another quickly; each gap is measured from the tap before, not from
// the first of the series. Taps at 1000 and 1400 count 1 and 2, one at 2000 comes 600 later and
// sets the count to 0, and one at 2100 starts again with 1.
void SettingLayer::onTitleTapped() {
  ++taps_;
  const std::int64_t now = engine::clock().milliseconds();
  // A lastTap_ of 0 means there is no earlier tap to compare with, so the first of a series is
  // never too late.
  if (lastTap_ != 0 && now - lastTap_ > QUICK_TAP_MS) {
    taps_ = 0;
    lastTap_ = 0;
  } else {
    lastTap_ = now;
  }
  // Only the tap that makes exactly ten is tested. Outside review mode the count runs on past it
  // and has to be reset by a slow tap first.
  if (taps_ == UNLOCK_TAPS && AppProtection::getInstance()->checkIsInReview()) {
    taps_ = 0;
    showToast("解锁成功！", 2);
    onlineParams().setReviewFalse();
  }
}

void SettingLayer::initView() {
  Node* box = container();
  // Made before the menu and the first page, as showPage() empties and fills this panel.
  content_ = place(nineSlice("bg/bg_common_blue_new.png", {678, 505})).at(580, 290).in(box);
  std::vector<ZZLEFTNAVIGATEMENU> pages;
  const auto page = [this](PAGE shown, const char* title, Point at, const char* icon) {
    auto normal = nineSlice("common/btn_navigation_normal.png", {190, 78});
    auto selected = nineSlice("common/btn_navigation_select.png", {190, 78});
    // Both looks of the entry get the title and icon, since the menu swaps one for the other.
    for (Node* look : {normal.get(), selected.get()}) {
      place(styledLabel(title, look == normal.get() ? "txt/fnt_yellow_32.fnt" : "txt/fnt_yellow_2.fnt"))
          .centeredIn(look);
      if (icon) place(sprite(icon)).at(look->width() - 20, look->height() - 8).in(look);
    }
    return ZZLEFTNAVIGATEMENU{normal, selected, [this, shown] { showPage(shown); }, at, static_cast<int>(shown)};
  };
  pages.push_back(page(PAGE::Sound, "音效", {135, 480}, nullptr));
  if (AppProtection::getInstance()->isShowSwitchTable()) {
    pages.push_back(page(PAGE::Cloth, "牌桌", {135, 390}, "icon/icon_switch_table.png"));
  }
  place(create<LeftNavigateMenu>(pages, static_cast<int>(PAGE::Sound))).in(box);
  // Fills the panel for the page that the menu was told to start with.
  showPage(PAGE::Sound);
}

void SettingLayer::showPage(PAGE page) {
  content_->removeChildren();
  // These point at children just removed. Left as they were, markCloth() would call remove() on
  // nodes that may no longer exist.
  clothPreview_ = clothMark_ = clothMenu_ = nullptr;
  for (Toggle*& toggle : toggles_) toggle = nullptr;
  if (page == PAGE::Sound) return addSoundRows(content_, 4, 80, 520, 410, 105);
  addClothPage(content_);
}

// Lays out the cloths in a scrolling row along the bottom and leaves the space above for the
// preview that markCloth() adds.
void SettingLayer::addClothPage(Node* parent) {
  const auto cloths = game::getTableClothCfg();
  place(nineSlice("bg/bg_setting_blue.png", {680, 161})).anchor(Anchor::Bottom).at(parent->width() / 2, 0).in(parent);
  const float itemWidth = 210;
  const int count = static_cast<int>(cloths.size());
  auto* scroll = place(create<ScrollView>(CLOTH_MENU, Direction::Horizontal))
                     .at((parent->width() - CLOTH_MENU.width) / 2, 0)
                     .in(parent);
  // Three cloths give 630 + 48 + 126 = 804, with their centres at 127, 399 and 671.
  scroll->setInnerSize({count * itemWidth + 48 + 63 * (count - 1), CLOTH_MENU.height});
  Menu* items = place(menu()).in(scroll->content());
  // Must be set before markCloth() is called below, which looks up the chosen cloth's button in
  // it.
  clothMenu_ = items;
  for (int i = 0; i < count; ++i) {
    const ZZTABLECLOTHINFO& cloth = cloths[i];
    auto face = sprite(cloth.smallIcon);
    auto* strip =
        place(sprite("bg/bg_setting_cloth_small.png")).anchor(Anchor::Bottom).at(face->width() / 2, 0).in(face);
    place(label(cloth.name, 18)).centeredIn(strip);
    // The tag is the cloth's id, by which markCloth() finds the button again. The handler copies
    // the id because the list is local.
    auto* item = place(create<TintButton>(face, [this, id = cloth.id] { chooseCloth(id); }))
                     .tag(cloth.id)
                     .at(FIRST_CLOTH + CLOTH_STEP * i, CLOTH_MENU.height / 2)
                     .in(items);
    // chooseCloth() plays the click itself.
    item->setSilent();
  }
  markCloth(NewTableUtil::game_local_table_id());
}

void SettingLayer::chooseCloth(int id) {
  playClick();
  // Stored before the event goes out, so that a listener reading the stored id gets the new cloth.
  NewTableUtil::set_local_table_id(id);
  markCloth(id);
  dispatchEvent(VIEW_SWITCH_TABLE_BACKGAROUND);
}

// Moves the mark and the preview to the given cloth. It serves both the first showing of the page
// and a later choice, so there may be nothing to remove yet.
void SettingLayer::markCloth(int id) {
  if (clothMark_) clothMark_->remove();
  if (clothPreview_) clothPreview_->remove();
  // Cleared before the search, so that an unknown id, which returns early with neither shown,
  // leaves no pointer to a removed node.
  clothMark_ = clothPreview_ = nullptr;
  const auto cloths = game::getTableClothCfg();
  const auto cloth = std::ranges::find(cloths, id, &ZZTABLECLOTHINFO::id);
  if (cloth == cloths.end()) return;
  if (Node* item = clothMenu_->childWithTag(id)) {
    // Placed in the button itself, so the mark scrolls along with it.
    clothMark_ =
        place(sprite("icon/icon_setting_cloth_select.png")).at(item->width() - 18, item->height() - 18).in(item);
  }
  clothPreview_ = place(sprite(cloth->bigIcon)).scale(0.62f).at(content_->width() / 2, 335).in(content_);
  // Positioned in the preview's own unscaled measures; as its child, the strip shrinks to 0.62
  // with it.
  auto* strip = place(sprite("bg/bg_setting_cloth_big.png"))
                    .anchor(Anchor::Bottom)
                    .at(clothPreview_->width() / 2, 0)
                    .in(clothPreview_);
  place(label(cloth->name, 24)).centeredIn(strip);
}
