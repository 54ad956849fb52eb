/*
 * Builds the activity centre from the ActivityModel and the online parameter that holds the
 * notice, both of which must be filled before it is created. The layer keeps its own copy of the
 * entries; choosing a tab updates that copy, records the id in the model, loads the picture and
 * then tells the visible tabs by an event. The picture arrives later than the layer, so its height
 * is measured again until it is known. Touches on the picture are followed by the layer itself,
 * which tells a tap from a scroll.
 */
#include "Features/Rewards/Activities/ActivityLayer.h"

#include <algorithm>
#include <cmath>

#include "Core/Bridge/Analytics.h"
#include "Core/Preferences/MusicUtil.h"
#include "Core/View/EffectUtil.h"
#include "Core/View/NodeFactories.h"
#include "Core/View/WindowUtil.h"
#include "Features/Rewards/Activities/ActivityAction.h"
#include "Models/AppModel.h"
#include "Models/AppProtection.h"
#include "Models/OnlineParams.h"
#include "Net/Web/Request/Json.h"
#include "Net/Web/Transfers/ImageLoader.h"
#include "Platform/Engine/Views.h"
#include "Platform/Engine/Widgets/TableView.h"
#include "Records/Events/HallEvents.h"
#include "Records/Events/LinkEvents.h"
#include "Records/Events/PopUpEvents.h"
#include "Records/Events/RewardEvents.h"
#include "UI/Buttons/LabelButton.h"
#include "UI/Lists/TitleBtns.h"

using namespace engine;

namespace {

constexpr Size PANEL{986, 558}, CELL{223, 95}, PICTURE_AREA{732, 438}, PICTURE_VIEW{713, 408};
constexpr float PICTURE_SCALE = 0.69f;
constexpr Color WAIT_INK{63, 228, 200}, HIGHLIGHT_INK{254, 146, 45}, NOTICE_INK{13, 121, 199};
constexpr Color TAB_INK{201, 105, 49}, TAB_SELECTED_INK{152, 68, 18};
constexpr char WAITING_TEXT[] = "客官稍等，精彩内容马上就来...";

namespace Report {
constexpr int Opened = 1050, Closed = 1051, CarriedOut = 1052, NoticeTab = 1064;
}

/// The tab's background: the picture stretches in one column just after its rounded left end.
RefPtr<NineSlice> tabGround(std::string_view picture, float height) {
  return nineSlice(picture, {CELL.width, height}, Rect(44, 0, 1, 0));
}

}  // namespace

// ---- A title tab ----

ActivitySprite::ActivitySprite(Size size) : Node(size) {
  // Both faces fill the same box and one of them shows at a time.
  normal_ = place(group(size)).in(this);
  selected_ = place(group(size)).hidden().in(this);
}

void ActivitySprite::updataView(int index, const ZZACTIVITYVIEW& entry) {
  index_ = index;
  entry_ = entry;
  // Cells are reused for other entries while the list scrolls, so both faces are built anew. The
  // old dot goes with the children of the normal face, hence its pointer is cleared too.
  normal_->removeChildren();
  selected_->removeChildren();
  redDot_ = nullptr;
  const float middle = height() / 2;
  const auto title = [&](Node* ground, std::string_view picture, Color ink) {
    place(tabGround(picture, height())).anchor(Anchor::Left).at(0, middle).in(ground);
    auto text = label(entry_.title, 24, ink);
    // A title may be as wide as six full-width characters at size 24; a longer one is held to that
    // width. The text is measured again below, so it is centred by the width it ends up with.
    const float widest = Label::measure("正正正正正正", 24);
    if (text->width() > widest) text->setDimensions(widest);
    place(text).anchor(Anchor::Left).outline(ink, 1).at((CELL.width - text->width()) / 2, middle).in(ground);
  };
  title(normal_, "button/btn_navigate_normal.png", TAB_INK);
  title(selected_, "button/btn_navigate_select.png", TAB_SELECTED_INK);
  // The dot belongs to the normal face, so it disappears with that face when the tab is chosen.
  redDot_ = place(sprite("mail/icon_mail_red_dot.png")).at(width() - 22, height() - 10).in(normal_);
  entry_.selected ? showSelect() : hideSelect();
}

bool ActivitySprite::isShownSelected() const { return selected_->isVisible(); }

bool ActivitySprite::hasRedDot() const { return normal_->isVisible() && redDot_ && redDot_->isVisible(); }

void ActivitySprite::onEnter() {
  Node::onEnter();
  addEventListener(NTF_UPDATE_ACTIVETY_SELECT, [this](int index) {
    // The event reaches the tabs that are on stage, and each compares the index with its own. The
    // entry here is the tab's copy, so `seen` has to be set here as well as in the layer's list,
    // or the dot would return when another tab is chosen.
    entry_.selected = index == index_;
    if (entry_.selected) {
      entry_.seen = true;
      showSelect();
    } else {
      hideSelect();
    }
  });
}

void ActivitySprite::onExit() {
  removeAllEventListeners();
  Node::onExit();
}

void ActivitySprite::showSelect() {
  selected_->setVisible(true);
  normal_->setVisible(false);
}

void ActivitySprite::hideSelect() {
  selected_->setVisible(false);
  normal_->setVisible(true);
  // The dot can be missing, as before the first updataView, so it is tested first.
  if (redDot_) redDot_->setVisible(!entry_.seen);
}

// ---- The notice ----

std::vector<ZZNOTICEINFO> NoticeLayer::parse(const std::string& panel) {
  std::vector<ZZNOTICEINFO> lines;
  const std::optional<Value> parsed = parseReply(panel);
  // A text that cannot be parsed, is no map or has no list under "content" gives no lines, which
  // the page shows as having no notice. From
  // {"content":[{"text":"A","highlight":1},{"text":"B","highlight":0}]} come A in the highlight
  // ink and B in the plain one.
  if (!parsed || !parsed->isMap()) return lines;
  const JsonObject notice(*parsed);
  if (!notice.has("content") || !notice["content"].value().isList()) return lines;
  for (const JsonObject& line : notice["content"].elements()) {
    lines.push_back({line.text("text"), line.real("highlight") != 0 ? HIGHLIGHT_INK : NOTICE_INK});
  }
  return lines;
}

NoticeLayer::NoticeLayer() : Node({932, 438}) {
  place(nineSlice("common/bg_common_blue_round.png", size(), Rect(40, 40, 1, 1))).centeredIn(this);
  const std::vector<ZZNOTICEINFO> lines = parse(onlineParams().getNoticePanel());
  // When checkIsInReview answers true, the placeholder stands even if there are lines. Returning
  // here leaves scroll_ null, which is why scorllViewJumpTop tests it.
  if (lines.empty() || AppProtection::getInstance()->checkIsInReview()) {
    place(label("当前没有公告内容", 30, HIGHLIGHT_INK)).centeredIn(this);
    return;
  }
  constexpr Size VIEW{850, 400};
  scroll_ = place(create<ScrollView>(VIEW)).at((width() - VIEW.width) / 2, (height() - VIEW.height) / 2).in(this);
  auto inner = group();
  float sum = 0;
  // The last line is at the bottom, so the first reads at the top.
  for (auto line = lines.rbegin(); line != lines.rend(); ++line) {
    // Text starts at 40 and wraps at 770, which leaves 40 free on the right of the 850 wide view.
    auto* text =
        place(label(line->text, 26, line->color)).wrapped(770).anchor(Anchor::BottomLeft).at(40, sum).in(inner);
    sum = std::trunc(sum + text->height() + 17);
  }
  inner->setSize({VIEW.width, sum});
  // A short notice stands in the middle; the view keeps short content at its top.
  if (sum < VIEW.height) inner->setPosition({0, -std::trunc((VIEW.height - sum) / 2)});
  scroll_->content()->add(inner);
  scroll_->setInnerSize({VIEW.width, std::max(sum, 0.f)});
  scorllViewJumpTop();
}

void NoticeLayer::scorllViewJumpTop() {
  if (scroll_) scroll_->jumpToTop();
}

// ---- The centre ----

ActivityLayer::ActivityLayer() : ColorLayer(Color{0, 0, 0, 147}) {
  // Cascading lets the fade in onEnter reach what the panel holds.
  panel_ = place(group(PANEL))
               .scale(fitScale())
               .anchor(Anchor::Center)
               .at(device().center.x, device().center.y + 5 * device().scaleY - 10 * fitScale())
               .cascading()
               .in(this);
  place(nineSlice("bg/bg_pop_deep_blue_big.png", PANEL, Rect(72, 313, 1, 1))).centeredIn(panel_);
  place(nineSlice("bg/bg_pop_content_blue.png", {956, 475}, Rect(113.5f, 113, 1, 1)))
      .anchor(Anchor::Bottom)
      .at(493, 17.5f)
      .in(panel_);

  activityPage_ = place(group(PANEL)).in(panel_);
  pictureBox_ = place(nineSlice("common/bg_common_blue_round.png", PICTURE_AREA, Rect(40, 40, 1, 1)))
                    .anchor(Anchor::Center)
                    .at(596, 251)
                    .in(activityPage_);
  // The waiting text lies behind the scroll view and is never removed: the picture covers it once
  // loaded, and it stays in sight when there are no activities.
  place(label(WAITING_TEXT, 26, WAIT_INK)).centeredIn(pictureBox_);
  scroll_ = place(create<ScrollView>(PICTURE_VIEW))
                .at((PICTURE_AREA.width - PICTURE_VIEW.width) / 2, (PICTURE_AREA.height - PICTURE_VIEW.height) / 2)
                .in(pictureBox_);
  noticePage_ = place(create<NoticeLayer>()).anchor(Anchor::Bottom).at(493, 35).hidden().in(panel_);

  place(sprite("bg/bg_topleft_tape.png")).anchor(Anchor::TopLeft).at(-33.5f, 612.5f).in(panel_);
  place(sprite("bg/bg_bottomright_tape.png")).anchor(Anchor::BottomRight).at(988.6f, -9).in(panel_);
  titles_ =
      place(create<TitleBtns>(std::vector<std::string>{"活动", "公告"}, [this](int index) { onTitleClick(index); }))
          .at(493, 543)
          .in(panel_);
  titles_->setRedPointVisible(Notice, onlineParams().hasNewNoticePanel());
  titles_->setIsFirstShow(true);

  ActivityModel* model = models().getActivityModel();
  // This is a copy, so the marks set on it below do not reach the model; what has been seen is
  // told to it through saveRecordActivityInfo.
  entries_ = model->getActivityInfo();
  currentIndex_ = model->getPopupIndex();
  if (!entries_.empty()) {
    // The stored index may not fit the present list: of three entries, 5 becomes 2 and -1 becomes
    // 0. The check for an empty list must come first, since std::clamp needs an upper bound that
    // is not below the lower one.
    currentIndex_ = std::clamp(currentIndex_, 0, static_cast<int>(entries_.size()) - 1);
    ZZACTIVITYVIEW& chosen = entries_[currentIndex_];
    // Marked before the table is loaded, so the chosen tab is drawn as such from the start,
    // without an event.
    chosen.selected = chosen.seen = true;
    current_ = chosen;
    model->saveRecordActivityInfo(chosen.id);
  }
  table_ =
      place(create<TableView>(Size{223, 420}, TableSource{.count = [this] { return static_cast<int>(entries_.size()); },
                                                          .cellSize = [](int) { return CELL; },
                                                          .cell =
                                                              [this](int index, Node* spare) {
                                                                // The table may offer a spare cell; a new one is
                                                                // made when it has none. Each cell holds a single
                                                                // child, the ActivitySprite, and the cast below
                                                                // relies on that.
                                                                RefPtr<Node> cell = spare;
                                                                if (!cell) {
                                                                  cell = create<Node>(CELL);
                                                                  place(create<ActivitySprite>(CELL)).in(cell);
                                                                }
                                                                auto* tab = static_cast<ActivitySprite*>(
                                                                    cell->children().front().get());
                                                                tab->updataView(index, entries_[index]);
                                                                return cell;
                                                              },
                                                          .tapped = [this](int index) { selectEntry(index); }}))
          .at(14, 46)
          .in(activityPage_);
  table_->reload();
  // Loads the picture of current_, which therefore has to be chosen before this call.
  updateView();
  dispatchEvent(EVT_ACTIVITY_STARTED);
  dispatchEvent(EVT_ACTIVITY_VIEW_ONSCREEN);

  place(LabelButton::createClickedGrayButton(
            "button/btn_close_yellow.png", [this] { onClose(); }, true))
      .at(971, 543)
      .inMenuOf(panel_);
  // Back goes straight to onRemove and so does not send EVT_AUTO_START_VIEWS, unlike the close
  // button.
  listenToBack([this] {
    onRemove();
    return true;
  });
  listenToTouches({.began =
                       [this](const Touch& touch) {
                         // A height of 0 means that the picture has not been measured yet, so a
                         // touch makes another attempt.
                         if (pictureHeight_ == 0) measurePicture();
                         pressed_ = pictureArea().contains(touch.location);
                         return true;
                       },
                   .moved =
                       [this](const Touch&) {
                         // Once the view is dragged, the press is lost for good, even if the
                         // finger ends inside the picture; scrolling a tall picture thus does not
                         // open its activity.
                         if (pressed_ && scroll_->isDragged()) pressed_ = false;
                       },
                   .ended =
                       [this](const Touch& touch) {
                         // Only the activities' page carries the activity out; the notice hides its picture.
                         if (pressed_ && tab_ == Activities && pictureArea().contains(touch.location)) onSelect();
                         pressed_ = false;
                       }});
}

void ActivityLayer::onEnter() {
  ColorLayer::onEnter();
  // Starts invisible and fades to 147, the alpha that the constructor gives the dark ground; the
  // panel fades to full opacity on its own.
  setOpacity(0);
  EffectUtil::doFadeInAndMoveAction(this, 0.3f, 147, 0);
  EffectUtil::setEnableRecursiveCascading(panel_, true);
  EffectUtil::doFadeInAndMoveAction(panel_, 0.3f, 255, 20);
  // Any link, this centre's own too, leads elsewhere.
  addEventListener(EVT_INNER_LINK, [this] { onRemove(); });
  // The image loader was given this event's name and sends it when a picture is in place, whose
  // height may differ from what was measured before.
  addEventListener(NTF_ACTIVITY_PICTURE_IN_PLACE, [this] { measurePicture(); });
}

void ActivityLayer::onExit() {
  removeAllEventListeners();
  ColorLayer::onExit();
}

Rect ActivityLayer::pictureArea() const { return pictureBox_->worldBox(); }

void ActivityLayer::selectEntry(int index) {
  if (index < 0 || index >= static_cast<int>(entries_.size())) return;
  // current_ is a copy and keeps the whole entry, so a later tap on the picture needs no look at
  // the list.
  current_ = entries_[index];
  for (ZZACTIVITYVIEW& entry : entries_) entry.selected = false;
  // The list is brought up to date as well as the tabs on screen, because a cell that scrolls into
  // view is filled from it.
  for (ZZACTIVITYVIEW& entry : entries_) {
    if (entry.id == current_.id) entry.selected = entry.seen = true;
  }
  models().getActivityModel()->saveRecordActivityInfo(current_.id);
  currentIndex_ = index;
  updateView();
  // The visible tabs change their faces by this event, without a reload of the table.
  dispatchEvent(NTF_UPDATE_ACTIVETY_SELECT, index);
  playClick();
}

void ActivityLayer::updateView() {
  // Removing the children drops the old picture, so its pointer is cleared at once and the height
  // goes back to 0, the sign for not measured. With no entries the method ends there and
  // measurePicture finds nothing to do.
  scroll_->content()->removeChildren();
  picture_ = nullptr;
  pictureHeight_ = 0;
  if (entries_.empty()) return;
  picture_ = place(group()).scale(PICTURE_SCALE).in(scroll_->content());
  ImageLoader::getInstance()->loadImage(picture_, current_.url, Anchor::Top, "bg/bg_activity_default.jpg",
                                        NTF_ACTIVITY_PICTURE_IN_PLACE);
  // Measures whatever the loader has put there already; a picture that comes later is measured
  // through the event.
  measurePicture();
}

void ActivityLayer::measurePicture() {
  if (!picture_) return;
  float tallest = 0;
  // The group has no size of its own to go by, so its tallest child counts, times the scale: a
  // picture 1000 high gives 690 at 0.69. While there is no child the height stays 0 and the scroll
  // view is left as it is.
  for (const RefPtr<Node>& child : picture_->children()) tallest = std::max(tallest, child->height());
  const float height = tallest * picture_->scaleY();
  if (height != 0) showViewScroll(height);
}

void ActivityLayer::showViewScroll(float height) {
  pictureHeight_ = height;
  const float width = scroll_->width();
  // The picture hangs from its top edge, so it is placed at the full height of the content and in
  // the middle of its width. At a height of 690 in the 713 wide view that is 356.5, 690.
  picture_->setPosition({width / 2, height});
  scroll_->setInnerSize({width, height});
  scroll_->jumpToTop();
}

void ActivityLayer::onSelect() {
  reportAction(Report::CarriedOut);
  playClick();
  // Comes last because an inner link sends EVT_INNER_LINK, which this layer answers by removing
  // itself.
  activity::carryOut(current_, current_.title);
}

void ActivityLayer::onTitleClick(int index) {
  playClick();
  switchContent(index);
}

void ActivityLayer::switchContent(int tab) {
  tab_ = tab;
  titles_->setCurNum(tab);
  // Both pages exist from the start and are just shown or hidden, so the chosen activity and its
  // scroll position outlast a visit to the notice.
  activityPage_->setVisible(tab == Activities);
  noticePage_->setVisible(tab == Notice);
  if (tab != Notice) return;
  reportAction(Report::NoticeTab);
  noticePage_->scorllViewJumpTop();
  // The notice is saved as read before the dots are renewed, since hasNewNoticePanel is asked
  // again below. The hall's dot is set from hasNews, so it can stay lit for activities that are
  // still unseen.
  onlineParams().saveNoticePanel();
  dispatchEvent(NTF_UPDATE_NAVIGATE_MODULE_REDDOT,
                {NavigateCellType::Activities, models().getActivityModel()->hasNews()});
  titles_->setRedPointVisible(Notice, onlineParams().hasNewNoticePanel());
}

void ActivityLayer::onClose() {
  // Lets the waiting pop-up views go on. It is sent here and not in onRemove, which also serves a
  // link that leads elsewhere.
  dispatchEvent(EVT_AUTO_START_VIEWS);
  onRemove();
}

void ActivityLayer::onRemove() {
  // The ways out of the centre meet here, the close button, back and an inner link, so the closing
  // is reported for each of them.
  reportAction(Report::Closed);
  remove();
}
