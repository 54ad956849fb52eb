/*
 * Builds a table of the multiples, one row for each entry of the game model, as it stands when the
 * node is created; later changes do not reach it. The height follows from the number of entries,
 * and rules and rows are placed by that height. It closes itself on a touch outside.
 */
#include "Table/Widgets/Panels/GameMultipleInfo.h"

#include <fmt/format.h>

#include "Core/View/EffectUtil.h"
#include "Models/AppModel.h"
#include "Models/GameModel.h"
#include "Platform/Engine/Views.h"
#include "Table/Widgets/Cards/CardSet.h"

using namespace engine;

namespace {
constexpr float ROW_HEIGHT = 72;
}

GameMultipleInfo::GameMultipleInfo() {
  const std::vector<ZZMULTIPLEINFO> entries = models().getGameModel()->getMultipleInfo();
  setSize(357, ROW_HEIGHT * entries.size());
  panel_ = place(nineSlice("bg/bg_mutiple_info.png", size(), {13.5, 13, 1, 1})).centeredIn(this);
  place(sprite("icon/icon_multiple_info_triangel.png")).anchor(Anchor::Top).at(width() / 2, 0).in(panel_);
  addRules(std::ssize(entries));
  // Rows fill from the top, while y grows upwards: three entries give a height of 216 and centres
  // at 180, 108 and 36.
  for (int i = 0; i < std::ssize(entries); ++i) addRow(entries[i], height() - (i + 0.5f) * ROW_HEIGHT);

  EffectUtil::setEnableRecursiveCascading(panel_, true);
  EffectUtil::doFadeInAndScaleTo(panel_, 0.3, 255, 1.05, 1);
  listenToTouches({.ended = [this](const Touch& touch) {
    // A touch that begins or ends on the panel keeps it open; both ends have to lie outside.
    if (!covers(touch.start) && !covers(touch.location)) remove();
  }});
  // Before the first declaration there is nothing to explain.
  if (entries.empty()) place(this).hidden().run(act::removeSelf());
}

void GameMultipleInfo::addRules(int rows) {
  const auto addRule = [this](Size size, Point centre) {
    place(nineSlice("icon/icon_multiple_line.png", size)).at(centre).in(panel_);
  };
  // Lines go only between rows, so three rows get two, at 72 and 144.
  for (int row = 1; row < rows; ++row) addRule({width() - 2, 2}, {width() / 2, row * ROW_HEIGHT});
  for (float x : {93, 278}) addRule({2, height() - 14}, {x, height() / 2});
}

void GameMultipleInfo::addRow(const ZZMULTIPLEINFO& entry, float y) {
  const auto addText = [&](std::string text, float x, float room) {
    auto word = label(std::move(text), 30);
    // Shrinks a long text to its column and never enlarges a short one: 120 wide in a room of 80
    // is scaled to two thirds. The inner max avoids a division by zero for an empty text.
    place(word).scale(std::min(1.f, room / std::max(1.f, word->width()))).at(x, y).in(panel_);
  };
  addText(entry.seatName, 48, 80);
  addText(entry.statusName, 144, 90);
  addText(fmt::format("{}倍", entry.multiple), 317, 70);
  place(create<CardSet>(Card::SIZETYPE::Small)).anchor(Anchor::Right).at(265, y).in(panel_)->updateSeqs(entry.cardIds);
}
