/*
 * Shows an invitation to the current room and sends it as a horn message. The text is built once,
 * in the constructor, and the same string is drawn and sent, so the player reads exactly what goes
 * out. Sending only raises a request; the outcome comes back later as a code, which may bring a
 * toast and then asks for the dialog's removal.
 */
#include "Features/Privy/Table/PrivyNoticeDialog.h"

#include <fmt/format.h>

#include "Core/ScreenRequests.h"
#include "Core/View/NodeFactories.h"
#include "Models/AppModel.h"
#include "Models/Config/GameConfig.h"
#include "Models/Privy/PrivyModel.h"
#include "Models/RoomModel.h"
#include "Platform/Engine/Views.h"
#include "Records/Events/ConnectionEvents.h"
#include "Records/Events/HornEvents.h"
#include "Records/Events/PropEvents.h"
#include "Records/Events/ShopEvents.h"
#include "UI/Buttons/LabelButton.h"

using namespace engine;

namespace {

constexpr Size BOX{719, 497};
constexpr Color VALUE{254, 146, 45};
// The widest text at size 32 that is still drawn as one line.
constexpr float ONE_LINE = 546;
constexpr float LINE_STEP = 55;
constexpr int HORN_TYPE = 1, PLAYER_TYPE = 1;

std::string playText(const PKROOM& room) {
  const auto playType = static_cast<PLAYTYPE>(room.playtype);
  std::string text = game::getPlayTypeName(playType, false) + (room.random_main ? "随机主" : "从2打到A");
  // The river is left out for OneSet; for other play types it is always named, either way.
  if (playType != PLAYTYPE::OneSet) text += room.main5_river ? "过河" : "不过河";
  return text + "玩法";
}

// The code is the index into the texts: 0 is success and 5 the last failure. A code outside that
// range, such as -1 or 6, gives null, and the caller then shows no toast.
const char* resultText(int code) {
  static constexpr const char* TEXTS[] = {"发送成功",     "喇叭数量不足", "账号被冻结 喇叭不可用",
                                          "游戏局数过少", "您已被禁言",   "发送过于频繁，请稍后再试"};
  return code >= 0 && code < static_cast<int>(std::size(TEXTS)) ? TEXTS[code] : nullptr;
}

}  // namespace

// A practice room names its number of hands where other rooms name their base point: room 1234
// with 8 hands begins "练习房1234，局数8局，".
std::string PrivyNoticeDialog::invitation(int privyId, const PKROOM& room) {
  if (room.costmode == PKROOM::PracticeCostMode)
    return fmt::format("练习房{}，局数{}局，{}", privyId, room.game_levels, playText(room));
  return fmt::format("私人房{}，底分{}，{}", privyId, room.base_point, playText(room));
}

PrivyNoticeDialog::PrivyNoticeDialog()
    : CommonPopDialog(POPTYPE::Small, BOX, "喇叭喊人"),
      text_(invitation(models().getPrivyModel()->getPrivyId(), models().getRoomModel()->getCurrentRoomInfo())) {
  place(label("您将消耗1个喇叭，邀请朋友来：", 32, DialogInk::Blue))
      .anchor(Anchor::BottomLeft)
      .at(89, 332)
      .in(container());
  // This label is made only to be measured and is not placed.
  if (label(text_, 32)->width() <= ONE_LINE) {
    place(label(text_, 32, VALUE)).anchor(Anchor::BottomLeft).at(89, 252).in(container());
  } else {
    // The wrapping width is taken from a sample row of full-width characters drawn at the same
    // size as the text.
    const float width = label("正正正正正正正正正正正正正正正正正", 32)->width();
    const auto lines = util::getCertainWidthTexts(text_, static_cast<int>(width), 35);
    // The first line keeps the height of the single-line case and the others go down from it: 252,
    // 197, 142.
    for (std::size_t i = 0; i < lines.size(); ++i)
      place(label(lines[i], 32, VALUE)).anchor(Anchor::BottomLeft).at(89, 252 - LINE_STEP * i).in(container());
  }
  place(LabelButton::createDisabledButton(LabelButtonStyle::BlueMNew, "发 送", 215, [this] { onSend(); }))
      .at(BOX.width / 2, 87)
      .inMenuOf(container());
}

void PrivyNoticeDialog::onEnter() {
  CommonPopDialog::onEnter();
  addEventListener(NTF_USE_HORN_RESULT, &PrivyNoticeDialog::onShowSendResult);
}

void PrivyNoticeDialog::onExit() {
  removeAllEventListeners();
  CommonPopDialog::onExit();
}

void PrivyNoticeDialog::menuCloseCallBack() { dispatchEvent(NTF_REMOVE_NOTICE_DIALOG); }

void PrivyNoticeDialog::onSend() {
  // The room number is also sent by itself, as text, beside the sentence that already contains it.
  dispatchEvent(EVT_USE_HORN, {.type = HORN_TYPE,
                               .content = text_,
                               .playerType = PLAYER_TYPE,
                               .playerContent = std::to_string(models().getPrivyModel()->getPrivyId()),
                               .fromChat = 0});
}

// The removal is asked for after a failure as well, so another try starts from a new dialog.
void PrivyNoticeDialog::onShowSendResult(int code) {
  if (const char* text = resultText(code)) showToast(text);
  dispatchEvent(NTF_REMOVE_PRIVY_NOTICE_DIALOG);
}
