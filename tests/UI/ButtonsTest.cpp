/*
 * Puts the toolkit's buttons on a scene, touches them by point or by what they show, and checks
 * which callbacks ran and how often. The callbacks write to counters and logs of the test, while
 * clicks and reachedBelow come from the fixture: the clicks heard, and the touches that got past
 * the button. Time moves on through wait, so the count down is tested on both sides of its end.
 */
#include "Platform/Engine/Host/Input.h"
#include "UI/Buttons/ImageButton.h"
#include "UI/Buttons/LeftNavigateMenu.h"
#include "UI/Buttons/TickDownButton.h"
#include "UI/ToolkitTest.h"

using namespace engine;

namespace {

using Buttons = ToolkitTest;
using enum LabelButtonStyle;

TEST_F(Buttons, EveryKindAnswersATapWithOneClick) {
  int taps = 0;
  const auto count = [&] { ++taps; };
  std::vector<RefPtr<TintButton>> buttons;
  for (int style = 0; style < 27; ++style)
    buttons.push_back(create<LabelButton>(LabelButtonStyle(style), style % 4 ? "开 始" : "一个很长的标题", 190, count));
  buttons.push_back(LabelButton::createDisabledButton(YellowMNew, "系统字", 190, count, LabelButton::System));
  buttons.push_back(LabelButton::createCoinPriceButton("common/btn_blue_m_new.png", {88, 0, 1, 94}, 200, 1'250'000,
                                                       "txt/fnt_blue_26.fnt", count));
  buttons.push_back(LabelButton::createNestImgBtn(GreenS, "充值", 190, count, LabelButton::Bitmap,
                                                  "icon/icon_coin_new.png", {42, 41}));
  buttons.push_back(LabelButton::createLabelButton("忘记密码", count, Color::Yellow, 28, true, true));
  buttons.push_back(LabelButton::createBMLabelButton("查看规则", count, "txt/fnt_yellow_7.fnt"));
  buttons.push_back(create<ImageButton>("common/btn_close.png", count, 30, 30));
  Point at;
  for (TintButton* button : buttons) {
    // A button that would pass 1280 starts a new row 110 lower, the first at 660 and the next at
    // 550. They must not overlap, or a tap on one would reach another.
    if (at.x + button->width() > 1280) at = {0, at.y + 110};
    place(button).anchor(Anchor::Left).at(at.x + 4, 660 - at.y).inMenuOf(scene);
    at.x += button->width() + 4;
  }
  for (TintButton* button : buttons) tap(button);
  EXPECT_EQ(taps, buttons.size());
  // The callback plays no click of its own, so the buttons themselves must make one for each tap.
  EXPECT_EQ(clicks, taps);
  buttons[1]->setPressed(true);
  buttons[2]->setEnabled(false);
  gallery("toolkit_buttons");
}

TEST_F(Buttons, AHoldButtonReleasesOnceForEachPressAndNeverActsUnseen) {
  std::string log;
  Node* bar = place(group()).in(scene);
  auto* button = place(LabelButton::createDisabledButtonWithHoldTouch(
                           "common/btn_blue_m.png", "看分", 200, [&] { log += "("; }, [&] { log += ")"; }))
                     .at(MIDDLE)
                     .inMenuOf(bar);
  // The finger lifts outside the button, and the release must come all the same.
  drag(MIDDLE, OUTSIDE);
  EXPECT_EQ(log, "()");
  input().touchDown(MIDDLE);
  gallery("toolkit_hold_button");
  // Disabling a held button has to release it at once. The later touchUp, with the button enabled
  // again, must not add a second release.
  button->setEnabled(false);
  EXPECT_EQ(log, "()()");
  button->setEnabled(true);
  input().touchUp(MIDDLE);
  // The parent is hidden, not the button, so the button must heed its ancestors and let the tap
  // through.
  bar->setVisible(false);
  tap(MIDDLE);
  EXPECT_EQ(log, "()()");
  EXPECT_EQ(reachedBelow, 1);
}

TEST_F(Buttons, ACountDownButtonWorksOnlyAfterItsSeconds) {
  int taps = 0;
  place(create<TickDownButton>(
            YellowMNew, "出牌", 190, [&] { ++taps; }, LabelButton::Bitmap, 3))
      .at(MIDDLE)
      .inMenuOf(scene);
  EXPECT_TRUE(shows("3"));
  // After 2.5 of 3 seconds the half left shows as 1, and a tap does nothing; 0.6 more passes the
  // end, and the next tap counts.
  wait(2.5);
  gallery("toolkit_count_down");
  EXPECT_TRUE(shows("1"));
  tap(MIDDLE);
  wait(0.6);
  tap(MIDDLE);
  EXPECT_EQ(taps, 1);
}

TEST_F(Buttons, ALeftMenuReportsOnlyAChangeOfPage) {
  std::vector<ZZLEFTNAVIGATEMENU> entries;
  const auto face = [](const char* picture, const std::string& title, const char* font) {
    auto ground = sprite(picture);
    place(styledLabel(title, font)).centeredIn(ground);
    return ground;
  };
  for (int id : {1, 2}) {
    const std::string name = std::to_string(id);
    entries.push_back({face("common/btn_navigation_normal.png", "page" + name, "txt/fnt_yellow_32.fnt"),
                       face("common/btn_navigation_select.png", "open" + name, "txt/fnt_yellow_2.fnt"),
                       [this, name] { heard.push_back(name); },
                       {200, 600 - 100 * id},
                       id});
  }
  scene->add(create<LeftNavigateMenu>(entries, 2));
  gallery("toolkit_left_menu");
  // The chosen entry shows its "open" face. Page 2 is open at the start, so open2 and open1 are
  // taps on the current page and report nothing.
  for (const char* target : {"open2", "page1", "open1", "page2"}) tap(target);
  EXPECT_EQ(heard, (Names{"1", "2"}));
}

}  // namespace
