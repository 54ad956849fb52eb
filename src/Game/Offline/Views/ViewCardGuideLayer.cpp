#include "Game/Offline/Views/ViewCardGuideLayer.h"

#include "Core/EventWrapper.h"
#include "Core/View/WindowUtil.h"
#include "Platform/Engine/Scene/Clipping.h"
#include "Platform/Engine/Views.h"
#include "Records/Events/OfflineEvents.h"

using namespace engine;

namespace {
constexpr float STANDS_SECONDS = 5;
}  // namespace

ViewCardGuideLayer::ViewCardGuideLayer() {
  addShade();
  addBubble();
  listenToTouches({.ended = [](const Touch&) { dispatchEvent(NTF_VIEW_CARDS_GUID_CLOSE); }});
  // It stands over the hand and the burial for a short read only.
  scheduleOnce("close", STANDS_SECONDS, [] { dispatchEvent(NTF_VIEW_CARDS_GUID_CLOSE); });
  listenToBack([] {
    dispatchEvent(NTF_VIEW_CARDS_GUID_CLOSE);
    return true;
  });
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
  place(label("在当前牌局内，点击消耗一次【看牌】后，可以查看其他玩家手牌30秒", 25, {129, 78, 57}))
      .wrapped(310)
      .centeredIn(bubble, {0, 20});
}
