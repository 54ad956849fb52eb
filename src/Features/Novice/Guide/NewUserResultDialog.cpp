/*
 * Builds the victory window that ends the guide: pictures, two texts and one button, laid out as
 * fractions of the window's size and scaled by fitScale(). Pressing the button sends the guide's
 * exit event straight away and lets the window close itself shortly after.
 */
#include "Features/Novice/Guide/NewUserResultDialog.h"

#include "Core/Preferences/MusicUtil.h"
#include "Core/View/WindowUtil.h"
#include "Features/Novice/Guide/NewUserGuideGame.h"
#include "Platform/Engine/Actions/Action.h"
#include "Platform/Engine/Views.h"
#include "Records/Events/SeatEvents.h"
#include "UI/Buttons/LabelButton.h"

using namespace engine;
using namespace engine::act;

namespace {

constexpr Color TEXT{208, 139, 97};
constexpr float CLOSE_SECONDS = 0.1f;

}  // namespace

NewUserResultDialog::NewUserResultDialog() {
  const Size window = device().sizeDevice;
  const float scale = fitScale();
  place(sprite("bg/bg_girl_victory.png")).scale(scale).at(window.width * 0.26f, window.height * 0.5f).in(this);
  Node* head =
      place(sprite("bg/bg_head_victory.png")).scale(scale).at(window.width * 0.6f, window.height * 0.8f).in(this);
  place(label("胜 利", 46, {255, 246, 222})).centeredIn(head, {0, 6});
  place(sprite("bg/bg_label_victory.png")).scale(scale).at(window.width * 0.6f, window.height * 0.72f).in(this);
  place(label("恭喜您完成新手教程，快去游戏中大展身手吧！", 28, TEXT))
      .scale(scale)
      .at(window.width * 0.6f, window.height * 0.43f)
      .in(this);
  // The guide is left at once, even if its award has not come yet.
  auto goOn = [this] {
    playClick();
    // The closing waits 0.1 s while the exit event below goes out within the press itself, so
    // listeners hear of the exit before the window is gone. The delayed call finds the window by
    // name and captures nothing of the dialog.
    run(after(CLOSE_SECONDS, call([] { closeWindow(NewUserGuideGame::RESULT_WINDOW); })));
    dispatchEvent(EVT_EXIT_NEWUSER_GAME);
  };
  Menu* buttons = place(menu()).in(this);
  place(create<LabelButton>(LabelButtonStyle::GreenM, "继 续", 212, goOn))
      .scale(scale)
      .at(window.width * 0.6f, window.height * 0.25f)
      .in(buttons);
}
