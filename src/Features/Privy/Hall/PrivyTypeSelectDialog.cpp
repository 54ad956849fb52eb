/*
 * Offers two picture buttons, one for each kind of room, and reports the choice as an event. The
 * constructor lays out the title and hands each button its option, and addChoice binds that option
 * to the press. The dialog creates no room itself: a press sends VIEW_PRIVY_BUTTON with the option
 * as an int and closes the dialog.
 */
#include "Features/Privy/Hall/PrivyTypeSelectDialog.h"

#include "Features/Privy/Hall/CreatePrivyLayer.h"
#include "Platform/Engine/Views.h"
#include "Records/Events/PrivyEvents.h"
#include "UI/Buttons/LabelButton.h"

using namespace engine;

namespace {

constexpr Size PANEL{760, 420};
constexpr Color SHADE{0, 0, 0, 147};

}  // namespace

PrivyTypeSelectDialog::PrivyTypeSelectDialog() : BoxDialog(PANEL, SHADE) {
  place(sprite("bg/bg_privy_mode_select.png")).centeredIn(container());
  Node* title = place(sprite("txt/txt_mode_select.png")).at(PANEL.width / 2, PANEL.height - 52).in(container());
  // The two ornaments hang on the title's measured edges, 12 away on either side, so they follow a
  // title picture of another width.
  place(sprite("icon/icon_mode_select_line.png"))
      .anchor(Anchor::Right)
      .at(title->x() - title->width() / 2 - 12, title->y())
      .in(container());
  place(sprite("icon/icon_mode_select_line.png"))
      .anchor(Anchor::Left)
      .flippedX()
      .at(title->x() + title->width() / 2 + 12, title->y())
      .in(container());
  // 0.27 and 0.73 lie equally far from the middle of the panel, at about 205 and 555 of 760.
  addChoice("button/btn_privy_money_type.png", static_cast<int>(PRIVY_OPTION_TYPE::BeanRoom), PANEL.width * 0.27f);
  addChoice("button/btn_privy_practice_type.png", static_cast<int>(PRIVY_OPTION_TYPE::PracticeRoom),
            PANEL.width * 0.73f);
}

void PrivyTypeSelectDialog::addChoice(std::string_view picture, int option, float x) {
  place(LabelButton::createClickedGrayButton(picture,
                                             [this, option] {
                                               dispatchEvent(VIEW_PRIVY_BUTTON, option);
                                               // Comes last, since removal may end the life of the
                                               // dialog that the handler captured.
                                               remove();
                                             }))
      .at(x, PANEL.height / 2 - 30)
      .inMenuOf(container());
}
