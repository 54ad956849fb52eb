/*
 * Builds the full-screen help page, which slides in from the right and fills one content group
 * with the tab that is shown. A tap on a title goes through displayTagContent, which empties that
 * group and builds the new tab from nothing. The rules tab is a panel with its own row of
 * variants, whose select and updateView swap the pictures in a scroll view. Going back slides the
 * page out first and closes the window afterwards, while starting a practice game closes it at
 * once.
 */
#include "Features/Hall/Help/HelpLayer.h"

#include "Core/Bridge/Analytics.h"
#include "Core/Bridge/PlatformFunction.h"
#include "Core/CommonWindowMediator.h"
#include "Core/Preferences/MusicUtil.h"
#include "Core/ScreenRequests.h"
#include "Core/View/NodeFactories.h"
#include "Core/View/WindowUtil.h"
#include "Features/Hall/Help/FAQLayer.h"
#include "Models/AppModel.h"
#include "Models/AppProtection.h"
#include "Models/OnlineParams.h"
#include "Models/RemoteModel.h"
#include "Platform/Engine/Base/Clock.h"
#include "Platform/Engine/Views.h"
#include "Platform/Engine/Widgets/ScrollView.h"
#include "Platform/Settings/Settings.h"
#include "Records/Edition.h"
#include "Records/Events/HallEvents.h"
#include "UI/Bars/RoomTopMenu.h"
#include "UI/Buttons/LabelButton.h"
#include "UI/Lists/TitleBtns.h"
#include "UI/Numbers/CurrencyPanel.h"

using namespace engine;

namespace {

// The pictures are stacked in the order given, the first at the top.
struct RulePage {
  const char* title;
  std::vector<const char*> pictures;
};

// The position here is the tab's index. The classic rules must stay first, since updateView adds
// the practice button to index 0.
const RulePage RULE_PAGES[] = {
    {"经典玩法", {"help/txt_help_rule_classic_0.png", "help/txt_help_rule_classic_1.png"}},
    {"炒底玩法", {"help/txt_help_rule_bottomup.png"}},
    {"一副牌", {"help/txt_help_rule_oneset.png"}},
    {"过河", {"help/txt_help_rule_main_5_river.png"}},
    {"刺激", {"help/txt_help_rule_excite.png"}},
    {"连打", {"help/txt_help_rule_continuity.png"}},
};

constexpr Size VIEW{986, 514};
constexpr float MARGIN = 27;
constexpr float SLIDE = 0.3f;
/// The height that the layout is drawn for, in design units.
constexpr float DESIGN_HEIGHT = 720;
constexpr std::int64_t BACK_DOOR_GAP_MS = 499;
constexpr int BACK_DOOR_TAPS = 9;

namespace Report {
constexpr int Practice = 1092, AboutTab = 1093, PointsTab = 1094, RulesTab = 1095, Terms = 1100;
}

void closeHelp() { closeWindow(HelpLayer::MEDIATOR); }

// The flag and the room type are set before the event goes out, so that whatever answers it finds
// them in place.
void startPractice() {
  reportAction(Report::Practice);
  playClick();
  models().getRemoteModel()->setNewUserButtonClick(true);
  models().setRoomType(ROOMTYPE::NewUserGuide);
  dispatchEvent(EVT_CREARE_NEWUSERGUIDEGAME);
  closeHelp();
}

}  // namespace

RulePannel::RulePannel() : Node(SIZE) {
  setAnchor(Anchor::Center);
  place(sprite("help/bg_help_menu_bg.png")).anchor(Anchor::Top).at(SIZE.width / 2, SIZE.height - 6).in(this);
  scroll_ = place(create<ScrollView>(VIEW)).at((SIZE.width - VIEW.width) / 2, 14).in(this);
  Menu* items = place(menu()).in(this);
  const float barLeft = (SIZE.width - VIEW.width) / 2;
  for (int tab = 0; tab < std::ssize(RULE_PAGES); ++tab) {
    auto face = group({163, 53});
    Sprite* ground = place(sprite("help/btn_help_transparent_rect.png")).centeredIn(face);
    Node* normal = place(styledLabel(RULE_PAGES[tab].title, "txt/fnt_yellow_32.fnt")).scale(0.85f).centeredIn(face);
    Node* chosen = place(styledLabel(RULE_PAGES[tab].title, "txt/fnt_yellow_2.fnt"))
                       .scale(0.85f)
                       .hidden()
                       .centeredIn(face, {0, 4});
    // The bar starts at (1024 - 986) / 2 = 19, so tab 0 is at x = 100.5 and tab 1 at 264.5. The
    // step of 164 is one more than the width of a face.
    auto* item = place(create<TintButton>(face, [this, tab] { onPlayMenuClick(tab); }))
                     .tag(tab)
                     .at(barLeft + 81.5f + 164 * tab, SIZE.height - 6 - 23)
                     .in(items);
    // onPlayMenuClick plays the click itself.
    item->setSilent();
    // select disables the chosen tab, which must not look disabled for that.
    item->setDisabledLook(Look::Normal);
    tabs_.push_back({item, ground, normal, chosen});
  }
  // Works because selected_ starts at 1: were it 0, select would return at once and leave the
  // panel empty. The tabs and the scroll view must exist by now.
  select(0);
}

void RulePannel::onPlayMenuClick(int tab) {
  playClick();
  select(tab);
}

// The tab must be an index into RULE_PAGES, as it is not checked here. Choosing the current tab
// again changes nothing and keeps the scroll position.
void RulePannel::select(int tab) {
  if (tab == selected_) return;
  const auto look = [this](int index, bool chosen) {
    const Tab& entry = tabs_[index];
    entry.ground->setPicture(chosen ? "help/btn_help_yellow_up_circle.png" : "help/btn_help_transparent_rect.png");
    entry.normal->setVisible(!chosen);
    entry.chosen->setVisible(chosen);
    entry.item->setEnabled(!chosen);
  };
  if (selected_ >= 0 && selected_ < std::ssize(tabs_)) look(selected_, false);
  // Has to be set before updateView, which reads the pictures by it.
  selected_ = tab;
  look(tab, true);
  updateView();
}

void RulePannel::updateView() {
  Node* content = scroll_->content();
  content->removeChildren();
  // The old button went with the other children, so the pointer must not outlive them. It stays
  // null on the tabs that have no practice game.
  practice_ = nullptr;
  // The pictures are loaded and held here first, because the column needs the greatest width and
  // the sum of the heights before anything can be placed in it.
  std::vector<RefPtr<Sprite>> pictures;
  Size stack;
  for (const char* path : RULE_PAGES[selected_].pictures) {
    pictures.push_back(sprite(path));
    stack.width = std::max(stack.width, pictures.back()->width());
    stack.height += pictures.back()->height();
  }
  auto column = group(stack);
  // Fills the column downwards: pictures of 400 and 300 start y at 700 and stand at 300 and 0.
  float y = stack.height;
  for (const auto& picture : pictures) {
    y -= picture->height();
    place(picture).anchor(Anchor::Bottom).at(stack.width / 2, y).in(column);
  }
  // The margin of 27 lies above the column in both cases. A stack of 600 scrolls in an inner
  // height of 627 with its foot at 0; one of 400 stays still in the view's 514 with its foot at
  // 514 - 27 - 400 = 87.
  const bool scrolls = stack.height + MARGIN > VIEW.height;
  const float inner = scrolls ? stack.height + MARGIN : VIEW.height;
  scroll_->setInnerSize({VIEW.width, inner});
  const float bottom = scrolls ? 0 : VIEW.height - MARGIN - stack.height;
  place(column).at((VIEW.width - stack.width) / 2, bottom).in(content);
  scroll_->setTouchEnabled(scrolls);
  scroll_->jumpToTop();
  if (selected_ != 0) return;
  auto button = create<LabelButton>(LabelButtonStyle::UserGreen, "点击练习", 200, startPractice);
  // Measured from the top of the stack and put into the scrolled content, so the button moves with
  // the pictures.
  practice_ =
      place(button).at(632 + button->width() / 2, bottom + stack.height - 5 - button->height() / 2).inMenuOf(content);
}

HelpLayer::HelpLayer() : ModalLayer(Color::Clear) {
  place(util::fullScreenSprite("bg/bg_without_tree.jpg")).in(this);
  const float scale = fitScale();
  const float left = device().zeroXAdp;
  // A screen taller than the design, as 4:3, has the panels in the middle of the height that they leave.
  const float lift = std::max(0.0f, device().height - DESIGN_HEIGHT * scale) / 2;
  // On a screen 960 high at scale 1 the lift is (960 - 720) / 2 = 120, so this panel stands at 134
  // instead of 14.
  place(sprite("usercenter/bg_blue_gradual.png"))
      .anchor(Anchor::BottomLeft)
      .scale(scale)
      .at(left + 10 * scale, 14 * scale + lift)
      .in(this);
  place(sprite("game/bg_game_right_new.png")).anchor(Anchor::TopRight).at(device().width, device().height).in(this);

  auto* top = place(create<RoomTopMenu>(TOPMENUTYPE::Plain)).z(10).in(this);
  top->listenToBack(nullptr);
  top->setTitle("help/txt_help_title.png", {-30, 0});
  for (CurrencyPanel* panel : {top->getMoneyPanel(), top->getCoinPanel()}) {
    panel->setX(panel->position().x - 28);
    panel->setAddBtnVisible(false);
  }

  // The titles follow the order of TAB, because the index of the tapped title goes to
  // displayTagContent unchanged.
  tabs_ = place(create<TitleBtnsVerticalYellow>(std::vector<std::string>{"规则介绍", "等级积分", "关于&反馈"},
                                                [this](int tab) {
                                                  playClick();
                                                  displayTagContent(tab);
                                                }))
              .anchor(Anchor::Top)
              .scale(scale)
              .at(left + (10 + 241.f / 2) * scale, 560 * scale + lift)
              .in(this);
  auto* frame = place(sprite("usercenter/bg_user_info.png"))
                    .anchor(Anchor::BottomLeft)
                    .scale(scale)
                    .at(left + 252 * scale, 14 * scale + lift)
                    .in(this);
  // A group of its own inside the frame, so that changing tabs can remove all its children and
  // leave the frame alone.
  content_ = place(group(frame->size())).in(frame);

  listenToBack([this] {
    // The first press starts the slide. Later ones are still taken but do nothing, or they would
    // start a second slide and a second close.
    if (!std::exchange(leaving_, true)) leave();
    return true;
  });
  // The resting place is noted before the page is moved one screen width to the right, from where
  // it slides back.
  const Point home = position();
  setPosition(home + Point(device().width, 0));
  run(act::moveTo(SLIDE, home));
}

void HelpLayer::leave() {
  playClick();
  // Closing is the last step of the sequence, so the page stays until it has slid out.
  run(act::sequence(act::moveBy(SLIDE, {device().width, 0}), [] { closeHelp(); }));
}

void HelpLayer::displayTagContent(int tab) {
  // Indexed by tab, so the order must be that of TAB. The codes run the other way: Rules sends
  // 1095 and About 1093.
  constexpr int reports[] = {Report::RulesTab, Report::PointsTab, Report::AboutTab};
  // An unknown tab is dropped before it can index the reports, and the page stays as it was.
  if (tab < 0 || tab > About) return;
  reportAction(reports[tab]);
  shown_ = tab;
  // Marks the title too when the call does not come from a tap, as when the mediator opens the
  // page.
  tabs_->setCurNum(tab);
  content_->removeChildren();
  switch (tab) {
    case Rules:
      // A new panel each time, so coming back to this tab starts again at the classic rules.
      place(create<RulePannel>()).centeredIn(content_);
      return;
    case Points:
      place(sprite("help/icon_score.png")).anchor(Anchor::BottomLeft).at(12, 21).in(content_);
      return;
    case About:
      addAbout(content_);
      return;
  }
}

void HelpLayer::addAbout(Node* content) {
  place(sprite("help/icon_about.png")).anchor(Anchor::BottomLeft).at(53, 163).in(content);
  Menu* items = place(menu()).in(content);
  const struct {
    const char* text;
    LabelButtonStyle style;
    float x;
    std::function<void()> act;
  } buttons[] = {
      {"用户反馈", LabelButtonStyle::YellowLNew, 204, [] { PlatformFunction::showFeedback(); }},
      {"服务条例", LabelButtonStyle::BlueLNew, 510,
       [] {
         reportAction(Report::Terms);
         dispatchEvent(NTF_WEBVIEW_SHOW, {settings().contractLink, ""});
       }},
      {"常见问题", LabelButtonStyle::BlueLNew, 812, [] { openWindow(FAQLayer::MEDIATOR); }},
  };
  for (const auto& button : buttons) {
    place(create<LabelButton>(button.style, button.text, 186, button.act)).at(button.x, 109).in(items);
  }
  auto channel = label(std::string("渠道号：") + CHANNEL_TYPE, 20, {214, 112, 4});
  // The item is as large as the channel text, so taps on the text are what onMenuBackDoor counts.
  auto door = create<MenuItem>(channel->size(), [this] { onMenuBackDoor(); });
  place(channel).in(door);
  place(door).anchor(Anchor::BottomRight).at(1005, 14).in(items);
}

void HelpLayer::onMenuBackDoor() {
  const std::int64_t now = engine::clock().milliseconds();
  // A pause of more than 499 ms starts the count again at 0. The first tap of a quick run
  // therefore counts as 0 and the eleventh as 10, the first value above BACK_DOOR_TAPS.
  backDoorTaps_ = now - lastBackDoorTap_ > BACK_DOOR_GAP_MS ? 0 : backDoorTaps_ + 1;
  lastBackDoorTap_ = now;
  if (backDoorTaps_ > BACK_DOOR_TAPS && AppProtection::getInstance()->checkIsInReview()) {
    showToast("解锁成功！", 2);
    onlineParams().setReviewFalse();
  }
}
