/*
 * Builds a small titled pop-up once, in its constructor: a sample frame on the left and a fixed
 * column of text on the right. Closing it is passed on to the window's mediator by name.
 */
#include "Features/Social/Rankings/StarFrameDialog.h"

#include "Core/CommonWindowMediator.h"
#include "Platform/Engine/Views.h"

using namespace engine;

namespace {

constexpr Size BOX{642, 425};
constexpr const char* LINES[] = {"星人榜体现了玩家对于游戏的",  "热爱，为感谢上榜玩家对游戏",
                                 "的付出，特奖励上榜玩家特制",  "的星人边框(以魅力之星边框为",
                                 "例)，可作为头像边框显示在游", "戏中。"};
constexpr float FIRST_LINE = 252, LINE_STEP = 36;

}  // namespace

StarFrameDialog::StarFrameDialog() : CommonPopDialog(POPTYPE::Small, BOX, "星人挂件") {
  Node* sample =
      place(nineSlice("rank/rank_bg_charm_blue.png", {168, 168}, {25, 25, 1, 1})).at(138, 196).in(container());
  place(sprite("rank/rank_charm_star.png")).anchor({0, 0}).scale(1.08f).at(23, 15).in(sample);
  float y = FIRST_LINE;
  // The text is broken by hand, one entry to a row: the first row sits at 252, the next at 216 and
  // the sixth at 72.
  for (const char* line : LINES) {
    place(label(line, 24, DialogInk::Blue)).anchor(Anchor::Left).at(264, y).in(container());
    y -= LINE_STEP;
  }
}

void StarFrameDialog::menuCloseCallBack() { closeWindow(MEDIATOR); }
