/*
 * Places one scaled banner with a centred line of text, then arms a touch listener and a timer;
 * whichever comes first removes the layer.
 */
#include "Table/Widgets/Panels/RoomTipLayer.h"

#include "Core/View/WindowUtil.h"
#include "Platform/Engine/Views.h"

using namespace engine;

RoomTipLayer::RoomTipLayer() {
  auto banner = nineSlice("common/bg_text_tip_vip.png", {1200, 149}, {599, 42, 1, 1});
  place(banner).scale(fitScale()).at(device().center.x, device().scaleY * 242).in(this);
  place(label("尊贵的玩家，已为您匹配到合适房间", 40)).centeredIn(banner);
  listenToTouches({.ended = [this](const Touch&) { remove(); }});
  run(act::after(6, act::removeSelf()));
}
