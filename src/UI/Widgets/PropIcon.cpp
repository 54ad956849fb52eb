#include "UI/Widgets/PropIcon.h"

#include "Core/View/NodeFactories.h"
#include "Models/Config/Interactions.h"
#include "Models/Config/PropTable.h"
#include "UI/Widgets/SharedNode.h"

using namespace engine;

namespace {

/// How long a prop's bubble stays unless it is tapped away.
constexpr float TIP_SECONDS = 3;

}  // namespace

PropIcon::PropIcon(int propId, int iconId) : propId_(propId) {
  auto icon = sprite(iconId == -1 ? config::getPropIconFile(propId) : config::getPropIconFileByIconId(iconId));
  setSize(icon->size());
  setCascadesColor(true);
  place(icon).centeredIn(this);
  listenToTouches({.ended = [](const Touch&) { PropTipDec::getInstance()->hideTip(); }, .swallows = false});
}

void PropIcon::showTip(float top) { PropTipDec::getInstance()->setDecTip(propId_, this, width() / 2, top); }

PropTipDec* PropTipDec::getInstance() { return sharedNode<PropTipDec>(); }

void PropTipDec::setDecTip(int propId, Node* parent, float x, float top) {
  constexpr float WIDTH = 243, FONT_SIZE = 20, LINE_PITCH = 28;
  const bool wasShown = shownProp_ == propId && isRunning();
  hideTip();
  if (wasShown) return;
  shownProp_ = propId;

  const std::string description = config::getPorpDecTip(propId);
  const auto lines = util::getCertainWidthTexts(
      description, static_cast<int>(Label::measure("正正正正正正正正正正", FONT_SIZE)), FONT_SIZE);
  const Size size{WIDTH, description.empty() ? 84 : LINE_PITCH * lines.size() + 24};
  Node* bubble =
      place(nineSlice("bg/bg_prop_white_scale9.png", size, {243, 24, 0, 1})).anchor(Anchor::Top).at(x, top).in(this);
  Point corner{(WIDTH - Label::measure(lines.front(), FONT_SIZE)) / 2, size.height - 18};
  for (const std::string& line : lines) {
    place(label(line, FONT_SIZE, {140, 60, 33})).anchor(Anchor::TopLeft).at(corner).in(bubble);
    corner.y -= LINE_PITCH;
  }
  parent->add(this);
  scheduleOnce(&PropTipDec::hideTip, TIP_SECONDS);
}

void PropTipDec::hideTip() {
  shownProp_.reset();
  unscheduleAll();
  removeChildren();
  remove();
}
