/*
 * Sets an amount to the right of an icon and keeps the node as wide as both. Each update changes
 * the text and then calls fitText(), so that the bar's anchor works on the true width.
 */
#include "Table/Widgets/Seat/MoneyBar.h"

#include "Models/AppModel.h"
#include "Models/Replay/GameVideoModel.h"
#include "Models/RoomModel.h"
#include "Platform/Engine/Views.h"
#include "UI/Numbers/MoneyCom.h"

using namespace engine;

MoneyBar::MoneyBar(const TableMode& mode, int fontSize, float iconScale) : margin_(7 * iconScale) {
  const Rect icon = place(sprite(countsPoints(mode) ? "icon/icon_point_small.png" : "common/icon_money_new.png"))
                        .anchor(Anchor::BottomLeft)
                        .scale(iconScale)
                        .in(this)
                        ->box();
  amountText_ = place(create<MoneyCom>(0, fontSize, Color(255, 210, 0), true))
                    .anchor(Anchor::Left)
                    .at(icon.width + 3 * iconScale, icon.height / 2)
                    .in(this);
  // Gives the bar the icon's height, which fitText() keeps while replacing the width.
  setSize(icon.size());
  fitText();
}

// A replay shows money even where the mode counts points.
bool MoneyBar::countsPoints(const TableMode& mode) { return mode.countsPoints && !mode.replay; }

void MoneyBar::updateMoney(std::uint64_t amount, bool oneDecimal) {
  amountText_->updateMoney(amount, oneDecimal);
  fitText();
}

void MoneyBar::updateScore(std::int64_t score) {
  amountText_->updateScore(score);
  fitText();
}

// At an icon scale of 0.48 the margin is 3.36.
void MoneyBar::fitText() { setSize(amountText_->box().right() + margin_, height()); }
