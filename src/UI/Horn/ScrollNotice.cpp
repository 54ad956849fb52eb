/*
 * Horns wait in a marquee's queue_, and showNext hands the oldest to its SingleLine, which carries
 * the text upward through a clipped window. When the text has passed, SINGLELINE_DISPLAYED goes
 * out; the marquee then clears busy_ and takes the next horn, so busy_ keeps one horn on the line
 * at a time. ScrollNotice fills the queue from NTF_NEW_HORN, while SingleScrollNotice is given a
 * list and puts a started horn back at its end.
 */
#include "UI/Horn/ScrollNotice.h"

#include "Core/Bridge/Analytics.h"
#include "Core/View/WindowUtil.h"
#include "Models/AppModel.h"
#include "Models/RemoteModel.h"
#include "Models/Social/HornModel.h"
#include "Models/UserModel.h"
#include "Platform/Engine/Scene/Clipping.h"
#include "Platform/Engine/Views.h"
#include "Records/Events/ConnectionEvents.h"
#include "Records/Events/HornEvents.h"
#include "UI/Buttons/TintButton.h"

using namespace engine;

namespace {

constexpr float LINE_X = 25, HORN_GAP = 8;

/// The usage report of a tap on the marquee.
constexpr int REPORT_OPEN_HORNS = 2009;

struct BarLayout {
  const char* background;
  float stretch;
  /// How much narrower than the background the part with the icon and the touch area is.
  float inset;
  float offsetX;
  float fromTop;
  int fontSize;
  int textWidth;
  float iconX;
};

// The rows stand in the order of SCROLLNOTICEPOSITION, whose value is the index: Home, Room,
// Table.
constexpr BarLayout BAR_LAYOUTS[] = {
    {"home/bg_notice.png", 40, 200, 230, 139, 22, 520, 110},
    {"home/bg_notice.png", 40, 0, 0, 133, 22, 520, 80},
    {"bg/bg_privy_scrollnotice.png", 1, 0, -100, 25, 28, 487, 12},
};

void openHornWindow() {
  reportAction(REPORT_OPEN_HORNS);
  umeng::MobClickCpp::event("hall_game_message");
  if (models().getRemoteModel()->isOnline()) {
    dispatchEvent(NTF_SHOW_NOTICE_DIALOG);
  } else {
    dispatchEvent(NTF_SHOW_FEEDBACK_DIALOG, LoginFeedbackId::NOLOGIN);
  }
}

}  // namespace

SingleLine::SingleLine(int width, int fontSize)
    : window_(place(create<ClipRect>(Size(width, label("label", fontSize)->height()))).anchor(Anchor::Center).in(this)),
      fontSize_(fontSize) {}

void SingleLine::showText(const MultipleLine::Segments& segments) {
  clear();
  auto block =
      create<MultipleLine>(static_cast<int>(window_->width()), fontSize_, segments, ENUM_SHOW_TYPE_MULTIPLE::Marquee);
  // In a window 30 high, a block of 60 counts as two lines. Its top starts at the window's bottom,
  // and three climbs of 30 bring in the first line, then the second, then carry the last one out.
  // At the default interval that takes 1 + 2 * (2 + 1) = 7 seconds.
  const int lines =
      block->isEmpty() ? 0 : std::max(1, static_cast<int>(std::lround(block->height() / window_->height())));
  std::vector<Action> steps;
  if (lines > 0) {
    const Action climb =
        act::sequence(act::moveBy(1, {0, block->height() / lines}), [] { models().getHornModel()->updateHornTime(); });
    steps = {climb, act::repeat(lines, act::after(interval_, climb))};
    block->setY((window_->height() - block->height() / lines) / 2);
  }
  // An empty text has no climbs but still sends the event, or the queue would stop there.
  steps.emplace_back([] { dispatchEvent(SINGLELINE_DISPLAYED); });
  place(block).anchor(Anchor::TopLeft).run(act::sequence(steps)).in(window_);
}

void HornMarquee::onEnter() {
  addEventListener(SINGLELINE_DISPLAYED, [this] {
    if (isHeldBack()) return;
    busy_ = false;
    showNext();
  });
  addEventListener(VIEW_NOTICE_SHOW, [this](bool shown) {
    if (!isHeldBack()) setVisible(shown);
  });
}

void HornMarquee::enqueue(const ZZHORNINFO& horn) {
  queue_.push_back(horn);
  if (queue_.size() > MOST_WAITING) queue_.pop_front();
  showNext();
}

void HornMarquee::showNext() {
  if (busy_) return;
  if (queue_.empty()) return onQueueEmpty();
  // The horn is taken out before onHornStart, which may append it to the same queue.
  const ZZHORNINFO horn = std::move(queue_.front());
  queue_.pop_front();
  onHornStart(horn);
  setVisible(true);
  busy_ = true;
  line_->showText(HornModel::getHornRichText(horn));
}

ScrollNotice::ScrollNotice(SCROLLNOTICEPOSITION position) : position_(position) {
  const BarLayout& layout = BAR_LAYOUTS[static_cast<int>(position)];
  const float scaleY = position == SCROLLNOTICEPOSITION::Room ? fitScale() : device().scaleY;
  Node* root = place(group())
                   .scale(fitScale())
                   .at(device().center.x + layout.offsetX * fitScale(), device().height - layout.fromTop * scaleY)
                   .in(this);
  Node* background = place(sprite(layout.background)).scale(1, layout.stretch).in(root);
  const Size area{background->width() - layout.inset, background->box().height};

  // A tap just beside the bar must not reach the hall's entries under it.
  Node* margin = place(group({area.width, area.height + 50})).anchor(Anchor::Center).in(root);
  margin->listenToTouches(
      {.began = [margin](const Touch& touch) { return margin->isShown() && margin->covers(touch.location); },
       .swallows = position != SCROLLNOTICEPOSITION::Table});
  place(create<TintButton>(group({area.width, area.height + 20}), openHornWindow)).inMenuOf(root);
  Node* horn = place(sprite("icon/icon_horn.png")).anchor(Anchor::Left).at(layout.iconX - area.width / 2, 0).in(root);
  // The line begins after the horn, and ends within the bar.
  float width = static_cast<float>(layout.textWidth + 50), x = LINE_X;
  // If the horn and its gap end at -200 on a background 800 wide, the hall's line of 570 would
  // begin at 25 - 285 = -260, under the horn. It keeps its width, as 400 - 8 + 200 = 592 leaves
  // room, and its centre moves to -200 + 285 = 85.
  const float free = horn->box().right() + HORN_GAP;
  if (x - width / 2 < free) {
    width = std::min(width, background->width() / 2 - HORN_GAP - free);
    x = free + width / 2;
  }
  line_ = place(create<SingleLine>(static_cast<int>(width), layout.fontSize)).at(x, 0).in(root);
  setVisible(position != SCROLLNOTICEPOSITION::Table);
}

void ScrollNotice::onEnter() {
  HornMarquee::onEnter();
  addEventListener(NTF_NEW_HORN, [this](const ZZHORNINFO& horn) {
    if (isHeldBack()) return;
    if (position_ == SCROLLNOTICEPOSITION::Table) setVisible(true);
    enqueue(horn);
  });
}

// A new player's first hands are not disturbed.
bool ScrollNotice::isHeldBack() const {
  // With close_horn at 5 the bar is held back for game counts 0 to 4, and horns that arrive then
  // are dropped, not queued.
  return position_ == SCROLLNOTICEPOSITION::Table &&
         models().getUserModel()->getMyGameInfo().game < models().getRemoteModel()->getNewUserInfo().close_horn;
}

void ScrollNotice::onQueueEmpty() { position_ == SCROLLNOTICEPOSITION::Table ? setVisible(false) : line_->clear(); }

SingleScrollNotice::SingleScrollNotice() {
  setSize(1200, 42);
  add(nineSlice("home/bg_notice.png", size()));
  line_ = place(create<SingleLine>(830, 22)).at(25, 0).in(this);
  line_->setIntervalTime(5);
}

void SingleScrollNotice::onHorn(const std::vector<ZZHORNINFO>& horns) {
  // The horn on the line finishes first, since showNext returns while busy_. Its copy at the end
  // of the old queue is replaced too, so it comes round again only if the new list holds it.
  queue_.assign(horns.begin(), horns.end());
  showNext();
}
