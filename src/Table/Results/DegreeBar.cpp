/*
 * Draws a caption with a hand's signed change beside a track, and moves a fill along it from the
 * old standing to the new. positionOf turns a score into a width between the thresholds of its
 * degree, and before() steps back from the total by the stored change. advanceTo compares the two
 * degrees to choose the run, and hands over to advanceShowingChange if the bar was built with gain
 * and loss fills.
 */
#include "Table/Results/DegreeBar.h"

#include <fmt/format.h>

#include "Models/Config/Degrees.h"
#include "Platform/Engine/Views.h"

using namespace engine;

namespace {

constexpr Size TRACK{218, 25};

bool isTop(int level) { return level >= config::getMaxDegreeLevel(); }

/// Where a score stands on the bar of its own degree. The top degree has no span: its bar is full.
float positionOf(std::int64_t score) {
  const int level = config::getDegreeLevel(score);
  if (isTop(level)) return TRACK.width;
  const std::int64_t low = config::getDegreeScore(level);
  // With thresholds of 100 and 300, a score of 150 gives 218 * 50 / 200 = 54.5. A score below the
  // lower threshold counts as 0.
  return TRACK.width * std::max<std::int64_t>(score - low, 0) / (config::getDegreeScore(level + 1) - low);
}

}  // namespace

namespace {

constexpr int LOSS_Z = 1024;

Node* addFill(Node* track, const DegreeBar::Fill& fill, int z = 0) {
  return place(nineSlice(fill.picture, fill.least, fill.insets))
      .anchor(Anchor::Left)
      .at(0, TRACK.height / 2)
      .z(z)
      .in(track);
}

}  // namespace

DegreeBar::DegreeBar(std::string_view caption, std::int64_t change, bool won, const Fill& fill)
    : change_(change), won_(won), least_(fill.least) {
  // A negative change brings its own minus and zero stands bare, so only a gain needs a sign
  // added.
  auto text = styledLabel(fmt::format("{}{}{}", caption, change > 0 ? "+" : "", change), "txt/fnt_yellow_16.fnt");
  place(this).anchor(Anchor::Center).size(text->width() + 10 + TRACK.width, text->height());
  place(text).anchor(Anchor::BottomLeft).in(this);
  track_ =
      place(nineSlice(won ? "game/icon_progress_dark_red.png" : "game/icon_progress_gray.png", TRACK, {14.5, 12, 1, 1}))
          .anchor(Anchor::Right)
          .at(width(), height() / 2)
          .in(this);
  fill_ = addFill(track_, fill);
}

DegreeBar::DegreeBar(std::string_view caption, std::int64_t change, bool won, const Fills& fills)
    : DegreeBar(caption, change, won, fills.standing) {
  // The standing covers the gain.
  fill_->setZ(1);
  // A non-null gain_ is also what sends advanceTo down the path with separate fills.
  gain_ = addFill(track_, fills.gain);
  loss_ = addFill(track_, fills.loss, LOSS_Z);
  gain_->setVisible(false);
  loss_->setVisible(false);
}

// A loss moves the start up: a total of 100 after a change of -20 gives 120.
std::int64_t DegreeBar::before(std::int64_t total) const { return std::max<std::int64_t>(total, 0) - change_; }

bool DegreeBar::raisesDegree(std::int64_t total) const {
  return config::getDegreeLevel(before(total)) < config::getDegreeLevel(total);
}

void DegreeBar::showAtOnce(std::int64_t total) { setFillWidth(positionOf(total)); }

void DegreeBar::advanceTo(std::int64_t total, std::function<void(int level)> onLevelUp) {
  const int level = config::getDegreeLevel(total);
  if (isTop(level)) return showAtOnce(total);

  const int oldLevel = config::getDegreeLevel(before(total));
  const float from = positionOf(before(total));
  const float to = positionOf(total);
  if (gain_) return advanceShowingChange(oldLevel, level, from, to, std::move(onLevelUp));
  setFillWidth(from);
  if (oldLevel < level) {
    // The bar fills up, reports the new level, then starts again from its least width. A rise of
    // several degrees still shows one refill and one call.
    run(act::sequence(
        sweep(0.8, from, TRACK.width), [onLevelUp, level] { onLevelUp(level); }, sweep(0.5, least_.width, to)));
  } else if (oldLevel > level) {
    run(act::sequence(sweep(0.8, from, least_.width), sweep(0.8, TRACK.width, to)));
  } else {
    run(sweep(1, from, to));
  }
}

void DegreeBar::advanceShowingChange(int oldLevel, int level, float from, float to,
                                     std::function<void(int level)> onLevelUp) {
  const Size least = least_;
  if (oldLevel < level) {
    setWidth(place(gain_).visible(true), from, least);
    setFillWidth(from);
    run(act::sequence(
        sweep(0.8, from, TRACK.width), [onLevelUp, level] { onLevelUp(level); }, sweep(0.5, least.width, to)));
  } else if (oldLevel > level) {
    setFillWidth(least.width);
    loss_->setVisible(true);
    run(act::sequence(
        sweep(loss_, 0.8, from, least.width), [this, to] { setFillWidth(to); }, sweep(loss_, 0.8, TRACK.width, to)));
  } else if (won_) {
    setWidth(place(gain_).visible(true), to, least);
    setFillWidth(from);
    run(sweep(1, from, to));
  } else {
    // The standing drops to its final width at once, hidden under the longer loss fill. From 120
    // to 50, the loss shrinks and uncovers a standing already at 50.
    setFillWidth(to);
    loss_->setVisible(true);
    run(sweep(loss_, 1, from, to));
  }
}

void DegreeBar::setWidth(Node* fill, float width, Size least) {
  fill->setSize(std::max(width, least.width), least.height);
}

Action DegreeBar::sweep(float seconds, float from, float to) { return sweep(fill_, seconds, from, to); }

Action DegreeBar::sweep(Node* fill, float seconds, float from, float to) const {
  // The least size is captured by value, but the fill by pointer, so the node must outlive the
  // tween.
  return act::tween(seconds, from, to, [fill, least = least_](float width) { setWidth(fill, width, least); });
}
