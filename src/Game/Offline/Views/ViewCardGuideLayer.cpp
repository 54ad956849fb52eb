#include "Game/Offline/Views/ViewCardGuideLayer.h"

#include "Core/EventWrapper.h"
#include "Core/View/WindowUtil.h"
#include "Platform/Engine/Scene/Clipping.h"
#include "Platform/Engine/Views.h"
#include "Records/Events/OfflineEvents.h"

using namespace engine;

namespace {
constexpr float STANDS_SECONDS = 5;
constexpr char TEXT[] = "在当前牌局内，点击消耗一次【看牌】后，可以查看其他玩家手牌30秒";
constexpr float TEXT_SIZE = 25;
}  // namespace

void ViewCardGuideLayer::drawTextAhead() { label("", TEXT_SIZE)->drawAhead(TEXT, fitScale()); }

ViewCardGuideLayer::ViewCardGuideLayer(std::function<bool()> busy) : busy_(std::move(busy)), readLeft_(STANDS_SECONDS) {
  addShade();
  addBubble();
  touches_ = listenToTouches({.ended = [](const Touch&) { dispatchEvent(NTF_VIEW_CARDS_GUID_CLOSE); }});
  listenToBack([this] {
    if (!isVisible()) return false;
    dispatchEvent(NTF_VIEW_CARDS_GUID_CLOSE);
    return true;
  });
  watch(0);
  schedule(&ViewCardGuideLayer::watch);
}

/// It stands over the table for a short read only, and never while the player declares, fries or buries: then it
/// hides, lets the touches through, and stands the rest of its read once the panels have gone.
void ViewCardGuideLayer::watch(float seconds) {
  const bool aside = busy_ && busy_();
  setVisible(!aside);
  touches_->enabled = !aside;
  if (aside || (readLeft_ -= seconds) > 0) return;
  unschedule(&ViewCardGuideLayer::watch);
  dispatchEvent(NTF_VIEW_CARDS_GUID_CLOSE);
}

void ViewCardGuideLayer::addShade() {
  const auto hole = nineSlice("button/btn_green_small.png", {86, 64});
  place(hole).at(device().deviceWAdp - 371 * fitScale(), 34 * fitScale()).scale(fitScale());
  ClipStencil* aroundButton = place(create<ClipStencil>(hole)).in(this);
  aroundButton->setInverted(true);
  aroundButton->setAlphaThreshold(0);
  aroundButton->add(create<ColorLayer>(Color{0, 0, 0, 150}));
}

void ViewCardGuideLayer::addBubble() {
  Node* bubble = place(sprite("bg/bg_view_card_guid.png"))
                     .at(device().deviceWAdp - 490 * fitScale(), 176 * fitScale())
                     .scale(fitScale())
                     .in(this);
  place(label(TEXT, TEXT_SIZE, {129, 78, 57})).wrapped(310).centeredIn(bubble, {0, 20});
}
