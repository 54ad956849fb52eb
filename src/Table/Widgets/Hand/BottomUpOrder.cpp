#include "Table/Widgets/Hand/BottomUpOrder.h"

#include "Platform/Engine/Views.h"

using namespace engine;

BottomUpItem::BottomUpItem(std::string text, bool passed, bool withIcon) {
  constexpr float HEIGHT = 40;
  auto name = label(std::move(text), 26, passed ? Color(212, 217, 220) : Color(0, 255, 255));
  place(name).anchor(Anchor::Left).at(0, HEIGHT / 2).in(this);
  setSize(name->width() + 8, HEIGHT);
  if (!withIcon) return;
  auto icon = sprite(passed ? "game/icon_bottom_up_gray.png" : "game/icon_bottom_up.png");
  place(icon).anchor(Anchor::Left).at(width(), HEIGHT / 2).in(this);
  setSize(icon->box().right(), HEIGHT);
}

void BottomUpOrder::setCurMain(CARD_SUIT suit) {
  static constexpr const char* PAIRS[] = {"对方块", "对梅花", "对红桃", "对黑桃", "对小王", "对大王"};
  // How far the band reaches past the row at each end, where it fades.
  constexpr float ROW_X = 150, FADE = 60;
  removeChildren();
  Node* band = place(sprite("game/bg_bottom_up.png")).anchor(Anchor::BottomLeft).scale(1, 50).in(this);
  float x = ROW_X;
  const auto addItem = [&](const char* text, bool passed, bool withIcon) {
    x += place(create<BottomUpItem>(text, passed, withIcon)).at(x, 5).in(this)->width() + 8;
  };
  for (CARD_SUIT pair = SUIT_BIG_JOKER; pair >= SUIT_DIAMOND; --pair) addItem(PAIRS[pair], pair <= suit, true);
  addItem("任意单张", true, false);
  // The band is as long as the row, so that it lies over nothing beside it.
  const float row = x - 8 - ROW_X;
  band->setX(ROW_X - FADE);
  if (band->width() > 0) band->setScaleX((row + 2 * FADE) / band->width());
  rowCentre_ = ROW_X + row / 2;
}
