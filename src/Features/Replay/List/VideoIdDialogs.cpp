/*
 * Builds two small dialogs that lead to another player's replay, one showing an id it was given
 * and one with a field to type it. Both turn their buttons into VIEW_CLICK_BUTTON events that
 * carry the dialog's name, the button and the id. Opening the replay is left to whoever listens.
 */
#include "Features/Replay/List/VideoIdDialogs.h"

#include "Core/Preferences/MusicUtil.h"
#include "Platform/Engine/Views.h"
#include "Records/Events/WidgetEvents.h"
#include "UI/Buttons/LabelButton.h"

using namespace engine;

namespace {

constexpr Color INK{13, 121, 199};

}  // namespace

VideoPasteDialog::VideoPasteDialog(std::string replayId)
    : CommonPopDialog(POPTYPE::Small, {642, 426}, "提示"), replayId_(std::move(replayId)) {
  const float cx = container()->width() / 2;
  place(label("检测到您有复制的牌局，录像编号：", 30, INK)).anchor(Anchor::Top).at(cx, 287).in(container());
  place(label(replayId_, 30, INK)).anchor(Anchor::Top).at(cx, 216).in(container());
  using enum LabelButtonStyle;
  auto byHand = LabelButton::createDisabledButton(BlueMNew, "手动输入", 200, [this] { onMenuClick(TypeById); });
  auto view = LabelButton::createDisabledButton(YellowMNew, "查看牌局", 200, [this] { onMenuClick(View); });
  // The buttons' lower edges lie 46 above the container's, and 45 on each side of the middle
  // leaves a gap of 90 between them.
  const float y = byHand->height() / 2 + 46;
  place(byHand).anchor(Anchor::Right).at(cx - 45, y).inMenuOf(container());
  place(view).anchor(Anchor::Left).at(cx + 45, y).inMenuOf(container());
}

void VideoPasteDialog::menuCloseCallBack() { onMenuClick(Close); }

void VideoPasteDialog::onMenuClick(BUTTON_TYPE type) {
  playClick();
  dispatchEvent(VIEW_CLICK_BUTTON, {.name = NAME, .type = type, .sId = replayId_});
}

VideoOtherDialog::VideoOtherDialog() : BaseEditDialog(Size{630, 414}, "提示", Skin::Small) {
  const Size box = container()->size();
  place(createEditArea({.size = {460, 78}, .placeholder = "请输入录像编号", .tag = ID, .maxLength = MAX_ID_LENGTH}))
      .anchor(Anchor::Center)
      .at(box.width / 2 + 3, 234)
      .in(container());
  place(LabelButton::createDisabledButton(LabelButtonStyle::BlueMNew, "查看牌局", 215, [this] { onMenuClick(View); }))
      .at(box.width / 2, 92)
      .inMenuOf(container());
}

void VideoOtherDialog::onPressKeyBack() {
  playClick();
  remove();
}

void VideoOtherDialog::onMenuClick(BUTTON_TYPE type) {
  playClick();
  report(type);
}

// onClose comes here directly, past the click sound of onMenuClick.
void VideoOtherDialog::report(BUTTON_TYPE type) {
  const std::string text = getEditText(ID);
  // Only View needs an id. With an empty field it shows the tip and sends nothing, while Close
  // goes out with whatever was typed.
  if (type == View && text.empty()) return tip("请输入录像编号");
  dispatchEvent(VIEW_CLICK_BUTTON, {.name = NAME, .type = type, .sId = text});
}
