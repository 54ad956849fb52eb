/*
 * Offers a guest two ways on: log in to an existing account, or upgrade the trial one. Both
 * buttons lead to choose, which raises the events for the choice and then closes the window by the
 * mediator's name.
 */
#include "Features/Account/Register/CueUpgradeMediator.h"

#include "Platform/Engine/Views.h"
#include "Records/Events/LoginEvents.h"
#include "Records/Events/PopUpEvents.h"
#include "Records/Events/RegisterEvents.h"
#include "UI/Buttons/LabelButton.h"

using namespace engine;

namespace {

constexpr Size BUTTON{356, 102};

// Positions are relative to the face, whose size is BUTTON, so BUTTON.center() puts a single line
// in its middle.
RefPtr<Node> greenFace(std::initializer_list<std::pair<RefPtr<Label>, Point>> texts) {
  auto face = nineSlice("login/bg_button_green.png", BUTTON);
  for (const auto& [text, at] : texts) place(text).at(at).in(face);
  return face;
}

}  // namespace

CueUpgradeLayer::CueUpgradeLayer() : BoxDialog({632, 418}) {
  // The negative z keeps the background behind the label and the buttons.
  place(nineSlice("bg/bg_more_game.png", container()->size(), {80, 80, 1, 1})).z(-1).centeredIn(container());
  place(label("您现在使用的是游客试玩账号", 24, {255, 228, 0})).anchor(Anchor::BottomLeft).at(34, 340).in(container());
  const auto addChoice = [this](RefPtr<Node> face, Point at, Choice choice) {
    // The choice is captured by value, since the tap comes long after addChoice has returned.
    auto button = LabelButton::createClickedGrayButtonByNode(face, [this, choice] { choose(choice); });
    button->setPressedTint({166, 166, 166});
    place(button).at(at).inMenuOf(container());
  };
  addChoice(greenFace({{label("以前账号，切换登录已有账号", 24), BUTTON.center()}}), {316, 254}, Choice::Switch);
  addChoice(
      greenFace({{label("没有账号，现在新注册", 24), {178, 67}}, {label("（升级游客账号，有奖励）", 20), {178, 34}}}),
      {316, 126}, Choice::Upgrade);
}

void CueUpgradeLayer::choose(Choice choice) {
  switch (choice) {
    case Choice::Switch:
      dispatchEvent(NTF_LOGIN_DIALOG, LoginDialogId::Account);
      dispatchEvent(NTF_HIDE_REGISTER_ACCOUNT);
      break;
    case Choice::Upgrade:
      dispatchEvent(NTF_LOGIN_DIALOG, LoginDialogId::Upgrade);
      break;
    // Neither button passes Dismiss; it resumes the automatic start views instead of opening a
    // login dialog.
    case Choice::Dismiss:
      dispatchEvent(EVT_AUTO_START_VIEWS);
      break;
  }
  closeWindow(CueUpgradeMediator::NAME);
}
