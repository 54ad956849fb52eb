/*
 * Offers a single button and reports the answer as an event carrying the dialog's name; whatever
 * is not the first button counts as declined.
 */
#include "Game/Offline/Views/GuideToOnlineLayer.h"

#include "Records/Events/WidgetEvents.h"

GuideToOnlineLayer::GuideToOnlineLayer()
    : BaseDialog({.content = "您的水平又提高啦，快去联网场和真正的对手一决高下，开启新的征程吧！",
                  .buttons = {{"新的征程"}},
                  .answersOutside = false}) {}

void GuideToOnlineLayer::onButtonClick(BTN_TYPE type) {
  dispatchEvent(VIEW_CLICK_BUTTON, {NAME, type == BTN_TYPE::First ? ACCEPTED : DECLINED});
}
