/*
 * Draws a bubble whose width follows its text, with the text in a clipped window one line high.
 * Each new message stops the running animation, sets the text, sizes the bubble by it, and then
 * fades in, waits and hides. The bubble and the text sit side by side in the node, so the
 * mirroring of one does not flip the other.
 */
#include "Table/Widgets/Panels/RolePop.h"

#include "Platform/Engine/Scene/Clipping.h"
#include "Platform/Engine/Views.h"
#include "Records/Seats.h"

using namespace engine;

namespace {

constexpr float FONT_SIZE = 28;
constexpr float LINE_HEIGHT = 36;
constexpr float LINE_WIDTH = 420;
constexpr float MARGIN = 20;

}  // namespace

RolePop::RolePop(Type type, ViewSeat viewSeat) : lineY_(type == Type::Up ? 5 : -4) {
  const bool mirrored = viewSeat == ViewSeat::Right || viewSeat == ViewSeat::Partner || type == Type::Down;
  auto bubble = create<NineSlice>(type == Type::Up ? "bg/bg_chat_pop_up.png" : "bg/bg_chat_pop_down.png");
  bubbleSize_ = bubble->size();
  bubble->setInsets({bubbleSize_.width - 25, bubbleSize_.height / 2, 1, 1});
  bubble_ = place(bubble).anchor(Anchor::Left).at(mirrored ? MARGIN : -MARGIN, 0).scale(mirrored ? -1 : 1, 1).in(this);

  auto line = create<ClipRect>(Rect(-LINE_WIDTH, lineY_ - LINE_HEIGHT / 2, 2 * LINE_WIDTH, LINE_HEIGHT));
  place(line).cascading().in(this);
  textLabel_ = place(label("", FONT_SIZE, Color::Black)).anchor(mirrored ? Anchor::Right : Anchor::Left).in(line);
  textLabel_->setLineHeight(LINE_HEIGHT);
  setCascadesOpacity(true);
  setVisible(false);
}

void RolePop::setLocation(Point location) {
  location_ = location;
  setPosition(location);
}

void RolePop::popChatInfo(std::string text) {
  stopActions();
  setText(std::move(text));
  // Comes after setText, as it measures the label. A short text keeps the image's own width.
  bubble_->setSize(std::max(bubbleSize_.width, textLabel_->width() + 2 * MARGIN), bubbleSize_.height);
  // Starts 12 below its place, and the move below brings it up while it fades in.
  place(this).at(location_ - Point(0, 12)).opacity(0).visible(true);
  run(act::sequence(act::spawn(act::fadeIn(0.2f * SPEED), act::moveTo(0.2f * SPEED, location_)), act::delay(3 * SPEED),
                    act::fadeOut(0.1f * SPEED), act::hide()));
}

void RolePop::setText(std::string text) {
  // A scroll still pending from the last text would shift the new one.
  textLabel_->stopActions();
  textLabel_->setDimensions(Label::measure(text, FONT_SIZE) > LINE_WIDTH ? LINE_WIDTH : 0);
  textLabel_->setText(std::move(text));
  // Two lines are 72 high around their centre, so the label drops by 18 to bring the first line
  // into the window. The scroll then lifts it by 36 to the second.
  textLabel_->setY(lineY_ - (textLabel_->lineCount() - 1) * LINE_HEIGHT / 2);
  if (textLabel_->lineCount() > 1)
    textLabel_->run(act::after(1.7f * SPEED, act::moveBy(0.5f * SPEED, {0, LINE_HEIGHT})));
}

float RolePop::getValidWidth(std::string_view text) const {
  // A text 500 wide is held to 420 and gives 400.
  return std::clamp(Label::measure(text, FONT_SIZE), bubbleSize_.width - 2 * MARGIN, LINE_WIDTH) - MARGIN;
}
