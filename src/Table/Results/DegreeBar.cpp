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
  return TRACK.width * std::max<std::int64_t>(score - low, 0) / (config::getDegreeScore(level + 1) - low);
}

}  // namespace

DegreeBar::DegreeBar(std::string_view caption, std::int64_t change, bool won, const Fill& fill)
    : change_(change), least_(fill.least) {
  auto text = styledLabel(fmt::format("{}{}{}", caption, change > 0 ? "+" : "", change), "txt/fnt_yellow_16.fnt");
  place(this).anchor(Anchor::Center).size(text->width() + 10 + TRACK.width, text->height());
  place(text).anchor(Anchor::BottomLeft).in(this);
  Node* track =
      place(nineSlice(won ? "game/icon_progress_dark_red.png" : "game/icon_progress_gray.png", TRACK, {14.5, 12, 1, 1}))
          .anchor(Anchor::Right)
          .at(width(), height() / 2)
          .in(this);
  fill_ = place(nineSlice(fill.picture, least_, {12, 9, 1, 1})).anchor(Anchor::Left).at(0, TRACK.height / 2).in(track);
}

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
  setFillWidth(from);
  if (oldLevel < level) {
    run(act::sequence(
        sweep(0.8, from, TRACK.width), [onLevelUp, level] { onLevelUp(level); }, sweep(0.5, least_.width, to)));
  } else if (oldLevel > level) {
    run(act::sequence(sweep(0.8, from, least_.width), sweep(0.8, TRACK.width, to)));
  } else {
    run(sweep(1, from, to));
  }
}

void DegreeBar::setFillWidth(float width) { fill_->setSize(std::max(width, least_.width), least_.height); }

Action DegreeBar::sweep(float seconds, float from, float to) {
  return act::tween(seconds, from, to, [this](float width) { setFillWidth(width); });
}
