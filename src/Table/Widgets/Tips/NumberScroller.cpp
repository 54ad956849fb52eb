/*
 * Shows a number as a row of digit columns, each a vertical strip of ten digits of which a
 * clipping window lets one through. A new number is split from the units up, one digit to a
 * column, and columns beyond its length are hidden. The last number is kept, so a count can only
 * rise until a reset.
 */
#include "Table/Widgets/Tips/NumberScroller.h"

#include "Platform/Engine/Scene/Clipping.h"
#include "Platform/Engine/Views.h"

using namespace engine;

namespace {

constexpr char FONT[] = "txt/fnt_yellow_13.fnt";
constexpr float HEIGHT = 45;

}  // namespace

NumberColumn::NumberColumn(int step) : strip_(place(group()).in(this)), step_(step) {
  for (int digit = 0; digit <= 9; ++digit)
    place(styledLabel(std::to_string(digit), FONT)).at(14, digit * step + HEIGHT / 2).in(strip_);
}

void NumberColumn::setNumber(int digit, float seconds) {
  // A roll still under way would go on pulling the strip towards its old digit.
  strip_->stopActions();
  // With a step of 45, digit 3 sits at 157.5; moving the strip to -135 brings it to 22.5, half the
  // height.
  strip_->run(act::moveTo(seconds, {0, -digit * step_}));
}

void NumberColumn::setNumberWithoutAnimation(int digit) {
  strip_->stopActions();
  strip_->setY(-digit * step_);
}

NumberScroller::NumberScroller(int count, int columnWidth, int step) {
  // The window is no taller than one step, so the neighbouring digits stay out of sight.
  Node* window = place(create<ClipRect>(Size(count * columnWidth, std::min<float>(step, HEIGHT)))).in(this);
  // Built from the right, so that columns_[0] holds the units.
  for (int i = count - 1; i >= 0; --i)
    columns_.push_back(place(create<NumberColumn>(step)).at(i * columnWidth, 0).in(window));
  unitLabel_ =
      place(styledLabel("分", FONT)).anchor(Anchor::Left).at(columnWidth * (count - 1) + 30, HEIGHT / 2).in(this);
  setSize(unitLabel_->box().right(), HEIGHT);
}

void NumberScroller::countUpTo(int number, bool rolling) {
  // Equal numbers stop here too, so repeating a number doesn't restart a roll.
  if (number <= number_) return;
  number_ = number;
  unitLabel_->setVisible(true);
  for (NumberColumn* column : columns_) {
    // A digit that comes to the front stands there at once, rather than rolling in from a zero that was never shown.
    const bool comesToTheFront = number > 0 && !column->isVisible();
    column->setVisible(number > 0);
    if (rolling && !comesToTheFront) {
      column->setNumber(number % 10, rollSeconds_);
    } else {
      column->setNumberWithoutAnimation(number % 10);
    }
    // For 120 the columns get 0, 2 and 1 in turn; once nothing is left, the higher ones hide.
    number /= 10;
  }
}

void NumberScroller::resetNum() {
  number_ = 0;
  unitLabel_->setVisible(false);
  for (NumberColumn* column : columns_) {
    column->setNumberWithoutAnimation(0);
    column->setVisible(false);
  }
}
