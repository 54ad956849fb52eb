/*
 * Lays a dark, touch-catching bar with a cancel button and a penalty warning over the own hand,
 * and resizes the bar and its shade together as the hand changes.
 */
#include "Table/Widgets/Hand/OptionTrusteeship.h"

#include "Core/View/WindowUtil.h"
#include "Models/AppModel.h"
#include "Models/RoomModel.h"
#include "Platform/Engine/Views.h"
#include "UI/Buttons/LabelButton.h"

using namespace engine;

OptionTrusteeship::OptionTrusteeship(const TableMode& mode, TapHandler onCancel)
    : shade_(place(create<ColorLayer>(Color::Black.withAlpha(76))).in(this)) {
  // An empty size gives the low bar, so the node has a height before a hand is known.
  updateHeight({});
  addWarning(mode);
  auto cancel = create<LabelButton>(LabelButtonStyle::YellowMNew, "取消托管", 220, std::move(onCancel));
  cancel->setSilent();
  place(cancel).scale(fitScale()).anchor(Anchor::Bottom).at(device().center.x, fitScale() * 92).inMenuOf(this);
  // Claims touches that begin on the visible bar, to keep them from the cards below.
  listenToTouches({.began = [this](const Touch& touch) { return isShown() && covers(touch.location); }});
}

void OptionTrusteeship::addWarning(const TableMode& mode) {
  Node* bubble = place(nineSlice("common/bg_trusteeship_tip.png", {395, 121}, {40, 0, 1, 121}))
                     .scale(fitScale())
                     .anchor(Anchor::BottomLeft)
                     .at(device().center.x + fitScale() * 135, fitScale() * 81)
                     .in(this);
  place(sprite("common/icon_bulb_grown.png")).at(50, 76).in(bubble);
  constexpr Color INK{151, 71, 24};
  place(label("长时间托管将按逃跑处理，会", 22, INK)).anchor(Anchor::Left).at(73, 76).in(bubble);
  place(label(mode.trusteeshipPenalty, 22, INK)).anchor(Anchor::Left).at(73, 43).in(bubble);
}

void OptionTrusteeship::updateHeight(Size handSize) {
  const float needed = handSize.height + 110;
  // One row of 154 needs 264, below 280, and gets 234; two rows of 308 get 418.
  setSize(device().width, (needed < 280 ? 234 : needed) * fitScale());
  shade_->setSize(size());
}
