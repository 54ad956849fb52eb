/*
 * Collects key presses into a list of digits and asks for a room once the list reaches four. Every
 * key goes through onButtonClick, which changes digits_ and then has refresh redraw the display
 * from it, so the list is the only state and the labels are derived. The dialog never clears the
 * list by itself after asking; that waits for EVT_CLEAR_SELECTED_NUM, heard only between onEnter
 * and onExit.
 */
#include "Features/Privy/Hall/PrivyRoomNumInput.h"

#include "Platform/Engine/Views.h"
#include "Records/Events/HornEvents.h"
#include "Records/Events/PrivyEvents.h"
#include "UI/Buttons/LabelButton.h"

using namespace engine;

namespace {

constexpr Size BOX{726, 634};
constexpr Size DISPLAY{368, 82};
constexpr float CELL = 90;

}  // namespace

PrivyRoomNumInput::PrivyRoomNumInput() : CommonPopDialog(POPTYPE::Big, BOX, "加入房间") {
  Node* display = place(nineSlice("bg/bg_privy_addnum.png", DISPLAY, {20, 20, 1, 1}))
                      .anchor(Anchor::Bottom)
                      .at(357, 447)
                      .in(container());
  // Four cells need three dividers, at x 94, 184 and 274.
  for (int cell = 1; cell < DIGITS; ++cell)
    place(sprite("bg/bg_privy_blueline_new.png")).at(cell * CELL + 4, DISPLAY.height / 2).in(display);
  shown_ = place(group()).in(container());
  // Integer division gives the row and the remainder the column: key 5 is in column 1 of row 1, at
  // x 77 + 191 = 268 and y 341 - 102 = 239.
  for (int key = 1; key <= 9; ++key) addKey(key, {77.f + 191 * ((key - 1) % 3), 341.f - 102 * ((key - 1) / 3)});
  addKey(BLANK_KEY, {77, 35});
  addKey(0, {268, 35});
  addKey(DELETE_KEY, {459, 35});
}

void PrivyRoomNumInput::addKey(int key, Point at) {
  Node* face = sprite("button/btn_privy_num.png");
  // The key beside 0 takes nothing: it is shown greyed, as a key that cannot be pressed, not as a blank one.
  if (key == BLANK_KEY) face->setColor({166, 166, 166});
  const std::string text = key == DELETE_KEY ? "删除" : key == BLANK_KEY ? "" : std::to_string(key);
  place(styledLabel(text, "txt/fnt_yellow_35.fnt")).centeredIn(face);
  auto button = LabelButton::createClickedGrayButtonByNode(face, [this, key] { onButtonClick(key); });
  button->setClickSound("music/sfx_game_click.mp3");
  button->setEnabled(key != BLANK_KEY);
  place(button).anchor(Anchor::BottomLeft).at(at).inMenuOf(container());
}

void PrivyRoomNumInput::onEnter() {
  CommonPopDialog::onEnter();
  addEventListener(EVT_CLEAR_SELECTED_NUM, &PrivyRoomNumInput::deleteAllSelectedNums);
}

void PrivyRoomNumInput::onExit() {
  removeAllEventListeners();
  CommonPopDialog::onExit();
}

void PrivyRoomNumInput::onButtonClick(int key) {
  // The method is public, so the disabled button alone does not keep this key out.
  if (key == BLANK_KEY) return;
  if (key == DELETE_KEY) {
    if (digits_.empty()) return;
    digits_.pop_back();
    // Returns before the look-up: deleting a fifth digit leaves four but does not ask again.
    return refresh();
  }
  digits_.push_back(key);
  refresh();
  // Digits typed while the room is looked up wait unseen, and ask for nothing.
  if (digits_.size() != DIGITS) return;
  // Leading zeros vanish in the number: 0, 4, 2, 7 is sent as 427.
  int number = 0;
  for (int digit : digits_) number = number * 10 + digit;
  dispatchEvent(EVT_GET_PRIVY_ROOMINFO, number);
}

void PrivyRoomNumInput::refresh() {
  shown_->removeChildren();
  // Draws the first four digits at most, though the list may be longer.
  for (std::size_t k = 0; k < digits_.size() && k < DIGITS; ++k) {
    place(styledLabel(std::to_string(digits_[k]), "txt/fnt_blue_34.fnt"))
        .anchor(Anchor::Bottom)
        .at(222 + 86.f * k, 463)
        .in(shown_);
  }
}

void PrivyRoomNumInput::deleteAllSelectedNums() {
  digits_.clear();
  refresh();
}
