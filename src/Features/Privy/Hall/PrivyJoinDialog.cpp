/*
 * Shows the room that PrivyModel currently holds and offers to join it. The constructor reads the
 * model once and turns the room into lines of name and value, so the model must be filled before
 * the dialog is created. Both ways out, joining and closing, send EVT_CLEAR_SELECTED_NUM, which
 * empties the number keypad, and then remove the dialog.
 */
#include "Features/Privy/Hall/PrivyJoinDialog.h"

#include <fmt/format.h>

#include "Models/AppModel.h"
#include "Models/Config/GameConfig.h"
#include "Models/Privy/PrivyModel.h"
#include "Platform/Engine/Views.h"
#include "Records/Events/PrivyEvents.h"
#include "Records/Events/RoomEvents.h"
#include "UI/Buttons/LabelButton.h"

using namespace engine;

namespace {

constexpr Size BOX{718, 514};
constexpr Color VALUE{254, 146, 45};
constexpr float NAME_X = 131, VALUE_X = 267;

}  // namespace

PrivyJoinDialog::PrivyJoinDialog() : CommonPopDialog(POPTYPE::Small, BOX, "房间信息") {
  const PrivyModel* privy = models().getPrivyModel();
  const PKROOM room = privy->getCurrentRoomInfo();
  const bool practice = room.costmode == PKROOM::PracticeCostMode;
  const auto playType = static_cast<PLAYTYPE>(room.playtype);
  addLine(PrivyLabel::Name, fmt::format("{}的房间", privy->getRoomOwnerNick()), 397);
  addLine(PrivyLabel::Play, game::getPlayTypeName(playType, false) + PrivyModel::getMainName(room.random_main), 338);
  // The heights are fixed, so a OneSet room leaves the line at 279 empty and the lines below it do
  // not move up.
  if (playType != PLAYTYPE::OneSet) addLine(PrivyLabel::River, PrivyModel::getRiverName(room.main5_river), 279);
  if (practice) {
    addLine(PrivyLabel::Games, fmt::format("{}局", room.game_levels), 220);
    addLine("准入房费：", "练习场免房费准入无限制", 161);
  } else {
    addLine(PrivyLabel::BaseScore, std::to_string(room.base_point), 220);
    addLine("准入房费：", fmt::format("{}豆准入， {}豆房间费", room.money_min, room.cost), 161);
  }
  place(LabelButton::createDisabledButton(LabelButtonStyle::BlueMNew, "加 入", 212, [this] { onMenuCall(); }))
      .at(BOX.width / 2, 90)
      .inMenuOf(container());
}

void PrivyJoinDialog::addLine(const std::string& name, const std::string& value, float y) {
  place(label(name, 28, DialogInk::Blue)).anchor(Anchor::Left).at(NAME_X, y).in(container());
  place(label(value, 28, VALUE)).anchor(Anchor::Left).at(VALUE_X, y).in(container());
}

// The room's id is taken from the model at the press, not kept from the constructor. Removal comes
// last, after both events are out.
void PrivyJoinDialog::onMenuCall() {
  dispatchEvent(EVT_PRIVY_JOINTABLE, models().getPrivyModel()->getPrivyId());
  dispatchEvent(EVT_CLEAR_SELECTED_NUM);
  remove();
}

// Without the clearing event the keypad would keep its four digits, and the next key would be a
// fifth, which asks for nothing.
void PrivyJoinDialog::menuCloseCallBack() {
  dispatchEvent(EVT_CLEAR_SELECTED_NUM);
  remove();
}
