/*
 * Reports taps through the handler it is given and, on NTF_CHAT_UNCLICK_COUNTDOWN, turns itself
 * off and counts the rest down in digits on its face.
 */
#include "Table/Widgets/Menus/ChatButton.h"

#include "Platform/Engine/Views.h"
#include "Records/Events/ResultEvents.h"
#include "Records/Events/TablePopUpEvents.h"
#include "UI/Numbers/Num.h"

using namespace engine;

namespace {

constexpr int REST_SECONDS = 5;

}  // namespace

ChatButton::ChatButton(TapHandler onTap) : ImageButton("game/btn_chat_new.png", std::move(onTap)) {
  setSilent();
  digits_ = place(create<Num>("", "num/num_face_white_%c.png")).anchor(Anchor::Center).centeredIn(this, {23, 36});
}

void ChatButton::onEnter() {
  addEventListener(NTF_CHAT_UNCLICK_COUNTDOWN, &ChatButton::updateChatBtnStatus);
  addEventListener(NTF_VIEW_CHAT_BUTTON_VISIBLE, [this](bool visible) { setVisible(visible); });
}

void ChatButton::updateChatBtnStatus() {
  // A second countdown event during the rest is ignored, so it neither restarts nor lengthens it.
  if (!isEnabled()) return;
  setEnabled(false);
  secondsLeft_ = REST_SECONDS;
  schedule(&ChatButton::updateLeftTime, 1);
}

void ChatButton::updateLeftTime() {
  // From 5, five ticks show 5 down to 1; the sixth clears the digits, takes the count to -1 and
  // enables the button.
  digits_->setString(secondsLeft_ > 0 ? std::to_string(secondsLeft_) : "");
  if (--secondsLeft_ >= 0) return;
  unschedule(&ChatButton::updateLeftTime);
  setEnabled(true);
}
