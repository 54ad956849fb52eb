/*
 * Lays out the code dialog and turns its button into a redeem event. The dialog doesn't wait for
 * the result: it closes by its window name as soon as the event is dispatched, and the mediator
 * also closes it when the scene changes.
 */
#include "Features/Rewards/Chests/GiftExchangeLayer.h"

#include "Core/CommonWindowMediator.h"
#include "Features/Rewards/Chests/ChestNames.h"
#include "Platform/Engine/Views.h"
#include "Platform/Engine/Widgets/EditBox.h"
#include "Records/Events/RewardEvents.h"
#include "UI/Buttons/LabelButton.h"

using namespace engine;

namespace {

constexpr Color PLACEHOLDER{112, 211, 250}, PLACEHOLDER_EDITING{166, 166, 166};
constexpr char PLACEHOLDER_TEXT[] = "请输入兑换码";

}  // namespace

GiftExchangeLayer::GiftExchangeLayer() : CommonPopDialog(POPTYPE::Small, {642, 425}, "兑 换") {
  Node* box = container();
  place(label("兑换码：", 28, DialogInk::Blue)).anchor(Anchor::Left).at(61, 233).in(box);
  place(nineSlice("notice/notice_edit_new.png", {412, 72})).at(376, 233).in(box);
  codeEditBox_ = place(create<EditBox>(Size{340, 64}, nullptr, 28)).at(376, 233).in(box);
  codeEditBox_->setTextColor(DialogInk::Blue);
  codeEditBox_->setPlaceholder(PLACEHOLDER_TEXT, PLACEHOLDER);
  codeEditBox_->setMaxLength(MAX_LENGTH);
  // Only the hint's colour changes when editing begins, from blue to grey; the same text is passed
  // again because the setter takes both.
  codeEditBox_->onBegin = [this] { codeEditBox_->setPlaceholder(PLACEHOLDER_TEXT, PLACEHOLDER_EDITING); };
  redeemButton_ = place(LabelButton::createDisabledButton(LabelButtonStyle::BlueMNew, "兑换", 215,
                                                          [this] { onButtonClick(Redeem); }))
                      .at(325, 93)
                      .inMenuOf(box);
}

// Both button types close the dialog, but only Redeem sends the code. The text is read before the
// close, while the edit box is still there.
void GiftExchangeLayer::onButtonClick(GiftExchangeButtonType type) {
  // The code goes as typed: the server alone judges it.
  if (type == Redeem) dispatchEvent(EVT_GIFT_EXCHANGE, codeEditBox_->text());
  closeWindow(chests::GIFT_CODE_WINDOW);
}

void GiftExchangeLayer::menuCloseCallBack() { closeWindow(chests::GIFT_CODE_WINDOW); }

void GiftExchangeMediator::addObserver() {
  addEventListener(NTF_CHANGE_SCENE, [this] { dialog_.close(); });
}
