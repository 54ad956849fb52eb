/*
 * Offers ready-made horn texts in a small box and sends the chosen one through the same request as
 * a typed horn, without passing through the input box. The mediator opens and closes the layer and
 * reports both as status 1 and 0, by which the horn dialog swaps its quick-horn button for a
 * picture and back. A tap ends with the window closed, whether a horn was sent or offered.
 */
#include "Features/Social/Horns/QuickHornLayer.h"

#include <fmt/format.h>

#include <cmath>

#include "Core/View/WindowUtil.h"
#include "Features/Social/Horns/HornInput.h"
#include "Models/AppModel.h"
#include "Models/AppProtection.h"
#include "Models/UserModel.h"
#include "Platform/Engine/Views.h"
#include "Records/Events/HornEvents.h"
#include "Records/Events/PropEvents.h"
#include "Records/Events/TablePopUpEvents.h"
#include "Records/PropIds.h"
#include "UI/Buttons/TintButton.h"

using namespace engine;

namespace {

constexpr Size BUTTON{172, 54};
constexpr Color INK{0, 86, 143}, PRESSED{166, 166, 166};

// Tall enough for two buttons when invitations are shown, at heights 116 and 50, and otherwise for
// the lower one alone. The constructor asks the same question before it adds the upper button, so
// the two must agree.
Size boxSize() { return {196, AppProtection::getInstance()->isShowInvite() ? 158.f : 95.f}; }

/// A record's title: the comparisons at 0.5 are made in the win rate's own precision, the others in double, so a
/// rate of exactly a fifth or of 55 % already earns the next title.
const char* title(float rate) {
  // Widening keeps the float's rounding: 1 win in 5 gives about 0.200000003, which is above the
  // double 0.2, while 9 in 20 gives about 0.44999999 and stays within 0.45.
  const double wide = rate;
  if (wide <= 0.2) return "难求一胜";
  if (wide <= 0.45) return "初窥门径";
  if (rate <= 0.5f) return "登堂入室";
  if (wide <= 0.55) return "牌技大成";
  return "独孤求败";
}

RefPtr<TintButton> createQuickLabelButton(const char* text, std::function<void()> onTap) {
  auto face = group(BUTTON);
  place(nineSlice("notice/bg_function_green.png", BUTTON)).anchor(Anchor::BottomLeft).in(face);
  place(label(text, 24, INK)).centeredIn(face);
  auto button = create<TintButton>(face.get(), [onTap = std::move(onTap)](MenuItem*) { onTap(); });
  button->setPressedTint(PRESSED);
  return button;
}

}  // namespace

QuickHornLayer::QuickHornLayer() : BoxDialog(boxSize(), Color::Clear) {
  Node* box = container();
  const util::WindowUtil& screen = device();
  box->setAnchor(Anchor::BottomRight);
  // The box's lower right corner is pinned relative to the screen's centre, with offsets scaled
  // like the horn window so that the two keep together.
  box->setPosition(screen.sizeDevice.width / 2 + 229 * fitScale(), screen.sizeDevice.height / 2 - 219 * fitScale());
  place(nineSlice("sign/bg_sign_gift_info.png", box->size(), {16, 16, 1, 1})).anchor(Anchor::BottomLeft).in(box);
  const auto addButton = [&](const char* text, QuickHornButtonType type, float y) {
    place(createQuickLabelButton(text, [this, type] { onButtonClick(type); })).at(98, y).inMenuOf(box);
  };
  if (AppProtection::getInstance()->isShowInvite()) addButton("分享红包口令", QuickHornButtonType::RedPacket, 116);
  addButton("炫耀个人战绩", QuickHornButtonType::Record, 50);
}

std::string QuickHornLayer::getMilitaryLabel() {
  const ZZDISPLAYEDINFO me = models().getUserModel()->getMyDisplayedInfo();
  const int games = me.win + me.lose;
  // Without a game the rate is 0, which avoids a division by zero and earns the lowest title.
  const float rate = games <= 0 ? 0.f : static_cast<float>(me.win) / static_cast<float>(games);
  // The percentage is floored before formatting, which would round it: 2 wins in 3 games read 66,
  // not 67. The title is chosen from the unrounded rate.
  return fmt::format("积分{}分、胜率{:.0f}%、累计{}局，", me.score, std::floor(rate * 100), games) + title(rate);
}

std::string QuickHornLayer::getRedPacketLabel() {
  return fmt::format("点下方红包输入{}得一万豆", models().getUserModel()->getMyUserId());
}

void QuickHornLayer::onButtonClick(QuickHornButtonType type) {
  if (horns::held() > 0) {
    const std::string text = type == QuickHornButtonType::Record ? getMilitaryLabel() : getRedPacketLabel();
    dispatchEvent(EVT_USE_HORN, HornRequest{.type = 1, .content = text});
  } else {
    dispatchEvent(NTF_SHOW_PROP_SHOW_DIALOG, PropOffer{.propId = PropId::Horn, .num = 1});
  }
  closeWindow(QuickHornMediator::NAME);
}

void QuickHornLayer::onClose() { closeWindow(QuickHornMediator::NAME); }

void QuickHornMediator::onOpen() {
  layer_.open();
  dispatchEvent(NTF_UPDATE_QUICKHORN_STATUS, 1);
}

void QuickHornMediator::onClose() {
  // Closing the horn dialog also asks for this window to close, open or not; with an empty slot no
  // status is sent.
  if (!layer_) return;
  layer_.close();
  dispatchEvent(NTF_UPDATE_QUICKHORN_STATUS, 0);
}
